#pragma once
// The preview window as a sheet's target: showing the window, working out
// the header band from the font the window has at that moment, making the
// window just big enough for the sheet and centring it on the screen. The
// sheet is drawn over whatever the window already shows.

#include "cards/sheettarget.h"
#include "surface/screenmetrics.h"

class FormWindow;

class PreviewTarget : public SheetTarget
{
public:
    explicit PreviewTarget(const ScreenMetrics &screen) : m_screen(screen) {}

    SheetMargins begin(const QString &header) override;
    DrawSurface &surface() override { return shownSurface(); }
    void end() override {}
    void abandon() override {}

protected:
    // Shows the window, opening it blank with its initial font when it is closed.
    virtual void show() = 0;
    virtual DrawSurface &shownSurface() = 0;
    virtual FormWindow &shownWindow() = 0;

private:
    ScreenMetrics m_screen;
};
