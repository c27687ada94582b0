#pragma once
// The screen as the drawing code measures it, in twips: 96 logical DPI gives
// 15 twips per pixel.

struct ScreenMetrics
{
    double TwipsPerPixelX = 15;
    double TwipsPerPixelY = 15;
    double Width = 0;  // twips
    double Height = 0; // twips

    // The primary screen's logical DPI and size.
    static ScreenMetrics primary();
};

inline constexpr double TwipsPerInch = 1440;
