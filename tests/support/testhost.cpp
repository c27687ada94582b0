/*
 * printSheet draws content() through a PageTarget whose pages come from openPrinter; each
 * RecordingPrinter appends its calls to printedPages when destroyed, and a failed sheet adds its
 * problem's name to errors.
 */
#include "testhost.h"

#include "outputproblemname.h"

TestHost::TestHost() = default;
TestHost::~TestHost() = default;

std::unique_ptr<PrinterPage> TestHost::openPrinter()
{
    // noPrinter makes opening fail as a missing default printer.
    if (noPrinter)
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::NoDefaultPrinter));
    auto page = std::make_unique<RecordingPrinter>(printerWidth, printerHeight, printedPages);
    if (failPrinterAtCall > 0)
        page->failAtCall(failPrinterAtCall);
    return page;
}

void TestHost::printSheet()
{
    PageTarget printer([this] { return openPrinter(); });
    if (const OutputProblem failure = drawSheet(printer, content()))
        errors.append(problemName(failure));
}

void TestHost::fillList(int count)
{
    QStringList entries;
    // Numbers are zero-padded to two digits: 7 gives "w07", while 100 gives "w100".
    for (int i = 1; i <= count; ++i)
        entries.append(QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0')));
    list.ReplaceAll(entries);
}
