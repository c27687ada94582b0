#include "cards/squaretext.h"
#include "cards/drawsurface.h"

#include <QTextBoundaryFinder>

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

// A piece of a line after the direction controls the line opens with.
QString afterOpened(const QString &opened, QStringView piece)
{
    QString line;
    line.reserve(opened.size() + piece.size());
    line.append(opened);
    line.append(piece);
    return line;
}

// The length of the shortest beginning of `text` at least `limit` wide, or
// text.size() + 1 when the whole text stays narrower. Widths grow with
// length, so this finds where the line-breaking rules switch from "fits" to
// "too wide" without measuring a long text over and over: probes double
// from a short beginning, then a binary search narrows down. Each beginning
// is measured after `opened`, the direction controls its line starts with.
qsizetype shortestReaching(const QString &opened, QStringView text, double limit, DrawSurface &surface)
{
    const auto width = [&](qsizetype length) { return surface.TextWidth(afterOpened(opened, text.left(length))); };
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

// May a line starting at `offset` end at `end`? Only a space gives an empty
// line (the one before a leading space); other breaks need something before them.
bool endsLine(const LineEnd &end, qsizetype offset)
{
    return end.next > offset && (end.space || end.end > offset);
}

// Each line is the longest part before a break that fits, breaks tried from
// the right. With no such break the line is the longest beginning narrower
// than the square (at least one character, so breaking always moves on).
//
// The lines of any text: the beginning that first reaches the square is
// found by measuring beginnings of every length.
SquareBreak breakByLength(const SquareText &square, DrawSurface &surface, qsizetype maxLines)
{
    const QString &text = square.text();
    const QList<LineEnd> &ends = square.ends();
    SquareBreak result;
    qsizetype offset = 0;
    qsizetype firstEnd = 0; // the first break past the line's start
    while (offset < text.size() && (maxLines < 0 || result.lines.size() < maxLines)) {
        const QString opened = square.openDirections(offset);
        const QStringView rest = QStringView(text).mid(offset);
        const qsizetype reach = shortestReaching(opened, rest, RoundedFit, surface);
        if (reach > rest.size()) {
            result.lines.append(afterOpened(opened, rest));
            break;
        }
        while (firstEnd < ends.size() && ends.at(firstEnd).next <= offset)
            ++firstEnd;
        // The breaks before the first beginning that reaches the square, from the right.
        qsizetype past = firstEnd;
        while (past < ends.size() && ends.at(past).end - offset < reach)
            ++past;
        bool broken = false;
        for (qsizetype k = past - 1; k >= firstEnd && !broken; --k) {
            const LineEnd &end = ends.at(k);
            if (!endsLine(end, offset))
                continue;
            QString line = afterOpened(opened, rest.left(end.end - offset));
            // The hyphen drawn at a soft hyphen may take the line past the square.
            if (end.hyphen && surface.TextWidth(line += u'-') >= RoundedFit)
                continue;
            result.lines.append(line);
            offset = end.next;
            broken = true;
        }
        if (broken)
            continue;
        qsizetype length = std::max<qsizetype>(1, shortestReaching(opened, rest, CellSize, surface) - 1);
        length = square.cutBefore(offset, offset + length) - offset;
        result.cutWord = true;
        result.lines.append(afterOpened(opened, rest.left(length)));
        offset += length;
    }
    result.widths.fill(-1, result.lines.size());
    return result;
}

// The same lines where widths grow with length. A line then ends at the
// whole rest or at the last break before the first beginning that reaches
// the square, and the beginnings ending at the rest's breaks and at its end
// fit up to some point and not after it: the line is found among those ends
// alone, starting where the characters' typical width puts it. Most lines
// take two measurements, and the one that fits is the line's own width.
// (Such a text holds no soft hyphen and no direction control: their lines
// are beginnings of the rest as they stand.)
SquareBreak breakAtEnds(const SquareText &square, DrawSurface &surface, qsizetype maxLines, double widthPerChar,
                        const QList<SquareReach> &reachedSmaller)
{
    const QString &text = square.text();
    const QList<LineEnd> &breaks = square.ends();
    SquareBreak result;
    // A guess from the whole text's width beats one from the last beginning
    // measured, whose few words may be wider or narrower than the rest.
    const bool refineGuess = !(widthPerChar > 0);
    if (refineGuess)
        widthPerChar = 0.45 * surface.TextHeight(QString()); // about half an em; each measurement refines it
    QList<qsizetype> ends;  // where a line of the rest may end: its breaks, then its end
    QList<qsizetype> nexts; // where the next line then starts, from the rest's start
    QList<double> widths;   // of the rest up to each end, once measured
    qsizetype offset = 0;
    qsizetype firstBreak = 0; // the first break past the line's start
    while (offset < text.size() && (maxLines < 0 || result.lines.size() < maxLines)) {
        const QStringView rest = QStringView(text).mid(offset);
        ends.clear();
        nexts.clear();
        while (firstBreak < breaks.size() && breaks.at(firstBreak).next <= offset)
            ++firstBreak;
        for (qsizetype k = firstBreak; k < breaks.size(); ++k) {
            if (endsLine(breaks.at(k), offset)) {
                ends.append(breaks.at(k).end - offset);
                nexts.append(breaks.at(k).next - offset);
            }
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
            result.lines.append(rest.left(ends.at(last)).toString());
            result.widths.append(widths.at(last)); // -1 for the empty line before a leading space
            offset += nexts.at(last);
            continue;
        }
        qsizetype length = std::max<qsizetype>(1, shortestReaching(QString(), rest, CellSize, surface) - 1);
        length = square.cutBefore(offset, offset + length) - offset;
        result.cutWord = true;
        result.lines.append(rest.left(length).toString());
        result.widths.append(-1);
        offset += length;
    }
    return result;
}

bool isDirectionOpener(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E && c != 0x202C) || (c >= 0x2066 && c <= 0x2068);
}

