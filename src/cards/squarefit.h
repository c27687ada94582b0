#pragma once
// Fitting text into the room it has on a sheet. A square's lines that are too
// many for the square's height are set in a smaller font, half a point at a
// time, and cut short with "…" when even the smallest font is not enough; a
// header or footer line wider than the page shrinks the same way. Text that
// fits is laid out exactly as it always was.

#include "cards/squaretext.h"

#include <QString>

class DrawSurface;

inline constexpr double SmallestSquarePoints = 5;
inline constexpr double SmallestLinePoints = 6;
inline constexpr double FontStepPoints = 0.5;
inline constexpr char16_t Ellipsis = u'\u2026';

// The text with each whitespace control character (tab, line and paragraph
// breaks and the like) turned into a space: a line on a sheet is drawn as
// one line, and a tab stop would throw the rest of it out of its square.
QString PrintableText(const QString &text);

// The square's text laid out in the surface's current font, or in the largest
// font down to SmallestSquarePoints, in half points, whose lines fit the
// square's height; at the smallest size the last line that fits ends in "…".
// The surface's font is as it was when this returns.
SquareLayout FitSquareText(const QString &text, DrawSurface &surface);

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
