#include "testhost.h"

TestHost::TestHost() = default;
TestHost::~TestHost() = default;

std::unique_ptr<PrinterPage> TestHost::openPrinter()
{
    if (noPrinter)
        throw SurfaceError(QStringLiteral("No default printer is set up."));
    auto page = std::make_unique<RecordingPrinter>(printerWidth, printerHeight, printedPages);
    if (failPrinterAtCall > 0)
        page->failAtCall(failPrinterAtCall);
    return page;
}

void TestHost::printSheet()
{
    PageTarget printer([this] { return openPrinter(); });
    if (const QString failure = drawSheet(printer, content()); !failure.isEmpty())
        errors.append(failure);
}

void TestHost::fillList(int count)
{
    QStringList entries;
    for (int i = 1; i <= count; ++i)
        entries.append(QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0')));
    list.ReplaceAll(entries);
}