bool isDirectionControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Dropped where a line ends at a break other than an ASCII space: spaces of
// other kinds (the ideographic space) and the zero-width space show nothing there.
bool droppedAtBreak(QChar c)
{
    return c != u' ' && (c.isSpace() || c == u'\u200B');
}

// Letters and digits of ASCII give no break among themselves: a text of
// them and spaces breaks only at its spaces, without asking the rules.
bool breaksOnlyAtSpaces(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == u' ' || (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
    });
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

SquareText::SquareText(const QString &text)
    : m_text(text), m_widthsGrow(WidthsGrowWithLength(text))
{
    for (const QChar c : text) {
        m_ascii = m_ascii && c.unicode() < 0x80;
        m_steersDirection = m_steersDirection || isDirectionControl(c.unicode());
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u' ')
            m_ends.append({i, i + 1, true, false});
    }
    if (breaksOnlyAtSpaces(text))
        return;
    QList<LineEnd> spaces;
    spaces.swap(m_ends);
    qsizetype space = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary()) {
        // The breaks at ASCII spaces are the ones above: each space one.
        while (space < spaces.size() && spaces.at(space).next <= at)
            m_ends.append(spaces.at(space++));
        if (text.at(at - 1) == u' ')
            continue;
        LineEnd end{at, at, false, text.at(at - 1) == u'\u00AD'};
        if (end.hyphen) {
            end.end = at - 1;
        } else {
            while (end.end > 0 && droppedAtBreak(text.at(end.end - 1)))
                --end.end;
        }
        if (!m_ends.isEmpty())
            end.end = std::max(end.end, m_ends.last().end);
        m_ends.append(end);
    }
    while (space < spaces.size())
        m_ends.append(spaces.at(space++));
}

QString SquareText::openDirections(qsizetype position) const
{
    if (!m_steersDirection)
        return {};
    // Embeddings and overrides end at a PDF, isolates at a PDI, which also
    // ends whatever was opened inside the isolate.
    QString open;
    for (qsizetype i = 0; i < position; ++i) {
        const char16_t c = m_text.at(i).unicode();
        if (isDirectionOpener(c)) {
            open.append(QChar(c));
        } else if (c == 0x202C) {
            if (!open.isEmpty() && open.back().unicode() >= 0x202A && open.back().unicode() <= 0x202E)
                open.chop(1);
        } else if (c == 0x2069) {
            const qsizetype isolate = std::max({open.lastIndexOf(QChar(0x2066)), open.lastIndexOf(QChar(0x2067)),
                                                open.lastIndexOf(QChar(0x2068))});
            if (isolate >= 0)
                open.truncate(isolate);
        }
    }
    return open;
}

qsizetype SquareText::cutBefore(qsizetype from, qsizetype position) const
{
    if (m_ascii)
        return position;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, m_text);
    graphemes.setPosition(position);
    qsizetype cut = graphemes.isAtBoundary() ? position : graphemes.toPreviousBoundary();
    if (cut <= from) {
        graphemes.setPosition(from);
        cut = graphemes.toNextBoundary();
    }
    return cut > from ? cut : position;
}

SquareBreak BreakSquareLines(const SquareText &text, DrawSurface &surface, qsizetype maxLines, double widthPerChar,
                             const QList<SquareReach> &reachedSmaller)
{
    if (text.widthsGrow())
        return breakAtEnds(text, surface, maxLines, widthPerChar, reachedSmaller);
    return breakByLength(text, surface, maxLines);
}

SquareBreak BreakSquareLines(const QString &text, DrawSurface &surface, qsizetype maxLines, double widthPerChar,
                             const QList<SquareReach> &reachedSmaller)
{
    return BreakSquareLines(SquareText(text), surface, maxLines, widthPerChar, reachedSmaller);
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
