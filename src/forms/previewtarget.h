#pragma once
// The preview window as a sheet's target: showing the window, working out
// the header band from the font the window has at that moment, making the
// window just big enough for the sheet and centring it on the screen. On a
// screen too small for that window it takes the room the screen has and the
// sheet is drawn smaller to fit it. The sheet is drawn over whatever the
// window already shows.

#include "cards/sheettarget.h"
#include "surface/screenmetrics.h"

class FormWindow;

// Centres the window on the screen (CenterForm); a window made as large as
// the screen's free area is kept inside that area, clear of panels.
void PlacePreview(FormWindow &window, const ScreenMetrics &screen);

class PreviewTarget : public SheetTarget
{
public:
    explicit PreviewTarget(const ScreenMetrics &screen) : m_screen(screen) {}

    SheetLayout begin(const QString &header) override;
    DrawSurface &surface() override { return shownSurface(); }
    void end() override {}
    void abandon() override {}

protected:
    // Shows the window, opening it blank with its initial font when it is closed.
    virtual void show() = 0;
    virtual DrawSurface &shownSurface() = 0;
    virtual FormWindow &shownWindow() = 0;
    // Draws what follows `factor` times its size (at most 1), as the printer page does.
    virtual void setDrawingScale(double factor) = 0;

private:
    // Does a window of this outer size fit the screen's free area?
    bool fitsScreen(double width, double height) const;

    ScreenMetrics m_screen;
};
