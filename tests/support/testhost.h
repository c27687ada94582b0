#pragma once
// What a sheet is drawn from in tests: a list, header and footer texts, a
// seeded generator and fixed screen metrics; and a recording printer whose
// pages, one a sheet, are kept with the errors the sheets came back with.

#include "cards/pagetarget.h"
#include "cards/drawsheet.h"
#include "list/buzzwordlist.h"
#include "recordingsurface.h"
#include "surface/screenmetrics.h"

#include <QStringList>

class TestHost
{
public:
    TestHost();
    virtual ~TestHost();

    SheetContent content() const { return {header, footer, list.entries(), generator, dealer}; }
    // The page for the next sheet: a recording printer page unless overridden.
    virtual std::unique_ptr<PrinterPage> openPrinter();
    // One sheet on the printer, its error (if any) added to `errors`.
    void printSheet();

    // Entries "w01", "w02", ...
    void fillList(int count);

    QString header = QStringLiteral("Quibbleton");
    QString footer;
    BuzzwordList list{QLocale(QLocale::English)};
    ScreenMetrics screenMetrics{15, 15, 1920 * 15, 1080 * 15};
    mutable CardRandom generator{20261212};
    CardDealer dealer; // none: cards filled from the list

    // The calls of every printer page, once the sheet let it go.
    QList<QList<RecordedCall>> printedPages;
    double printerWidth = 11520, printerHeight = 15120;
    bool noPrinter = false;
    int failPrinterAtCall = 0; // 0: never
    QStringList errors;
};
