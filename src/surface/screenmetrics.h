#pragma once
// The screen as the drawing code measures it, in twips: 96 logical DPI gives
// 15 twips per pixel.

class QScreen;

struct ScreenMetrics
{
    double TwipsPerPixelX = 15;
    double TwipsPerPixelY = 15;
    double Width = 0;  // twips
    double Height = 0; // twips
    // The part windows may take, panels and docks left out (twips); a width
    // or height of 0 when it is not known.
    double AvailableLeft = 0;
    double AvailableTop = 0;
    double AvailableWidth = 0;
    double AvailableHeight = 0;

    // The primary screen's logical DPI and size.
    static ScreenMetrics primary();
    // The logical DPI and size of `screen`; the defaults when there is none.
    static ScreenMetrics of(const QScreen *screen);
};

inline constexpr double TwipsPerInch = 1440;
