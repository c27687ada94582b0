#include "forms/previewtarget.h"

#include "cards/drawsheet.h"
#include "cards/squaretext.h"
#include "forms/centerform.h"
#include "forms/formwindow.h"

#include <algorithm>

SheetLayout PreviewTarget::begin(const QString &header)
{
    show();
    setDrawingScale(1);
    SheetLayout layout;
    // Tiles start one pixel of the screen inside their outlines.
    layout.tileInsetX = m_screen.TwipsPerPixelX;
    layout.tileInsetY = m_screen.TwipsPerPixelY;
    SheetMargins &margins = layout.margins;
    // Measured in the font the window has now, before the sheet sets any.
    margins.top = roundHalfEven(3 * shownSurface().TextHeight(header));
    margins.left = 100;
    FormWindow &window = shownWindow();
    const double width = 2.0 * double(margins.left) + (CardsAcross - 1) * CardGapX + CardsAcross * 5 * CellSize
                         + CardsAcross * 6 * m_screen.TwipsPerPixelX;
    const double height = 2.0 * double(margins.top) + (CardsDown - 1) * CardGapY + CardsDown * 6 * CellSize
                          + CardsDown * 14 * m_screen.TwipsPerPixelY;
    if (fitsScreen(width, height)) {
        window.SetWidth(width);
        window.SetHeight(height);
        CenterForm(window, m_screen);
        return layout;
    }
    // The window takes the room the screen has; the frame keeps its size and
    // what is inside it is drawn smaller.
    const double frameWidth = std::max(0.0, window.Width() - shownSurface().ScaleWidth());
    const double frameHeight = std::max(0.0, window.Height() - shownSurface().ScaleHeight());
    layout.scale = std::min({1.0, (m_screen.AvailableWidth - frameWidth) / (width - frameWidth),
                             (m_screen.AvailableHeight - frameHeight) / (height - frameHeight)});
    window.SetWidth(frameWidth + (width - frameWidth) * layout.scale);
    window.SetHeight(frameHeight + (height - frameHeight) * layout.scale);
    setDrawingScale(layout.scale);
    PlacePreview(window, m_screen);
    return layout;
}

void PlacePreview(FormWindow &window, const ScreenMetrics &screen)
{
    CenterForm(window, screen);
    if (screen.AvailableWidth <= 0 || screen.AvailableHeight <= 0)
        return;
    if (window.Width() < screen.AvailableWidth - 0.5 && window.Height() < screen.AvailableHeight - 0.5)
        return;
    // Centred on the whole screen, a window as large as the free area could lie under a panel.
    const double right = screen.AvailableLeft + screen.AvailableWidth - window.Width();
    const double bottom = screen.AvailableTop + screen.AvailableHeight - window.Height();
    window.SetLeft(std::clamp(window.Left(), screen.AvailableLeft, std::max(screen.AvailableLeft, right)));
    window.SetTop(std::clamp(window.Top(), screen.AvailableTop, std::max(screen.AvailableTop, bottom)));
}

bool PreviewTarget::fitsScreen(double width, double height) const
{
    if (m_screen.AvailableWidth <= 0 || m_screen.AvailableHeight <= 0)
        return true; // not known: as the screen was always taken to be
    return width <= m_screen.AvailableWidth && height <= m_screen.AvailableHeight;
}
