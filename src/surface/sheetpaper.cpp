/*
 * Falls back to the locale's paper when the default printer gives no valid size.
 */
#include "surface/sheetpaper.h"

#include "surface/localepaper.h"
#include "surface/printersurface.h"

QPageSize paperForSheets()
{
    const QPageSize printer = PrinterSurface::defaultPrinterPaper();
    return printer.isValid() ? printer : localePaper();
}
