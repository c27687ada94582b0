#include "cards/squaretext.h"
#include "cards/drawsurface.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

qint64 roundHalfEven(double value)
{
    const double nearest = std::round(value); // halves away from zero
    if (std::abs(value - std::trunc(value)) == 0.5)
        return qint64(2.0 * std::round(value / 2.0));
    return qint64(nearest);
}

int LastInStr(const QString &text, const QString &find, int limit)
{
    if (limit < 1)
        return 0;
    int last = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype found = text.indexOf(find, from, Qt::CaseSensitive);
        if (found < 0 || found + 1 > limit)
            return last;
        last = int(found + 1);
        from = found + 1;
        if (from > text.size())
            return last;
    }
}

namespace {

// A width fits the space test when it rounds below the square: below 999.5.
constexpr double RoundedFit = CellSize - 0.5;

// The length of the shortest beginning of `text` at least `limit` wide, or
// text.size() + 1 when the whole text stays narrower. Widths grow with
// length, so this finds where the line-breaking rules switch from "fits" to
// "too wide" without measuring a long text over and over: probes double
// from a short beginning, then a binary search narrows down.
qsizetype shortestReaching(QStringView text, double limit, DrawSurface &surface)
{
    const auto width = [&](qsizetype length) { return surface.TextWidth(text.left(length).toString()); };
    qsizetype below = 0; // a length known to stay narrower than the limit
    qsizetype probe = 16;
    for (;;) {
        if (probe >= text.size()) {
            if (width(text.size()) < limit)
                return text.size() + 1;
            probe = text.size();
            break;
        }
        if (width(probe) >= limit)
            break;
        below = probe;
        probe *= 2;
    }
    while (probe - below > 1) {
        const qsizetype middle = below + (probe - below) / 2;
        if (width(middle) >= limit)
            probe = middle;
        else
            below = middle;
    }
    return probe;
}

// The last of `count` candidates for which `narrower` holds, or -1 when it
// holds for none; `narrower` holds for a run of candidates from the first
// and for none after. Probes start at `guess` and step away from it, one
// candidate and then doubling, before a binary search narrows down: a good
// guess settles it in two probes.
template<typename Narrower>
qsizetype lastNarrower(qsizetype count, qsizetype guess, Narrower narrower)
{
    qsizetype yes = -1, no = count; // holds at yes (or none), not at no (or past the end)
    guess = std::clamp<qsizetype>(guess, 0, count - 1);
    qsizetype step = 1;
    if (narrower(guess)) {
        yes = guess;
        while (yes + step < no) {
            if (!narrower(yes + step)) {
                no = yes + step;
                break;
            }
            yes += step;
            step *= 2;
        }
    } else {
        no = guess;
        while (no - step > yes) {
            if (narrower(no - step)) {
                yes = no - step;
                break;
            }
            no -= step;
            step *= 2;
        }
    }
    while (no - yes > 1) {
        const qsizetype middle = yes + (no - yes) / 2;
        if (narrower(middle))
            yes = middle;
        else
            no = middle;
    }
    return yes;
}

// Each line is the longest part before a space that fits, spaces tried from
// the right; the space at the break is dropped. With no such space the line
// is the longest beginning narrower than the square (at least one character,
// so breaking always moves on).
//
// The lines of any text: the beginning that first reaches the square is
// found by measuring beginnings of every length.
SquareBreak breakByLength(const QString &text, DrawSurface &surface, qsizetype maxLines)
{
    SquareBreak result;
    qsizetype offset = 0;
    while (offset < text.size() && (maxLines < 0 || result.lines.size() < maxLines)) {
        const QStringView rest = QStringView(text).mid(offset);
        const qsizetype reach = shortestReaching(rest, RoundedFit, surface);
        if (reach > rest.size()) {
            result.lines.append(rest.toString());
            break;
        }
        const int space = LastInStr(rest.left(reach).toString(), u" "_s, int(reach));
        if (space > 0) {
            result.lines.append(rest.left(space - 1).toString());
            offset += space;
            continue;
        }
        const qsizetype length = std::max<qsizetype>(1, shortestReaching(rest, CellSize, surface) - 1);
        result.cutWord = true;
        result.lines.append(rest.left(length).toString());
        offset += length;
    }
    result.widths.fill(-1, result.lines.size());
    return result;
}

// The same lines where widths grow with length. A line then ends at the
// whole rest or at the last space before the first beginning that reaches
// the square, and the beginnings ending at the rest's spaces and at its end
// fit up to some point and not after it: the line is found among those ends
// alone, starting where the characters' typical width puts it. Most lines
// take two measurements, and the one that fits is the line's own width.
SquareBreak breakAtEnds(const QString &text, DrawSurface &surface, qsizetype maxLines, double widthPerChar,
                        const QList<SquareReach> &reachedSmaller)
{
    SquareBreak result;
    // A guess from the whole text's width beats one from the last beginning
    // measured, whose few words may be wider or narrower than the rest.
    const bool refineGuess = !(widthPerChar > 0);
    if (refineGuess)
        widthPerChar = 0.45 * surface.TextHeight(QString()); // about half an em; each measurement refines it
    QList<qsizetype> ends; // where a line of the rest may end: its spaces, then its end
    QList<double> widths;  // of the rest up to each end, once measured
    qsizetype offset = 0;
    while (offset < text.size() && (maxLines < 0 || result.lines.size() < maxLines)) {
        const QStringView rest = QStringView(text).mid(offset);
        ends.clear();
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (rest.at(i) == u' ')
                ends.append(i);
        }
        ends.append(rest.size());
        widths.fill(-1, ends.size());
        // The shortest beginning of the rest known to reach the square, and
        // the first end at or past it: ends from there on need no measuring.
        qsizetype reaching = rest.size() + 1;
        for (const SquareReach &reach : reachedSmaller) {
            if (reach.start == offset)
                reaching = std::min(reaching, reach.length);
        }
        const qsizetype firstReaching =
            std::lower_bound(ends.cbegin(), ends.cend(), reaching) - ends.cbegin();
        const auto narrower = [&](qsizetype end) {
            if (end >= firstReaching)
                return false;
            const qsizetype length = ends.at(end);
            if (length == 0)
                return true; // a space first: the empty beginning fits
            const double width = surface.TextWidth(rest.left(length).toString());
            widths[end] = width;
            if (refineGuess)
                widthPerChar = width / double(length);
            if (width >= RoundedFit)
                reaching = std::min(reaching, length);
            return width < RoundedFit;
        };
        qsizetype guess = 0;
        while (guess + 1 < ends.size() && double(ends.at(guess + 1)) * widthPerChar < RoundedFit)
            ++guess;
        if (firstReaching > 0)
            guess = std::min(guess, firstReaching - 1);
        const qsizetype last = lastNarrower(ends.size(), guess, narrower);
        if (reaching <= rest.size())
            result.reached.append({offset, reaching});
        if (last == ends.size() - 1) {
            result.lines.append(rest.toString());
            result.widths.append(widths.at(last));
            break;
        }
        if (last >= 0) {
            const qsizetype length = ends.at(last);
            result.lines.append(rest.left(length).toString());
            result.widths.append(widths.at(last)); // -1 for the empty line before a leading space
            offset += length + 1;
            continue;
        }
        const qsizetype length = std::max<qsizetype>(1, shortestReaching(rest, CellSize, surface) - 1);
        result.cutWord = true;
        result.lines.append(rest.left(length).toString());
        result.widths.append(-1);
        offset += length;
    }
    return result;
}

} // namespace

