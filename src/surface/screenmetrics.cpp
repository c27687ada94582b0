#include "surface/screenmetrics.h"

#include <QGuiApplication>
#include <QScreen>

ScreenMetrics ScreenMetrics::primary()
{
    ScreenMetrics metrics;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return metrics;
    metrics.TwipsPerPixelX = TwipsPerInch / screen->logicalDotsPerInchX();
    metrics.TwipsPerPixelY = TwipsPerInch / screen->logicalDotsPerInchY();
    metrics.Width = screen->geometry().width() * metrics.TwipsPerPixelX;
    metrics.Height = screen->geometry().height() * metrics.TwipsPerPixelY;
    return metrics;
}
