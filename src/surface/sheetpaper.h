#pragma once
// The paper sheets are saved on when nobody names one: the default printer's,
// so a saved file prints as the printer would have printed it; without a
// default printer, the locale's.

#include <QPageSize>

QPageSize paperForSheets();
