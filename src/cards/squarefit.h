#pragma once
// Fitting text into the room it has on a sheet. A square's lines that are too
// many for the square's height are set in a smaller font, half a point at a
// time, and cut short with "…" when even the smallest font is not enough; a
// word (the part between two places a line may end) too wide for the square
// is set smaller the same way, down to 6 points, before it is cut across lines; a
// header or footer line wider than the page shrinks the same way. Text that
// fits is laid out exactly as it always was.

#include "cards/squaretext.h"
#include "cards/drawsurface.h"

#include <QHash>
#include <QString>

class DrawSurface;

inline constexpr double SmallestSquarePoints = 5;
// Below this a word too wide for its square is cut rather than shrunk further.
inline constexpr double SmallestWholeWordPoints = 6;
inline constexpr double SmallestLinePoints = 6;
inline constexpr double FontStepPoints = 0.5;
inline constexpr char16_t Ellipsis = u'\u2026';

// The text with each whitespace control character (tab, line and paragraph
// breaks and the like) turned into a space: a line on a sheet is drawn as
// one line, and a tab stop would throw the rest of it out of its square.
QString PrintableText(const QString &text);

// The square's text laid out in the surface's current font, or in the largest
// font down to SmallestSquarePoints, in half points, whose lines fit the
// square's height and, down to SmallestWholeWordPoints, cut no word; at the
// smallest size the last line that fits ends in "…".
// The surface's font is as it was when this returns.
SquareLayout FitSquareText(const QString &text, DrawSurface &surface);

// Fitted square texts kept for a run of sheets: a phrase met again on a
// later card is not measured again. Layouts hold for the font they were
// fitted from; another font starts afresh.
class SquareLayoutCache
{
public:
    // FitSquareText(text, surface), fitted once per text and font.
    const SquareLayout &fitted(const QString &text, DrawSurface &surface);

private:
    SurfaceFont m_font;
    QHash<QString, SquareLayout> m_layouts;
};

// Does the block of lines stay inside a square, placed as PrintSquareLayout places it?
bool FitsSquare(const SquareLayout &layout);

struct FittedLine
{
    QString text;
    double points = 0;
};
// One line no wider than `width`: in the surface's current font when it fits,
// else in the largest smaller one, in half points down to `smallestPoints`,
// and cut short with "…" when even that is too wide. The surface's font is as
// it was when this returns.
FittedLine FitLine(const QString &text, double width, double smallestPoints, DrawSurface &surface);
