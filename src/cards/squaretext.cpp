#include "cards/squaretext.h"
#include "surface/drawsurface.h"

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

// The longest beginning of `text` narrower than the square, at least one
// character so that breaking always moves on. Prefix widths grow with length,
// so a binary search finds the same length as trying from the longest down.
qsizetype hardBreakLength(const QString &text, DrawSurface &surface)
{
    qsizetype fits = 1;
    qsizetype tooWide = text.size();
    while (tooWide - fits > 1) {
        const qsizetype middle = fits + (tooWide - fits) / 2;
        if (surface.TextWidth(text.left(middle)) < CellSize)
            fits = middle;
        else
            tooWide = middle;
    }
    return fits;
}

} // namespace

QStringList SquareLines(const QString &text, DrawSurface &surface)
{
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        int position = int(rest.size()) + 1;
        qint64 width = roundHalfEven(surface.TextWidth(rest));
        bool hardBreak = false;
        while (width >= CellSize) {
            position = LastInStr(rest, u" "_s, position - 1);
            if (position == 0) {
                hardBreak = true;
                break;
            }
            width = roundHalfEven(surface.TextWidth(rest.left(position - 1)));
        }
        if (hardBreak) {
            const qsizetype length = hardBreakLength(rest, surface);
            lines.append(rest.left(length));
            rest.remove(0, length);
        } else {
            // The space at the break is dropped; a text that fits whole is one line.
            lines.append(rest.left(position - 1));
            rest.remove(0, std::min<qsizetype>(position, rest.size()));
        }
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

void PrintSquareText(const QString &text, double left, double top, DrawSurface &surface)
{
    const QStringList lines = SquareLines(text, surface);
    const qint64 total = SquareBlockHeight(lines, surface);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const qint64 width = roundHalfEven(surface.TextWidth(line));
        surface.SetCurrentX(left + CellSize / 2.0 - double(width / 2));
        surface.SetCurrentY(top + CellSize / 2.0 - double(total / 2)
                            + double(i) * surface.TextHeight(line) * LineSpacing);
        surface.Print(line);
    }
}
