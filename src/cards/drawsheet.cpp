/*
 * Draws one sheet on a target: header and footer lines centred in bands as high as the top margin,
 * then four cards, each dealt or filled at random and drawn square by square through one shared
 * card face and the target's layout cache. The target's begin comes before its surface is taken,
 * and a SurfaceError abandons the sheet.
 */
#include "cards/drawsheet.h"
#include "cards/cardface.h"
#include "cards/cardwords.h"
#include "cards/fillcard.h"
#include "cards/squarefit.h"
#include "cards/drawsurface.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double CardLabelPoints = 7;
constexpr double CardLabelGap = 20; // twips between the grid and the label

void drawCard(DrawSurface &surface, CardFace &face, SquareLayoutCache &layouts, const SheetLayout &layout,
              const SheetContent &content, const CardPhrases &phrases, double cardLeft, double cardTop)
{
    // A dealer, when given, supplies the card; with no dealer or nothing dealt, the texts are
    // filled at random from the phrases and the card carries no label.
    std::optional<DealtCard> dealt = content.dealer ? content.dealer() : std::nullopt;
    DealtCard card = dealt ? std::move(*dealt) : DealtCard{};
    if (!dealt)
        FillCard(card.words, phrases, content.random);
    face.layOut(card.words, surface, &layouts);
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < CardRows; ++row)
            face.drawSquare(surface, column, row, cardLeft, cardTop, layout.tileInsetX, layout.tileInsetY);
    }
    if (!card.label.isEmpty()) {
        // Small, under the card's right corner, in the gap outside its grid.
        surface.SetFontSize(CardLabelPoints);
        // The label is right-aligned to the card's right edge and sits CardLabelGap twips below
        // its grid.
        surface.SetCurrentX(cardLeft + CardWidth - surface.TextWidth(card.label));
        surface.SetCurrentY(cardTop + CardHeight + CardLabelGap);
        surface.Print(card.label);
        // Back to the square font's size, because the next card's layOut fits its texts in the
        // current font.
        surface.SetFontSize(8);
    }
}

void drawSheet(DrawSurface &surface, const SheetLayout &layout, SquareLayoutCache &layouts,
               const SheetContent &content, const CardPhrases &phrases)
{
    const SheetMargins &margins = layout.margins;
    surface.SetFontName(QString::fromLatin1(SheetFontName));
    surface.SetFontSize(10);
    surface.SetFontBold(true);

    // Header and footer keep the cards' margins: a page's drawable area may
    // reach the paper's edge (a PDF page, a printer without margins), where a
    // long line would be cut off when printed.
    const double lineRoom = std::max(surface.ScaleWidth() - 2 * double(margins.left), 0.0);
    const FittedLine header = FitLine(content.header, lineRoom, SmallestLinePoints, surface);
    surface.SetFontSize(header.points);
    surface.SetCurrentY((double(margins.top) - surface.TextHeight(header.text)) / 2);
    surface.SetCurrentX((surface.ScaleWidth() - surface.TextWidth(header.text)) / 2);
    surface.Print(header.text);

    // The footer is fitted starting from 10 points, however far the header shrank.
    surface.SetFontSize(10);
    const FittedLine footer = FitLine(content.footer, lineRoom, SmallestLinePoints, surface);
    surface.SetFontSize(footer.points);
    // The bottom band is as high as the top margin, and the text's centre sits half a margin above
    // the bottom.
    surface.SetCurrentY(surface.ScaleHeight() - (double(margins.top) + surface.TextHeight(footer.text)) / 2);
    surface.SetCurrentX((surface.ScaleWidth() - surface.TextWidth(footer.text)) / 2);
    surface.Print(footer.text);

    surface.SetFontSize(8);
    surface.SetFontBold(false);
    surface.SetDrawWidth(1);
    surface.SetDrawStyle(0);

    // Cards come top-left, bottom-left, top-right, bottom-right.
    CardFace face;
    for (int across = 0; across < CardsAcross; ++across) {
        for (int down = 0; down < CardsDown; ++down) {
            // Each card across moves five cells plus CardGapX (200 twips); each card down moves
            // six cells, tiles included, plus CardGapY.
            const double cardLeft = double(margins.left) + across * (5 * CellSize + CardGapX);
            const double cardTop = double(margins.top) + down * (6 * CellSize + CardGapY);
            drawCard(surface, face, layouts, layout, content, phrases, cardLeft, cardTop);
        }
    }
}

} // namespace

OutputProblem drawSheet(SheetTarget &target, const SheetContent &content)
{
    try {
        const SheetLayout layout = target.begin(content.header);
        // surface() is taken after begin, which for a page target opens the page it returns.
        drawSheet(target.surface(), layout, target.squareLayouts(), content, target.cardPhrases(content.phrases));
        target.end();
        return {};
    } catch (const SurfaceError &error) {
        target.abandon();
        return error.problem();
    }
}
