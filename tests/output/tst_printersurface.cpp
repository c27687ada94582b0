// The printer page on a real print system: sheets go to the default queue of
// a private CUPS scheduler, land as Qt's PDF and are read back with pdftotext.
// Also what the program can and cannot learn of a queue that refuses or loses
// its jobs, and how long a sheet takes to reach the printer.
#include "support/printedsheet.h"
#include "support/privatecups.h"
#include "support/outputproblemname.h"
#include "support/testhost.h"

#include "cards/drawsheet.h"
#include "output/printersurface.h"

#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QtTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Long enough for a loaded machine; a job lands in well under a second.
constexpr auto JobTimeout = 30s;
constexpr int JobTimeoutMs = int(std::chrono::milliseconds(JobTimeout).count());
// How long to watch for a job that must not come.
constexpr auto QuietTime = 1000ms;

const QStringList Buzzwords = {
    u"Synergy"_s, u"Leverage"_s, u"Bandwidth"_s, u"Paradigm shift"_s, u"Deep dive"_s,
    u"Circle back"_s, u"Low-hanging fruit"_s, u"Move the needle"_s, u"Touch base"_s,
    u"Take it offline"_s, u"Boil the ocean"_s, u"Core competency"_s, u"Value add"_s,
    u"Drill down"_s, u"Game changer"_s, u"Best practice"_s, u"Holistic"_s, u"Scalable"_s,
    u"Actionable insights"_s, u"Win-win"_s, u"Stakeholder"_s, u"Deliverables"_s,
    u"Pivot"_s, u"Disrupt"_s, u"Ecosystem"_s, u"Onboarding"_s, u"Alignment"_s,
    u"Granular"_s, u"Mission-critical"_s, u"Thought leadership"_s,
};

// A host whose printer is the default printer, opened as the program opens it;
// it notes how Qt set up each page.
class PrinterHost : public TestHost
{
public:
    PrinterHost()
    {
        list.ReplaceAll(Buzzwords);
        header = u"Quarterly Strategy Offsite"_s;
        footer = u"Printed by Quibbleton"_s;
    }

    std::unique_ptr<PrinterPage> openPrinter() override
    {
        auto surface = PrinterSurface::openDefaultPrinter(documentName);
        pages.append(PageGeometry::of(*surface));
        return surface;
    }

    QString documentName = u"Quibbleton cards"_s;
    QList<PageGeometry> pages;
};

QString pageText(const QSizeF &size)
{
    return u"%1 x %2 pt"_s.arg(size.width(), 0, 'f', 1).arg(size.height(), 0, 'f', 1);
}

bool sameSize(const QSizeF &a, const QSizeF &b)
{
    return std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
}

} // namespace

class tst_PrinterSurface : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void oneSheetIsOneJobOfOnePage();
    void documentNameIsTheJobTitle();
    void cardsCentredOnThePrintableArea_data();
    void cardsCentredOnThePrintableArea();
    void noDefaultPrinterIsAnError_data();
    void noDefaultPrinterIsAnError();
    void rejectingQueueIsReported();
    void failingPrinterLosesTheSheetUnnoticed();
    void stoppedQueueHoldsTheSheet();
    void abortedPageIsNotSent();
    void timeToPaper_data();
    void timeToPaper();

private:
    // Prints one sheet as the program does; the PDF that landed, if one did.
    std::optional<QString> printOneSheet(PrinterHost &host);

    PrivateCups cups;
};

void tst_PrinterSurface::initTestCase()
{
    START_PRIVATE_CUPS_OR_SKIP(cups);
    // Before anything is printed: Qt must see this scheduler and nothing else.
    QVERIFY2(cups.qtSeesOtherPrinters().isEmpty(), qPrintable(cups.qtSeesOtherPrinters()));
}

void tst_PrinterSurface::init()
{
    QVERIFY2(cups.reset(), qPrintable(cups.lastError()));
    QVERIFY2(cups.qtSeesOtherPrinters().isEmpty(), qPrintable(cups.qtSeesOtherPrinters()));
}

