#include "forms/previewtarget.h"

#include "cards/printcards.h"
#include "cards/squaretext.h"
#include "forms/centerform.h"
#include "forms/formwindow.h"

SheetMargins PreviewTarget::begin(const QString &header)
{
    show();
    SheetMargins margins;
    // Measured in the font the window has now, before the sheet sets any.
    margins.top = roundHalfEven(3 * shownSurface().TextHeight(header));
    margins.left = 100;
    FormWindow &window = shownWindow();
    window.SetWidth(2.0 * double(margins.left) + (CardsAcross - 1) * CardGapX + CardsAcross * 5 * CellSize
                    + CardsAcross * 6 * m_screen.TwipsPerPixelX);
    window.SetHeight(2.0 * double(margins.top) + (CardsDown - 1) * CardGapY + CardsDown * 6 * CellSize
                     + CardsDown * 14 * m_screen.TwipsPerPixelY);
    CenterForm(window, m_screen);
    return margins;
}
