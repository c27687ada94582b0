/*
 * Draws one sheet of four randomly filled cards, with header and footer lines, on a target, and
 * returns an empty text when it succeeds. A single CardWords is refilled for each card. A
 * per-sheet hash keeps each text's square layout, so a text repeated across cards is fitted only
 * once; this holds because every square is drawn in the 8-point font set before the cards.
 */
#include "cards/printcards.h"
#include "cards/cardwords.h"
#include "cards/fillcard.h"
#include "cards/squarefit.h"
#include "cards/squaretext.h"
#include "list/buzzwordlist.h"
#include "surface/drawsurface.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// A text comes back on several cards of a sheet, all in the one square
// font: it is broken into lines once.
using SquareLayouts = QHash<QString, SquareLayout>;

void drawCard(DrawSurface &surface, CardWords &words, SquareLayouts &layouts, const SheetContent &content,
              double cardLeft, double cardTop)
{
    const ScreenMetrics &screen = content.screen;
    // Rewrites every position, so nothing from the previous card carries over.
    FillCard(words, content.buzzwords, content.random);
    // Counts body squares column by column, so it equals the card position: column 2, row 3
    // reaches 13, the centre.
    int counter = 0;
    for (int column = 0; column < 5; ++column) {
        const double x = column * CellSize;
        for (int row = 0; row < 6; ++row) {
            const double y = row * CellSize;
            const double left = cardLeft + x;
            const double top = cardTop + y;
            surface.Line(left, top, left + CellSize, top + CellSize, 0);
            // Tiles start one screen pixel inside the outline and reach the
            // square's right and bottom edges.
            const double tileX = left + screen.TwipsPerPixelX;
            const double tileY = top + screen.TwipsPerPixelY;
            const double tileWidth = CellSize - screen.TwipsPerPixelX;
            const double tileHeight = CellSize - screen.TwipsPerPixelY;
            if (row == 0) {
                surface.PaintPicture(imgBINGO(column), tileX, tileY, tileWidth, tileHeight);
                continue;
            }
            ++counter;
            if (counter == CentrePosition)
                surface.PaintPicture(imgFree, tileX, tileY, tileWidth, tileHeight);
            else if (!words[counter].isEmpty()) {
                auto layout = layouts.constFind(words[counter]);
                if (layout == layouts.cend())
                    layout = layouts.insert(words[counter], FitSquareText(words[counter], surface));
                PrintSquareLayout(*layout, left, top, surface);
            }
        }
    }
}

void drawSheet(DrawSurface &surface, const SheetMargins &margins, const SheetContent &content)
{
    surface.SetFontName(QString::fromLatin1(SheetFontName));
    surface.SetFontSize(10);
    surface.SetFontBold(true);

    // The room is the full drawable width, and the header is centred in a band as high as the top
    // margin.
    const FittedLine header = FitLine(content.header, surface.ScaleWidth(), SmallestLinePoints, surface);
    surface.SetFontSize(header.points);
    surface.SetCurrentY((double(margins.top) - surface.TextHeight(header.text)) / 2);
    surface.SetCurrentX((surface.ScaleWidth() - surface.TextWidth(header.text)) / 2);
    surface.Print(header.text);

    // The footer is fitted from 10 points, the same start as the header.
    surface.SetFontSize(10);
    const FittedLine footer = FitLine(content.footer, surface.ScaleWidth(), SmallestLinePoints, surface);
    surface.SetFontSize(footer.points);
    // The bottom band mirrors the top one: the text is centred half a top margin above the page's
    // bottom.
    surface.SetCurrentY(surface.ScaleHeight() - (double(margins.top) + surface.TextHeight(footer.text)) / 2);
    surface.SetCurrentX((surface.ScaleWidth() - surface.TextWidth(footer.text)) / 2);
    surface.Print(footer.text);

    surface.SetFontSize(8);
    surface.SetFontBold(false);
    surface.SetDrawWidth(1);
    surface.SetDrawStyle(0);

    // Cards come top-left, bottom-left, top-right, bottom-right.
    CardWords words;
    SquareLayouts layouts;
    for (int across = 0; across < CardsAcross; ++across) {
        for (int down = 0; down < CardsDown; ++down) {
            // Across steps five cells plus CardGapX; down steps six cells, tiles included, plus
            // CardGapY.
            const double cardLeft = double(margins.left) + across * (5 * CellSize + CardGapX);
            const double cardTop = double(margins.top) + down * (6 * CellSize + CardGapY);
            drawCard(surface, words, layouts, content, cardLeft, cardTop);
        }
    }
}

} // namespace

QString PrintCards(SheetTarget &target, const SheetContent &content)
{
    try {
        const SheetMargins margins = target.begin(content.header);
        drawSheet(target.surface(), margins, content);
        target.end();
        return {};
    } catch (const SurfaceError &error) {
        // The target's sheet is abandoned before the failure is returned; other exceptions pass
        // through.
        target.abandon();
        return error.reason();
    }
}
