#pragma once
// One card as every target shows it, the sheet on paper, in a PDF file and in
// the preview as the card played on screen: the B, I, N, G, O tiles over a
// body of five by five squares, the FREE tile in the centre, every other
// square's text fitted and broken into centred lines. It is drawn square by
// square, so a window can redraw only the squares that changed.

#include "cards/cardwords.h"
#include "cards/squaretext.h"

#include <array>

class DrawSurface;
class SquareLayoutCache;

inline constexpr double CardWidth = 5.0 * CellSize;  // twips
inline constexpr double CardHeight = 6.0 * CellSize; // twips, the tile row included
inline constexpr int CardRows = 6;                   // row 0 holds the tiles

class CardFace
{
public:
    // Takes the card's texts and lays each one out in the surface's current
    // font, which should be the square font (the sheet's 8-point face),
    // taking layouts fitted before from `cache` when one is given.
    void layOut(const CardWords &words, DrawSurface &surface, SquareLayoutCache *cache = nullptr);
    const CardWords &words() const { return m_words; }

    // Draws the square in `column` (0-4) and `row` (0-5, row 0 the tiles) of
    // a card whose top-left corner is (cardLeft, cardTop): its outline, then
    // its tile or its text. Tiles start `insetX`, `insetY` inside the outline
    // (one pixel of the target) and reach the square's right and bottom edges.
    void drawSquare(DrawSurface &surface, int column, int row, double cardLeft, double cardTop,
                    double insetX, double insetY) const;

private:
    CardWords m_words;
    std::array<SquareLayout, CardPositions> m_layouts;
};
