#pragma once
// The paper sheets are saved on when nobody names one: the default printer's,
// so a saved file prints as the printer would have printed it; without a
// default printer, the locale's. A saved page keeps the margins the printer
// would keep, so a sheet in a file is laid out as on paper.

#include <QPageLayout>
#include <QPageSize>

QPageSize paperForSheets();

// Margins a page keeps where no printer tells its own: a quarter inch.
inline constexpr double UsualPageMarginMillimetres = 6.35;

// `paper` with the default printer's margins on it (its printable area), or
// the usual margins when there is no default printer.
QPageLayout pageForSheets(const QPageSize &paper);
