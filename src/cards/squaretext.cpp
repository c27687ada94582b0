#include "cards/squaretext.h"
#include "cards/drawsurface.h"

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

} // namespace

QStringList SquareLines(const QString &text, DrawSurface &surface, qsizetype maxLines, bool *cutWord)
{
    if (cutWord)
        *cutWord = false;
    // Each line is the longest part before a space that fits, spaces tried
    // from the right; the space at the break is dropped. With no such space
    // the line is the longest beginning narrower than the square (at least
    // one character, so breaking always moves on).
    QStringList lines;
    qsizetype offset = 0;
    while (offset < text.size() && (maxLines < 0 || lines.size() < maxLines)) {
        const QStringView rest = QStringView(text).mid(offset);
        const qsizetype reach = shortestReaching(rest, RoundedFit, surface);
        if (reach > rest.size()) {
            lines.append(rest.toString());
            break;
        }
        const int space = LastInStr(rest.left(reach).toString(), u" "_s, int(reach));
        if (space > 0) {
            lines.append(rest.left(space - 1).toString());
            offset += space;
            continue;
        }
        const qsizetype length = std::max<qsizetype>(1, shortestReaching(rest, CellSize, surface) - 1);
        if (cutWord)
            *cutWord = true;
        lines.append(rest.left(length).toString());
        offset += length;
    }
    return lines;
}

qint64 SquareBlockHeight(const QStringList &lines, DrawSurface &surface)
{
    qint64 total = 0;
    for (const QString &line : lines)
        total = roundHalfEven(double(total) + LineSpacing * surface.TextHeight(line));
    return total;
}

SquareLayout LayOutSquareText(const QString &text, DrawSurface &surface)
{
    SquareLayout layout;
    layout.points = surface.Font().size;
    layout.lines = SquareLines(text, surface);
    layout.blockHeight = SquareBlockHeight(layout.lines, surface);
    for (const QString &line : layout.lines) {
        layout.roundedWidths.append(roundHalfEven(surface.TextWidth(line)));
        layout.lineHeights.append(surface.TextHeight(line));
    }
    return layout;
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

void PrintSquareText(const QString &text, double left, double top, DrawSurface &surface)
{
    PrintSquareLayout(LayOutSquareText(text, surface), left, top, surface);
}
