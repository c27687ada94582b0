/*
 * Lays a card's 25 texts out once, keeping each square's fitted layout by position, and then draws
 * any single square from those layouts, so layOut must come before drawSquare. A face reused for
 * the next card is simply laid out again.
 */
#include "cards/cardface.h"
#include "cards/squarefit.h"
#include "cards/drawsurface.h"

void CardFace::layOut(const CardWords &words, DrawSurface &surface, SquareLayoutCache *cache)
{
    m_words = words;
    for (int position = 1; position <= CardPositions; ++position) {
        // The centre and empty positions get an empty layout, so a face reused for another card
        // keeps nothing of the previous card's text there.
        SquareLayout &layout = m_layouts.at(std::size_t(position - 1));
        if (position == CentrePosition || words[position].isEmpty())
            layout = {};
        else if (cache)
            layout = cache->fitted(words[position], surface);
        else
            layout = FitSquareText(words[position], surface);
    }
}

void CardFace::drawSquare(DrawSurface &surface, int column, int row, double cardLeft, double cardTop,
                          double insetX, double insetY) const
{
    const double left = cardLeft + column * CellSize;
    const double top = cardTop + row * CellSize;
    surface.Line(left, top, left + CellSize, top + CellSize, 0);
    const double tileX = left + insetX;
    const double tileY = top + insetY;
    const double tileWidth = CellSize - insetX;
    const double tileHeight = CellSize - insetY;
    if (row == 0) {
        surface.PaintPicture(imgBINGO(column), tileX, tileY, tileWidth, tileHeight);
        return;
    }
    // Row 0 holds the tiles, so the body row is row - 1: column 2, row 3 gives 5 * 2 + 2 + 1 = 13,
    // the centre.
    const int position = CardWords::positionAt(column, row - 1);
    if (position == CentrePosition)
        surface.PaintPicture(imgFree, tileX, tileY, tileWidth, tileHeight);
    else
        PrintSquareLayout(m_layouts.at(std::size_t(position - 1)), left, top, surface);
}