bool WidthsGrowWithLength(QStringView text)
{
    for (const QChar c : text) {
        // Printable ASCII passes every test below; most texts are all of it.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            continue;
        switch (c.script()) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
            break;
        default:
            return false;
        }
        if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Format)
            return false;
        switch (c.direction()) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirON:
        case QChar::DirWS:
            break;
        default:
            return false;
        }
    }
    return true;
}

SquareBreak BreakSquareLines(const QString &text, DrawSurface &surface, qsizetype maxLines, double widthPerChar,
                             const QList<SquareReach> &reachedSmaller)
{
    if (WidthsGrowWithLength(text))
        return breakAtEnds(text, surface, maxLines, widthPerChar, reachedSmaller);
    return breakByLength(text, surface, maxLines);
}

QStringList SquareLines(const QString &text, DrawSurface &surface, qsizetype maxLines, bool *cutWord)
{
    SquareBreak broken = BreakSquareLines(text, surface, maxLines);
    if (cutWord)
        *cutWord = broken.cutWord;
    return std::move(broken.lines);
}

qint64 SquareBlockHeight(const QStringList &lines, DrawSurface &surface)
{
    qint64 total = 0;
    for (const QString &line : lines)
        total = roundHalfEven(double(total) + LineSpacing * surface.TextHeight(line));
    return total;
}

void PrintSquareLayout(const SquareLayout &layout, double left, double top, DrawSurface &surface)
{
    const double points = surface.Font().size;
    if (layout.points != points)
        surface.SetFontSize(layout.points);
    for (qsizetype i = 0; i < layout.lines.size(); ++i) {
        surface.SetCurrentX(left + CellSize / 2.0 - double(layout.roundedWidths.at(i) / 2));
        surface.SetCurrentY(top + CellSize / 2.0 - double(layout.blockHeight / 2)
                            + double(i) * layout.lineHeights.at(i) * LineSpacing);
        surface.Print(layout.lines.at(i));
    }
    if (layout.points != points)
        surface.SetFontSize(points);
}
