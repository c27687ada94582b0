/*
 * Converts a QScreen's logical DPI and pixel geometry into twips for the drawing code.
 */
#include "surface/screenmetrics.h"

#include <QGuiApplication>
#include <QScreen>

ScreenMetrics ScreenMetrics::primary()
{
    return of(QGuiApplication::primaryScreen());
}

ScreenMetrics ScreenMetrics::of(const QScreen *screen)
{
    ScreenMetrics metrics;
    // Without a screen the defaults stand: 15 twips per pixel and zero sizes.
    if (!screen)
        return metrics;
    // At 96 logical dpi, 1440 / 96 = 15 twips per pixel; a 1920-pixel-wide screen is then 28800
    // twips.
    metrics.TwipsPerPixelX = TwipsPerInch / screen->logicalDotsPerInchX();
    metrics.TwipsPerPixelY = TwipsPerInch / screen->logicalDotsPerInchY();
    metrics.Width = screen->geometry().width() * metrics.TwipsPerPixelX;
    metrics.Height = screen->geometry().height() * metrics.TwipsPerPixelY;
    const QRect available = screen->availableGeometry();
    metrics.AvailableLeft = available.x() * metrics.TwipsPerPixelX;
    metrics.AvailableTop = available.y() * metrics.TwipsPerPixelY;
    metrics.AvailableWidth = available.width() * metrics.TwipsPerPixelX;
    metrics.AvailableHeight = available.height() * metrics.TwipsPerPixelY;
    return metrics;
}
