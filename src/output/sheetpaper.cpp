/*
 * Picks the paper and margins a saved sheet uses, asking the default printer first and falling
 * back to the locale's paper and the usual quarter-inch margins when there is no default printer
 * or it cannot take the paper.
 */
#include "output/sheetpaper.h"

#include "output/localepaper.h"
#include "output/printersurface.h"

#include <QPrinterInfo>

QPageSize paperForSheets()
{
    const QPageSize printer = PrinterSurface::defaultPrinterPaper();
    return printer.isValid() ? printer : localePaper();
}

QPageLayout pageForSheets(const QPageSize &paper)
{
    const double usual = UsualPageMarginMillimetres;
    QPageLayout page(paper, QPageLayout::Portrait, QMarginsF(usual, usual, usual, usual), QPageLayout::Millimeter);
    const QPrinterInfo info = PrinterSurface::defaultPrinter();
    if (info.isNull())
        return page;
    QPrinter printer(info, QPrinter::HighResolution);
    // A printer that refuses this paper leaves the page on the usual margins, not those of the
    // paper QPrinter started on.
    if (!printer.isValid() || !PrinterSurface::setPaper(printer, paper))
        return page;
    page.setMargins(printer.pageLayout().margins(QPageLayout::Millimeter));
    return page;
}
