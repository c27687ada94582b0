/*
 * Sizes the card block as laid out on paper, finds the one factor that shrinks a sheet to fit a
 * small page, and centres the block in the sheet's own unscaled twips.
 */
#include "cards/sheetlayout.h"
#include "cards/drawsheet.h"
#include "cards/squaretext.h"

#include <algorithm>

namespace {
// The page layout allows a fixed 15 twips per grid line (6 across and 7 down
// per card), whatever the device's pixels.
constexpr int GridLineTwips = 15;
} // namespace

double PrinterBlockWidth()
{
    // With CellSize at 1000 this is 200 + 10000 + 180 = 10380 twips.
    return (CardsAcross - 1) * CardGapX + CardsAcross * 5 * CellSize + CardsAcross * 6 * GridLineTwips;
}

double PrinterBlockHeight()
{
    return (CardsDown - 1) * CardGapY + CardsDown * 6 * CellSize + CardsDown * 7 * GridLineTwips;
}

double PaperScale(double scaleWidth, double scaleHeight, double headerBand)
{
    const double neededWidth = PrinterBlockWidth();
    const double neededHeight = PrinterBlockHeight() + 2 * headerBand;
    // An area with no size leaves the sheet unscaled rather than dividing into a zero or negative
    // factor.
    if (scaleWidth <= 0 || scaleHeight <= 0)
        return 1;
    return std::min({1.0, scaleWidth / neededWidth, scaleHeight / neededHeight});
}

SheetMargins printerMargins(double scaleWidth, double scaleHeight)
{
    return {roundHalfEven((scaleWidth - PrinterBlockWidth()) / 2),
            roundHalfEven((scaleHeight - PrinterBlockHeight()) / 2)};
}

SheetLayout PageSheetLayout(double width, double height, double headerBand)
{
    SheetLayout layout;
    layout.scale = PaperScale(width, height, headerBand);
    // Dividing by the factor turns the area back into unscaled twips; for example, a width of 5190
    // gives scale 0.5 and a left margin of 0.
    layout.margins = printerMargins(width / layout.scale, height / layout.scale);
    return layout;
}
