#include "output/localepaper.h"

QPageSize localePaper(const QLocale &locale)
{
    // Britain also measures in inches (QLocale::ImperialUKSystem) but uses A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}