std::optional<QString> tst_PrinterSurface::printOneSheet(PrinterHost &host)
{
    host.printSheet();
    if (!host.errors.isEmpty()) {
        qWarning().noquote() << "The sheet failed:" << host.errors.join(u'\n');
        return std::nullopt;
    }
    const QStringList jobs = cups.waitForJobs(1, JobTimeout);
    if (jobs.isEmpty())
        return std::nullopt;
    return jobs.first();
}

void tst_PrinterSurface::oneSheetIsOneJobOfOnePage()
{
    PrinterHost host;
    const QList<CardWords> cards = cardsDrawnWith(host.list, host.generator);
    const qsizetype jobsBefore = cups.finishedJobs().size();
    const auto pdf = printOneSheet(host);
    QVERIFY(pdf);
    QCOMPARE(host.pages.size(), 1);

    // Nothing more is coming: CUPS holds no other job and no other file landed.
    QVERIFY2(cups.pendingJobs().isEmpty(), qPrintable(cups.pendingJobs().join(u'\n')));
    QCOMPARE(cups.printedJobs(), QStringList{*pdf});
    QCOMPARE(cups.finishedJobs().size(), jobsBefore + 1);

    QString error;
    const QList<PdfPage> pages = readPdfWords(*pdf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(pages.size(), 1);
    const PageGeometry &geometry = host.pages.first();
    QVERIFY2(sameSize(pages.first().size, geometry.paper),
             qPrintable(pageText(pages.first().size) + u" printed on "_s + pageText(geometry.paper)));

    int filledSquares = 0;
    for (const CardWords &card : cards) {
        for (int position = 1; position <= CardPositions; ++position)
            filledSquares += position != CentrePosition && !card[position].isEmpty();
    }
    QCOMPARE(filledSquares, 4 * 24);
    const QStringList problems = sheetProblems(pages.first(), geometry, {host.header, host.footer, cards, {}});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // As a test of the main window sees it, knowing the list but not the cards.
    QCOMPARE(PageGeometry::ofDefaultPrinter().printable, geometry.printable);
    const QStringList listProblems = sheetProblems(pages.first(), geometry, {host.header, host.footer, {}, Buzzwords});
    QVERIFY2(listProblems.isEmpty(), qPrintable(listProblems.join(u'\n')));
}

void tst_PrinterSurface::documentNameIsTheJobTitle()
{
    PrinterHost host;
    host.documentName = u"Quibbleton \u2013 Monday's cards"_s;
    const auto pdf = printOneSheet(host);
    QVERIFY(pdf);
    // The backend names the file after the job's title at CUPS, in safe characters.
    QVERIFY2(QFileInfo(*pdf).fileName().endsWith(u"-Quibbleton_____Monday_s_cards.pdf"_s), qPrintable(*pdf));
    QCOMPARE(PrivateCups::jobFile(*pdf).title, host.documentName);
}

void tst_PrinterSurface::cardsCentredOnThePrintableArea_data()
{
    QTest::addColumn<PrivateCups::Queue>("queue");
    QTest::addColumn<QString>("paperSetting");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QSizeF>("paperSize");
    QTest::addColumn<QRectF>("printable");

    // The test driver's printable area: 0.5in left, 0.25in right, 0.75in top, 0.25in bottom.
    QTest::newRow("Letter driver") << PrivateCups::Queue::Letter << QString() << u"Letter"_s
                                   << QSizeF(612, 792) << QRectF(36, 54, 612 - 54, 792 - 72);
    QTest::newRow("A4 driver") << PrivateCups::Queue::A4 << QString() << u"A4"_s << QSizeF(595, 842)
                               << QRectF(36, 54, 595 - 54, 842 - 72);
    QTest::newRow("Letter driver set to A4") << PrivateCups::Queue::Letter << u"A4"_s << u"A4"_s
                                             << QSizeF(595, 842) << QRectF(36, 54, 595 - 54, 842 - 72);
    QTest::newRow("A4 driver set to Letter") << PrivateCups::Queue::A4 << u"Letter"_s << u"Letter"_s
                                             << QSizeF(612, 792) << QRectF(36, 54, 612 - 54, 792 - 72);
    // Without a driver CUPS tells Qt no paper, and Qt takes A4 with 10 pt margins.
    QTest::newRow("raw queue") << PrivateCups::Queue::Raw << QString() << u"A4"_s << QSizeF(595, 842)
                               << QRectF(10, 10, 595 - 20, 842 - 20);
}

void tst_PrinterSurface::cardsCentredOnThePrintableArea()
{
    QFETCH(PrivateCups::Queue, queue);
    QFETCH(QString, paperSetting);
    QFETCH(QString, paper);
    QFETCH(QSizeF, paperSize);
    QFETCH(QRectF, printable);

    const QString name = u"PaperTest"_s;
    QVERIFY2(cups.addQueue(name, queue), qPrintable(cups.lastError()));
    if (!paperSetting.isEmpty())
        QVERIFY2(cups.setPaper(name, paperSetting), qPrintable(cups.lastError()));
    QVERIFY2(cups.setDefault(name), qPrintable(cups.lastError()));
    QVERIFY2(cups.qtSeesOtherPrinters().isEmpty(), qPrintable(cups.qtSeesOtherPrinters()));

    const QPageSize reported = QPrinterInfo::defaultPrinter().defaultPageSize();
    QCOMPARE(reported.isValid(), queue != PrivateCups::Queue::Raw);

    PrinterHost host;
    const QList<CardWords> cards = cardsDrawnWith(host.list, host.generator);
    const auto pdf = printOneSheet(host);
    QVERIFY(pdf);
    const PageGeometry &geometry = host.pages.first();
    QCOMPARE(geometry.paperKey, paper);
    QVERIFY2(sameSize(geometry.paper, paperSize), qPrintable(pageText(geometry.paper)));
    // Qt's printable area is the driver's, to the device pixel (1/1200 in here).
    QVERIFY2(std::abs(geometry.printable.left() - printable.left()) < 0.1
                 && std::abs(geometry.printable.top() - printable.top()) < 0.1
                 && std::abs(geometry.printable.width() - printable.width()) < 0.1
                 && std::abs(geometry.printable.height() - printable.height()) < 0.1,
             qPrintable(u"printable area %1, %2 %3"_s.arg(geometry.printable.left())
                            .arg(geometry.printable.top())
                            .arg(pageText(geometry.printable.size()))));
    // The printer is told the paper along with the job.
    QVERIFY2(PrivateCups::jobFile(*pdf).options.split(u' ').contains(u"media="_s + paper),
             qPrintable(PrivateCups::jobFile(*pdf).options));

    QString error;
    const QList<PdfPage> pages = readPdfWords(*pdf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(pages.size(), 1);
    QVERIFY2(sameSize(pages.first().size, paperSize), qPrintable(pageText(pages.first().size)));
    const QStringList problems = sheetProblems(pages.first(), geometry, {host.header, host.footer, cards, {}});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    // The block of cards sits in the middle of the printable area, not of the
    // paper: the space left and right (above and below) differs only by the
    // room the margins keep for the grid lines, 15 twips each, which goes to
    // the right (below).
    const QRectF block = PrintedSheetLayout(geometry).cardBlock();
    const double outlinesAcross = CardsAcross * 6 * 15 / 20.0; // points
    const double outlinesDown = CardsDown * 7 * 15 / 20.0;
    const double left = block.left() - printable.left();
    const double right = printable.right() - block.right();
    const double above = block.top() - printable.top();
    const double below = printable.bottom() - block.bottom();
    QVERIFY2(std::abs(right - left - outlinesAcross) <= 0.1,
             qPrintable(u"%1 pt left, %2 pt right of the cards"_s.arg(left).arg(right)));
    QVERIFY2(std::abs(below - above - outlinesDown) <= 0.1,
             qPrintable(u"%1 pt above, %2 pt below the cards"_s.arg(above).arg(below)));
}

void tst_PrinterSurface::noDefaultPrinterIsAnError_data()
{
    QTest::addColumn<bool>("anyQueue");
    QTest::addColumn<bool>("lpdestKept"); // LPDEST still names the queue taken away
    QTest::addColumn<QString>("expected");
    QTest::newRow("no queue at all") << false << false << u"NoDefaultPrinter"_s;
    QTest::newRow("queues but no default") << true << false << u"NoDefaultPrinter"_s;
    // As lp refuses it: the default named is not there, and the problem names it.
    QTest::newRow("LPDEST names a queue taken away") << true << true << u"DefaultPrinterMissing QuibbletonTest"_s;
}

void tst_PrinterSurface::noDefaultPrinterIsAnError()
{
    QFETCH(bool, anyQueue);
    QFETCH(bool, lpdestKept);
    QFETCH(QString, expected);
    const QStringList jobsBefore = cups.finishedJobs();
    if (!lpdestKept)
        qunsetenv("LPDEST");
    if (anyQueue) {
        QVERIFY2(cups.addQueue(u"NotTheDefault"_s, PrivateCups::Queue::Raw), qPrintable(cups.lastError()));
        QVERIFY2(cups.removeQueue(PrivateCups::DefaultQueue), qPrintable(cups.lastError()));
        QCOMPARE(QPrinterInfo::availablePrinterNames(), QStringList{u"NotTheDefault"_s});
    } else {
        QVERIFY2(cups.startEmpty(), qPrintable(cups.lastError()));
        QCOMPARE(QPrinterInfo::availablePrinterNames(), QStringList());
    }
    QCOMPARE(QPrinterInfo::defaultPrinterName(), QString());

    QString reason;
    try {
        PrinterSurface::openDefaultPrinter(u"Quibbleton cards"_s);
    } catch (const SurfaceError &error) {
        reason = problemName(error.problem());
    }
    QCOMPARE(reason, expected);

    PrinterHost host;
    host.printSheet();
    QCOMPARE(host.errors, QStringList{reason});
    QVERIFY(host.pages.isEmpty());
    QVERIFY(cups.noJobArrives(QuietTime));
    QCOMPARE(cups.pendingJobs(), QStringList());
    if (anyQueue)
        QCOMPARE(cups.finishedJobs(), jobsBefore);
}

// A queue that refuses jobs (cupsreject) looks like any other to Qt:
// QPrinterInfo calls it Idle, and QPainter::end() succeeds while CUPS drops
// the job. The page asks CUPS first, so the sheet fails with the reason.
void tst_PrinterSurface::rejectingQueueIsReported()
{
    QVERIFY2(cups.reject(PrivateCups::DefaultQueue, u"Maintenance until noon"_s), qPrintable(cups.lastError()));
    const QStringList jobsBefore = cups.finishedJobs();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    QCOMPARE(info.printerName(), PrivateCups::DefaultQueue);
    QCOMPARE(info.state(), QPrinter::Idle);

    PrinterHost host;
    host.printSheet();
    // CUPS's own reason comes along.
    QCOMPARE(host.errors,
             QStringList{u"QueueNotAccepting %1 Maintenance until noon"_s.arg(PrivateCups::DefaultQueue)});
    QVERIFY(host.pages.isEmpty());
    QVERIFY(cups.noJobArrives(QuietTime));
    QCOMPARE(cups.pendingJobs(), QStringList());
    QCOMPARE(cups.finishedJobs(), jobsBefore);

    QVERIFY2(cups.accept(PrivateCups::DefaultQueue), qPrintable(cups.lastError()));
    PrinterHost again;
    QVERIFY(printOneSheet(again));
}

// A printer that fails the job after CUPS took it: by then Qt is done with it.
// The queue (error policy abort-job) drops the job and stays Idle; only CUPS
// knows, in the job's status and its error log.
void tst_PrinterSurface::failingPrinterLosesTheSheetUnnoticed()
{
    const QString name = u"Failing"_s;
    QVERIFY2(cups.addQueue(name, PrivateCups::Queue::Failing), qPrintable(cups.lastError()));
    QVERIFY2(cups.setDefault(name), qPrintable(cups.lastError()));

    PrinterHost host;
    host.printSheet();
    QCOMPARE(host.errors, QStringList());

    auto failed = [this] { return cups.finishedJobs(true).join(u'\n').contains(u"on purpose"_s); };
    QTRY_VERIFY2_WITH_TIMEOUT(failed(), qPrintable(cups.finishedJobs(true).join(u'\n') + cups.log()), JobTimeoutMs);
    QVERIFY2(cups.log().contains(u"Job aborted due to backend errors"_s), qPrintable(cups.log()));
    QCOMPARE(cups.printedJobs(), QStringList());
    QCOMPARE(cups.pendingJobs(), QStringList());
    QCOMPARE(QPrinterInfo::defaultPrinter().state(), QPrinter::Idle);
}

// With CUPS's usual error policy a failed job stops the queue. A stopped
// queue still takes jobs and holds them until it is resumed, so the next
// sheet goes to it; the page tells that the queue is stopped, in CUPS's words.
void tst_PrinterSurface::stoppedQueueHoldsTheSheet()
{
    const QString name = u"Failing"_s;
    QVERIFY2(cups.addQueue(name, PrivateCups::Queue::Failing), qPrintable(cups.lastError()));
    QVERIFY2(cups.lpadmin({u"-p"_s, name, u"-o"_s, u"printer-error-policy=stop-printer"_s}),
             qPrintable(cups.lastError()));
    QVERIFY2(cups.setDefault(name), qPrintable(cups.lastError()));
    QCOMPARE(QPrinterInfo::defaultPrinter().state(), QPrinter::Idle);
    QVERIFY(!PrinterSurface::openDefaultPrinter(QString())->queueState().stopped);

    PrinterHost host;
    host.printSheet();
    QCOMPARE(host.errors, QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(QPrinterInfo::defaultPrinter().state(), QPrinter::Error, JobTimeoutMs);
    const QueueState state = PrinterSurface::openDefaultPrinter(QString())->queueState();
    QVERIFY(state.known && state.accepting && state.stopped);

    host.printSheet();
    QCOMPARE(host.errors, QStringList());
    QCOMPARE(host.pages.size(), 2);
    // Both wait in the stopped queue: the failed one and the new one.
    QTRY_COMPARE_WITH_TIMEOUT(cups.pendingJobs().size(), 2, JobTimeoutMs);
    QCOMPARE(cups.printedJobs(), QStringList());
}

// Abort() must keep a half-drawn page from the printer. Qt's CUPS engine
// cannot abort: QPrinter::abort() returns false and leaves the printer
// Active, and the QPainter::end() that follows sends the page.
void tst_PrinterSurface::abortedPageIsNotSent()
{
    auto surface = PrinterSurface::openDefaultPrinter(u"Quibbleton cards"_s);
    surface->Print(u"Half a sheet"_s);
    surface->Abort();
    surface.reset();
    QVERIFY(cups.noJobArrives(QuietTime));
}

void tst_PrinterSurface::timeToPaper_data()
{
    QTest::addColumn<int>("sheets");
    QTest::newRow("1 sheet") << 1;
    QTest::newRow("25 sheets") << 25;
}

// From the first sheet drawn to the last PDF at the printer; reported, and
// held to a bound far above what a working set-up needs.
void tst_PrinterSurface::timeToPaper()
{
    QFETCH(int, sheets);
    PrinterHost host;
    QElapsedTimer timer;
    timer.start();
    for (int sheet = 0; sheet < sheets; ++sheet)
        host.printSheet();
    const qint64 drawn = timer.elapsed();
    const QStringList jobs = cups.waitForJobs(sheets, JobTimeout);
    const qint64 landed = timer.elapsed();
    QCOMPARE(host.errors, QStringList());
    QCOMPARE(jobs.size(), sheets);
    qInfo("%d sheet(s): drawn after %lld ms, the last PDF at the printer after %lld ms (%.0f ms a sheet)",
          sheets, drawn, landed, double(landed) / sheets);
    QVERIFY2(landed < 5000 + 1000 * sheets, "printing is far slower than it should be");
}

QTEST_MAIN(tst_PrinterSurface)
#include "tst_printersurface.moc"
