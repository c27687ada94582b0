// The print command clicked through to paper: the real main window, its
// copies arrows, "Preview" and "Generate Hardcopy", printing on the default
// queue of a private CUPS scheduler. Every sheet that reaches the printer is
// read back from its PDF; every sheet that cannot shows the "Error" box.
#include "support/mainwindowfixture.h"
#include "support/printedsheet.h"
#include "support/privatecups.h"

#include "cards/squaretext.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include "forms/printprogress.h"
#include <QTimer>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Long enough for a loaded machine; a job lands in well under a second.
constexpr auto JobTimeout = 30s;
// How long to watch for a job that must not come.
constexpr auto QuietTime = 1000ms;

// Short single words: each fits its square on one line.
const QStringList Buzzwords = {
    u"Synergy"_s,  u"Leverage"_s,  u"Bandwidth"_s, u"Paradigm"_s,  u"Pivot"_s,     u"Disrupt"_s,
    u"Ecosystem"_s, u"Alignment"_s, u"Granular"_s, u"Holistic"_s,  u"Scalable"_s,  u"Agile"_s,
    u"Cloud"_s,    u"Roadmap"_s,   u"Sprint"_s,    u"Silo"_s,      u"Pipeline"_s,  u"Touchbase"_s,
    u"Offline"_s,  u"Deepdive"_s,  u"Upskill"_s,   u"Rightsize"_s, u"Ideate"_s,    u"Incentive"_s,
    u"Impactful"_s, u"Learnings"_s, u"Metrics"_s,  u"Optics"_s,    u"Runway"_s,    u"Takeaway"_s,
};
const QString Header = u"Quibbleton"_s; // what txtHeader starts with
const QString Footer = u"Monday all-hands"_s;

// Each card leaves 15 twips per grid line (6 across, 7 down) on its right and
// below: that much more space right of (below) the block than left of (above) it.
constexpr double OutlinesAcross = CardsAcross * 6 * 15 / 20.0; // points
constexpr double OutlinesDown = CardsDown * 7 * 15 / 20.0;
constexpr double SquarePoints = CellSize / 20.0;

// The shapes the window's pointer takes, in order (Qt announces a change more than once).
class CursorWatch : public QObject
{
public:
    explicit CursorWatch(QWidget &window) : m_window(window) { window.installEventFilter(this); }
    ~CursorWatch() override { m_window.removeEventFilter(this); }
    QList<Qt::CursorShape> shapes;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::CursorChange) {
            const Qt::CursorShape shape = m_window.cursor().shape();
            if (shapes.isEmpty() || shapes.last() != shape)
                shapes.append(shape);
        }
        return false;
    }

private:
    QWidget &m_window;
};

QString rectText(const QRectF &rect)
{
    return u"(%1, %2) %3 x %4 pt"_s.arg(rect.left(), 0, 'f', 1)
        .arg(rect.top(), 0, 'f', 1)
        .arg(rect.width(), 0, 'f', 1)
        .arg(rect.height(), 0, 'f', 1);
}

bool near(const QRectF &a, const QRectF &b, double tolerance)
{
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance
           && std::abs(a.right() - b.right()) <= tolerance && std::abs(a.bottom() - b.bottom()) <= tolerance;
}

// The words of each body square, card by card in drawing order, the FREE square left out.
QList<QStringList> cardsOn(const PdfPage &page, const PrintedSheetLayout &layout)
{
    QList<QStringList> cards;
    for (int card = 0; card < CardsAcross * CardsDown; ++card) {
        QStringList words;
        for (int position = 1; position <= CardPositions; ++position) {
            if (position == CentrePosition)
                continue;
            QStringList inSquare;
            for (const PdfWord &word : page.words) {
                if (layout.square(card, position).contains(word.box.center()))
                    inSquare.append(word.text);
            }
            words.append(inSquare.join(u' '));
        }
        cards.append(words);
    }
    return cards;
}

// The block of squares as the PDF shows it: the list's words sit centred in
// their squares, and every row and column of squares holds some; the row of
// B I N G O tiles is above the first row of words.
QRectF squaresOf(const PdfPage &page)
{
    double left = qInf(), top = qInf(), right = -qInf(), bottom = -qInf();
    for (const PdfWord &word : page.words) {
        if (!Buzzwords.contains(word.text))
            continue;
        const QPointF centre = word.box.center();
        left = std::min(left, centre.x());
        right = std::max(right, centre.x());
        top = std::min(top, centre.y());
        bottom = std::max(bottom, centre.y());
    }
    if (left > right)
        return {};
    const double half = SquarePoints / 2;
    return QRectF(QPointF(left - half, top - half - SquarePoints), QPointF(right + half, bottom + half));
}

} // namespace

class tst_PrintCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void everyCopyIsASheetOfItsOwn_data();
    void everyCopyIsASheetOfItsOwn();
    void unusablePrinterShowsTheErrorBox_data();
    void unusablePrinterShowsTheErrorBox();
    void previewPrintsNothing();
    void commandLinePrintsOneJobASheet();
    void commandLineToAPausedQueue();
    void defaultAsLpFindsIt_data();
    void defaultAsLpFindsIt();
    void longAndForeignTextStaysInItsPlace();
    void sheetFitsSmallPaper_data();
    void sheetFitsSmallPaper();
    void doubleClickPrintsOnce();
    void cancelStopsBeforeTheNextSheet();
    void serviceThatStopsAnsweringFailsTheSheet();
    void serviceThatEndsIsNamed();
    void pausedQueueGetsTheSheets();

private:
    // The window on a list of Buzzwords (or `entries`), the footer typed in,
    // `copies` set with the arrows. Check QTest::currentTestFailed() after it.
    void openWindow(MainWindowFixture &f, int copies, const QStringList &entries = Buzzwords);
    // A sheet on paper smaller than the sheet, read back: see sheetFitsSmallPaper.
    void checkSmallPaperPage(const PdfPage &page, const PageGeometry &geometry, const QRectF &printable);
    // The one page of a printed job, read back.
    PdfPage onlyPage(const QString &pdf);
    void clickPrint(MainWindowFixture &f);
    // The files a sheet could have become instead of a job: PDFs in the
    // window's own folders and the working folder, anything at the printer.
    QStringList possibleSheetFiles(const MainWindowFixture &f) const;

    PrivateCups cups;
};

void tst_PrintCommand::initTestCase()
{
    START_PRIVATE_CUPS_OR_SKIP(cups);
    QVERIFY2(cups.qtSeesOtherPrinters().isEmpty(), qPrintable(cups.qtSeesOtherPrinters()));
}

void tst_PrintCommand::init()
{
    QVERIFY2(cups.reset(), qPrintable(cups.lastError()));
    QVERIFY2(cups.qtSeesOtherPrinters().isEmpty(), qPrintable(cups.qtSeesOtherPrinters()));
}

void tst_PrintCommand::openWindow(MainWindowFixture &f, int copies, const QStringList &entries)
{
    f.storePath(f.listPath());
    f.writeList(entries.join(u"\r\n"_s).toUtf8() + "\r\n");
    frmMain &window = f.start();
    QCOMPARE(listSessionOf(window).list().entries().size(), entries.size());
    QCOMPARE(f.dialogs.messages.size(), 0);
    QTest::keyClicks(f.find<QLineEdit>("txtFooter"), Footer);
    QCOMPARE(f.find<QLineEdit>("txtFooter")->text(), Footer);
    for (int i = 1; i < copies; ++i)
        QTest::keyClick(f.find<QWidget>("udNumCopies"), Qt::Key_Up);
    QCOMPARE(f.find<QLineEdit>("txtNumCopies")->text(), QString::number(copies));
}

void tst_PrintCommand::clickPrint(MainWindowFixture &f)
{
    QTest::mouseClick(f.find<QPushButton>("btnPrint"), Qt::LeftButton);
    // The run goes on while the window handles its events; wait for its end.
    QTRY_VERIFY_WITH_TIMEOUT(!f.window->printing(), 60000);
}

QStringList tst_PrintCommand::possibleSheetFiles(const MainWindowFixture &f) const
{
    QStringList found;
    QDirIterator own(f.dir.path(), {u"*.pdf"_s}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (own.hasNext())
        found.append(own.next());
    for (const QString &name : QDir::current().entryList({u"*.pdf"_s}, QDir::Files | QDir::Hidden))
        found.append(QDir::current().filePath(name));
    const QDir printer(cups.outputFolder());
    for (const QString &name : printer.entryList(QDir::Files | QDir::Hidden))
        found.append(printer.filePath(name));
    found.sort();
    return found;
}

void tst_PrintCommand::everyCopyIsASheetOfItsOwn_data()
{
    QTest::addColumn<PrivateCups::Queue>("queue");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QSizeF>("paperSize");
    QTest::addColumn<QRectF>("printable");

    // Without a driver CUPS tells Qt no paper, and Qt takes A4 with 10 pt margins.
    QTest::newRow("raw queue, 3 copies") << PrivateCups::Queue::Raw << 3 << u"A4"_s << QSizeF(595, 842)
                                         << QRectF(10, 10, 595 - 20, 842 - 20);
    // The test driver's printable area: 0.5in left, 0.25in right, 0.75in top, 0.25in bottom.
    QTest::newRow("Letter driver, 2 copies") << PrivateCups::Queue::Letter << 2 << u"Letter"_s << QSizeF(612, 792)
                                             << QRectF(36, 54, 612 - 54, 792 - 72);
    QTest::newRow("A4 driver, 1 copy") << PrivateCups::Queue::A4 << 1 << u"A4"_s << QSizeF(595, 842)
                                       << QRectF(36, 54, 595 - 54, 842 - 72);
}

void tst_PrintCommand::everyCopyIsASheetOfItsOwn()
{
    QFETCH(PrivateCups::Queue, queue);
    QFETCH(int, copies);
    QFETCH(QString, paper);
    QFETCH(QSizeF, paperSize);
    QFETCH(QRectF, printable);

    if (queue != PrivateCups::Queue::Raw) {
        const QString name = u"PaperTest"_s;
        QVERIFY2(cups.addQueue(name, queue), qPrintable(cups.lastError()));
        QVERIFY2(cups.setDefault(name), qPrintable(cups.lastError()));
        QVERIFY2(cups.qtSeesOtherPrinters().isEmpty(), qPrintable(cups.qtSeesOtherPrinters()));
    }
    // Where the sheet drawing puts things on this printer's page; asking begins no job.
    const PageGeometry geometry = PageGeometry::ofDefaultPrinter();
    QCOMPARE(geometry.paperKey, paper);
    QVERIFY2(near(geometry.printable, printable, 0.1), qPrintable(rectText(geometry.printable)));
    const PrintedSheetLayout layout(geometry);

    MainWindowFixture f;
    openWindow(f, copies);
    if (QTest::currentTestFailed())
        return;
    frmMain &window = *f.window;
    const qsizetype finishedBefore = cups.finishedJobs().size();
    CursorWatch pointer(window);
    clickPrint(f);

    QCOMPARE(f.dialogs.messages.size(), 0);
    QCOMPARE(pointer.shapes, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor}));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!window.preview());

    // One job a copy, and nothing more coming.
    const QStringList jobs = cups.waitForJobs(copies, JobTimeout);
    QCOMPARE(jobs.size(), copies);
    QVERIFY2(cups.pendingJobs().isEmpty(), qPrintable(cups.pendingJobs().join(u'\n')));
    QCOMPARE(cups.printedJobs(), jobs);
    QCOMPARE(cups.finishedJobs().size(), finishedBefore + copies);

    QList<QList<QStringList>> sheets;
    for (int sheet = 1; sheet <= copies; ++sheet) {
        const QString &pdf = jobs.at(sheet - 1);
        const PrivateCups::JobFile job = PrivateCups::jobFile(pdf);
        QCOMPARE(job.title, u"Quibbleton sheet %1 of %2"_s.arg(sheet).arg(copies));
        QVERIFY2(job.options.split(u' ').contains(u"media="_s + paper), qPrintable(job.options));

        QString error;
        const QList<PdfPage> pages = readPdfWords(pdf, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(pages.size(), 1);
        const PdfPage &page = pages.first();
        QVERIFY2(std::abs(page.size.width() - paperSize.width()) <= 1
                     && std::abs(page.size.height() - paperSize.height()) <= 1,
                 qPrintable(u"a page of %1 x %2 pt"_s.arg(page.size.width()).arg(page.size.height())));

        // Header and footer centred in their bands, each square one word of the
        // list centred in it, none twice on a card, nothing anywhere else.
        const QStringList problems = sheetProblems(page, geometry, {Header, Footer, {}, Buzzwords});
        QVERIFY2(problems.isEmpty(), qPrintable(u"sheet %1: "_s.arg(sheet) + problems.join(u'\n')));
        const QList<QStringList> cards = cardsOn(page, layout);
        for (const QStringList &card : cards) {
            QCOMPARE(card.size(), 24);
            QCOMPARE(QSet<QString>(card.cbegin(), card.cend()).size(), 24);
        }
        for (const QList<QStringList> &earlier : std::as_const(sheets))
            QVERIFY2(earlier != cards, qPrintable(u"sheet %1 repeats an earlier one"_s.arg(sheet)));
        sheets.append(cards);

        // The block of squares, as the words show it, sits in the middle of the
        // printable area, the room kept for the grid lines aside.
        const QRectF block = squaresOf(page);
        QVERIFY2(near(block, layout.cardBlock(), 2), qPrintable(rectText(block)));
        const double left = block.left() - printable.left();
        const double right = printable.right() - block.right();
        const double above = block.top() - printable.top();
        const double below = printable.bottom() - block.bottom();
        QVERIFY2(std::abs(right - left - OutlinesAcross) <= 2 && std::abs(below - above - OutlinesDown) <= 2,
                 qPrintable(u"the cards %1 on the printable area %2"_s.arg(rectText(block), rectText(printable))));
    }
}

void tst_PrintCommand::unusablePrinterShowsTheErrorBox_data()
{
    QTest::addColumn<bool>("anyQueue");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no queue at all")
        << false
        << u"No default printer is set up.\nThe sheets can be saved as a PDF file instead: choose \"Save as PDF…\" "
           u"from the menu of \"Generate Hardcopy\" (right-click it), or press Ctrl+Shift+S."_s;
    QTest::newRow("queue not accepting jobs")
        << true << u"The printer %1 is not accepting jobs.\nMaintenance until noon"_s.arg(PrivateCups::DefaultQueue);
}

void tst_PrintCommand::unusablePrinterShowsTheErrorBox()
{
    QFETCH(bool, anyQueue);
    QFETCH(QString, reason);

    if (anyQueue) {
        QVERIFY2(cups.reject(PrivateCups::DefaultQueue, u"Maintenance until noon"_s), qPrintable(cups.lastError()));
    } else {
        QVERIFY2(cups.startEmpty(), qPrintable(cups.lastError()));
        QCOMPARE(QPrinterInfo::availablePrinterNames(), QStringList());
    }
    const QStringList finishedBefore = cups.finishedJobs();

    MainWindowFixture f;
    openWindow(f, 1);
    if (QTest::currentTestFailed())
        return;
    frmMain &window = *f.window;
    const QStringList filesBefore = possibleSheetFiles(f);
    QList<Qt::CursorShape> pointerWhileShown;
    f.dialogs.onMessage = [&](const MessageRequest &) { pointerWhileShown.append(window.cursor().shape()); };
    QElapsedTimer clicked;
    clicked.start();
    clickPrint(f);
    QVERIFY2(clicked.elapsed() < 5000, qPrintable(u"the click took %1 ms"_s.arg(clicked.elapsed())));

    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &box = f.dialogs.messages.first();
    QCOMPARE(box.title, u"Quibbleton"_s);
    QCOMPARE(box.text, u"Error"_s);
    QCOMPARE(box.detail, reason);
    QCOMPARE(box.icon, MessageRequest::Icon::Critical);
    QCOMPARE(box.buttons, MessageRequest::Buttons::Ok);
    QCOMPARE(pointerWhileShown, QList<Qt::CursorShape>{Qt::WaitCursor});
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);

    QVERIFY(cups.noJobArrives(QuietTime) && cups.pendingJobs().isEmpty());
    QCOMPARE(cups.finishedJobs(), finishedBefore);
    QCOMPARE(possibleSheetFiles(f), filesBefore);

    // Once the printer is back, the same window prints.
    if (anyQueue)
        QVERIFY2(cups.accept(PrivateCups::DefaultQueue), qPrintable(cups.lastError()));
    else
        QVERIFY2(cups.start(), qPrintable(cups.lastError()));
    clickPrint(f);
    QCOMPARE(f.dialogs.messages.size(), 1);
    const QStringList jobs = cups.waitForJobs(1, JobTimeout);
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(PrivateCups::jobFile(jobs.first()).title, u"Quibbleton sheet 1 of 1"_s);
    QVERIFY2(cups.pendingJobs().isEmpty(), qPrintable(cups.pendingJobs().join(u'\n')));
    QCOMPARE(cups.printedJobs(), jobs);
}

void tst_PrintCommand::previewPrintsNothing()
{
    MainWindowFixture f;
    openWindow(f, 5);
    if (QTest::currentTestFailed())
        return;
    frmMain &window = *f.window;
    auto *preview = f.find<QCheckBox>("chkPreview");
    QTest::mouseClick(preview, Qt::LeftButton);
    QVERIFY(preview->isChecked());
    const QStringList filesBefore = possibleSheetFiles(f);
    clickPrint(f);

    QVERIFY(window.preview());
    QVERIFY(window.preview()->isVisible());
    QCOMPARE(f.dialogs.messages.size(), 0);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(cups.noJobArrives(QuietTime) && cups.pendingJobs().isEmpty());
    QCOMPARE(possibleSheetFiles(f), filesBefore);
}

// quibbleton --print: the same jobs as the window's, with no window and no display.
void tst_PrintCommand::commandLinePrintsOneJobASheet()
{
    MainWindowFixture f; // its folder holds the list
    f.writeList(Buzzwords.join(u"\r\n"_s).toUtf8());
    const PageGeometry geometry = PageGeometry::ofDefaultPrinter();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_s);
    env.remove(u"QT_QPA_PLATFORM"_s);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUIBBLETON_EXECUTABLE),
                  {u"--print"_s, u"--copies"_s, u"2"_s, u"--list"_s, f.listPath(), u"--footer"_s, Footer});
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());

    const QStringList jobs = cups.waitForJobs(2, JobTimeout);
    QCOMPARE(jobs.size(), 2);
    QVERIFY2(cups.pendingJobs().isEmpty(), qPrintable(cups.pendingJobs().join(u'\n')));
    for (int sheet = 1; sheet <= 2; ++sheet) {
        QCOMPARE(PrivateCups::jobFile(jobs.at(sheet - 1)).title, u"Quibbleton sheet %1 of 2"_s.arg(sheet));
        const QList<PdfPage> pages = readPdfWords(jobs.at(sheet - 1));
        QCOMPARE(pages.size(), 1);
        const QStringList problems = sheetProblems(pages.first(), geometry, {Header, Footer, {}, Buzzwords});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
}

void tst_PrintCommand::defaultAsLpFindsIt_data()
{
    QTest::addColumn<QStringList>("environment"); // "NAME=value", or "-NAME" to take it away
    QTest::addColumn<QByteArray>("lpoptions");    // the user's ~/.cups/lpoptions
    QTest::addColumn<QSizeF>("pageSize");         // points; empty: no job
    QTest::addColumn<QStringList>("options");     // with the job
    QTest::addColumn<QString>("missing");         // named in the refusal

    // "Sizes" has a driver whose own paper is Letter; the scheduler's default is raw (Qt takes A4).
    QTest::newRow("LPDEST with its options") << QStringList{u"LPDEST=Sizes"_s, u"-PRINTER"_s}
                                             << QByteArray("Dest Sizes PageSize=A5 print-quality=5 quibbleton-note=yes\n")
                                             << QSizeF(420, 595)
                                             << QStringList{u"media=A5"_s, u"print-quality=5"_s, u"quibbleton-note=yes"_s}
                                             << QString();
    QTest::newRow("lpoptions' Default") << QStringList{u"-LPDEST"_s, u"-PRINTER"_s} << QByteArray("Default Sizes\n")
                                        << QSizeF(612, 792) << QStringList{u"media=Letter"_s} << QString();
    QTest::newRow("PRINTER over the server's default") << QStringList{u"-LPDEST"_s, u"PRINTER=Sizes"_s} << QByteArray()
                                                       << QSizeF(612, 792) << QStringList{u"media=Letter"_s} << QString();
    QTest::newRow("LPDEST names no printer") << QStringList{u"LPDEST=Gone"_s, u"-PRINTER"_s} << QByteArray()
                                             << QSizeF() << QStringList() << u"Gone"_s;
    QTest::newRow("lpoptions names no printer") << QStringList{u"-LPDEST"_s, u"-PRINTER"_s}
                                                << QByteArray("Default Vanished\n") << QSizeF() << QStringList()
                                                << u"Vanished"_s;
}

// quibbleton --print goes to the printer lp and lpstat -d find, on the paper
// its options name, with its other options; a default named that the print
// service does not have is named. The window opens its printer the same way.
void tst_PrintCommand::defaultAsLpFindsIt()
{
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, lpoptions);
    QFETCH(QSizeF, pageSize);
    QFETCH(QStringList, options);
    QFETCH(QString, missing);
    QVERIFY2(cups.addQueue(u"Sizes"_s, PrivateCups::Queue::Letter), qPrintable(cups.lastError()));

    MainWindowFixture f; // its folder holds the list and the home folder
    f.writeList(Buzzwords.join(u"\r\n"_s).toUtf8());
    const QString home = f.dir.filePath(u"home"_s);
    QVERIFY(QDir().mkpath(home + u"/.cups"_s));
    if (!lpoptions.isEmpty()) {
        QFile file(home + u"/.cups/lpoptions"_s);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
        file.write(lpoptions);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_s);
    env.remove(u"QT_QPA_PLATFORM"_s);
    env.insert(u"HOME"_s, home);
    for (const QString &setting : environment) {
        if (setting.startsWith(u'-'))
            env.remove(setting.mid(1));
        else
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    }
    // What lp itself makes of this set-up, for the failure message.
    QProcess lpstat;
    lpstat.setProcessEnvironment(env);
    lpstat.start(u"lpstat"_s, {u"-d"_s});
    lpstat.waitForFinished(30000);
    const QString lpSays = QString::fromLocal8Bit(lpstat.readAllStandardOutput() + lpstat.readAllStandardError()).trimmed();

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUIBBLETON_EXECUTABLE), {u"--print"_s, u"--list"_s, f.listPath()});
    QVERIFY(program.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    if (!missing.isEmpty()) {
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(err.contains(u"The default printer %1 does not exist."_s.arg(missing)), qPrintable(err));
        QVERIFY(cups.noJobArrives(QuietTime));
        return;
    }
    QVERIFY2(program.exitCode() == 0, qPrintable(err + u"\nlpstat -d: "_s + lpSays));
    const QStringList jobs = cups.waitForJobs(1, JobTimeout);
    QCOMPARE(jobs.size(), 1);
    const QStringList sent = PrivateCups::jobFile(jobs.first()).options.split(u' ');
    for (const QString &option : options)
        QVERIFY2(sent.contains(option), qPrintable(option + u" is not in "_s + sent.join(u' ')));
    const QList<PdfPage> pages = readPdfWords(jobs.first());
    QCOMPARE(pages.size(), 1);
    QVERIFY2(std::abs(pages.first().size.width() - pageSize.width()) < 1
                 && std::abs(pages.first().size.height() - pageSize.height()) < 1,
             qPrintable(u"%1 x %2 pt; lpstat -d: %3"_s.arg(pages.first().size.width()).arg(pages.first().size.height())
                            .arg(lpSays)));
}

// quibbleton --print to a paused queue: every sheet waits in the queue, one
// line on standard error says so in CUPS's words too, and that is no failure.
void tst_PrintCommand::commandLineToAPausedQueue()
{
    const QString reason = u"Out of paper in tray 2"_s;
    QVERIFY2(cups.pause(PrivateCups::DefaultQueue, reason), qPrintable(cups.lastError()));
    MainWindowFixture f; // its folder holds the list
    f.writeList(Buzzwords.join(u"\r\n"_s).toUtf8());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_s);
    env.remove(u"QT_QPA_PLATFORM"_s);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUIBBLETON_EXECUTABLE), {u"--print"_s, u"--copies"_s, u"3"_s, u"--list"_s, f.listPath()});
    QVERIFY(program.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(err));
    QCOMPARE(err, u"quibbleton: the printer %1 is paused; the sheets wait in its queue until it is resumed (%2)\n"_s.arg(
                      PrivateCups::DefaultQueue, reason));
    QTRY_COMPARE_WITH_TIMEOUT(cups.pendingJobs().size(), 3, 30000);
    QCOMPARE(cups.printedJobs(), QStringList());

    QVERIFY2(cups.resume(PrivateCups::DefaultQueue), qPrintable(cups.lastError()));
    QCOMPARE(cups.waitForJobs(3, JobTimeout).size(), 3);
}

// How often `phrase` is on the page. A phrase broken over lines comes back
// as pieces one under the other, and the reader may list a neighbouring
// square's words between them: the pieces are joined by where they lie.
static int timesOnPage(const PdfPage &page, const QString &phrase)
{
    int found = 0;
    for (const PdfWord &start : page.words) {
        if (start.text.isEmpty() || !phrase.startsWith(start.text))
            continue;
        QString joined = start.text;
        QRectF last = start.box;
        while (joined.size() < phrase.size()) {
            const PdfWord *next = nullptr;
            for (const PdfWord &word : page.words) {
                const bool below = word.box.top() > last.top() + 1 && word.box.top() < last.bottom() + last.height()
                                   && std::abs(word.box.center().x() - last.center().x()) < 40;
                const bool beside = std::abs(word.box.top() - last.top()) < 1 && std::abs(word.box.left() - last.right()) < 3;
                if ((below || beside) && !word.text.isEmpty() && phrase.mid(joined.size()).startsWith(word.text)) {
                    next = &word;
                    break;
                }
            }
            if (!next)
                break;
            joined += next->text;
            last = next->box;
        }
        if (joined == phrase)
            ++found;
    }
    return found;
}

PdfPage tst_PrintCommand::onlyPage(const QString &pdf)
{
    QString error;
    const QList<PdfPage> pages = readPdfWords(pdf, &error);
    if (!error.isEmpty() || pages.size() != 1) {
        qWarning().noquote() << "cannot read" << pdf << error << pages.size() << "pages";
        return {};
    }
    return pages.first();
}

// Phrases too long for a square, a tab, other scripts and emoji, with a
// header and footer wider than the page: every word read back from the PDF
// lies inside the printable area and over no other word, and the other
// scripts come back as text.
void tst_PrintCommand::longAndForeignTextStaysInItsPlace()
{
    const QString cjk = u"協同效應を最大化"_s;
    const QString thai = u"ประชุมทุกวัน"_s;
    const QString hangul = u"시너지"_s;
    QStringList entries = {
        QStringList(300, u"synergy"_s).join(u' '),                         // 2,100 characters
        u"Let us circle back and take this offline after the all-hands"_s, // 60 characters, six lines at 8 pt
        u"Circle\tback"_s,
        cjk, thai, hangul, u"सहयोग बैठक"_s,
        u"Ship it \U0001F680"_s, u"Family \U0001F468\u200D\U0001F469\u200D\U0001F467 time"_s, u"Melting \U0001FAE0 face"_s,
    };
    for (int i = int(entries.size()); i < 24; ++i)
        entries.append(Buzzwords.at(i));
    MainWindowFixture f;
    openWindow(f, 1, entries);
    if (QTest::currentTestFailed())
        return;
    const QString longLine = QStringList(40, u"Quarterly"_s).join(u' ');
    f.find<QLineEdit>("txtHeader")->setText(longLine);
    f.find<QLineEdit>("txtFooter")->setText(longLine);
    const PageGeometry geometry = PageGeometry::ofDefaultPrinter();
    clickPrint(f);
    QCOMPARE(f.dialogs.messages.size(), 0);
    const QStringList jobs = cups.waitForJobs(1, JobTimeout);
    QCOMPARE(jobs.size(), 1);
    const PdfPage page = onlyPage(jobs.first());
    QVERIFY(!page.words.isEmpty());

    const QStringList outside = wordsOutside(page, geometry.printable);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u'\n')));
    const QStringList overlaps = overlappingWords(page);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(u'\n')));

    // Each of the 24 entries is on every card: the other scripts are there as text.
    QString text;
    for (const PdfWord &word : page.words)
        text += word.text;
    for (const QString &phrase : {cjk, thai, hangul})
        QCOMPARE(timesOnPage(page, phrase), 4);
    QVERIFY2(text.contains(u"Circleback"_s), "the tab's phrase is in one square");
    // The header and footer end in an ellipsis, not beyond the page.
    QVERIFY(text.count(QChar(u'\u2026')) >= 2);
}

void tst_PrintCommand::sheetFitsSmallPaper_data()
{
    QTest::addColumn<PrivateCups::Queue>("queue");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QRectF>("printable");
    QTest::newRow("A5") << PrivateCups::Queue::A5 << u"A5"_s << QRectF(36, 54, 420 - 54, 595 - 72);
    QTest::newRow("Letter with wide margins") << PrivateCups::Queue::Wide << u"Letter"_s
                                              << QRectF(108, 72, 612 - 216, 792 - 144);
    // A label is wider than high: the sheet fills the label's height.
    QTest::newRow("2.25 x 1.25in label") << PrivateCups::Queue::Label << u"Label"_s << QRectF(9, 9, 144, 72);
}

// Paper whose printable area is smaller than the sheet gets the whole sheet,
// smaller: every word inside the printable area, none over another, the
// header above the cards and the footer below them. A PDF file saved from
// the window or by the command line has the same paper and margins and
// holds the sheet laid out alike.
void tst_PrintCommand::sheetFitsSmallPaper()
{
    QFETCH(PrivateCups::Queue, queue);
    QFETCH(QString, paper);
    QFETCH(QRectF, printable);
    const QString name = u"SmallPaper"_s;
    QVERIFY2(cups.addQueue(name, queue), qPrintable(cups.lastError()));
    QVERIFY2(cups.setDefault(name), qPrintable(cups.lastError()));
    const PageGeometry geometry = PageGeometry::ofDefaultPrinter();
    QCOMPARE(geometry.paperKey, paper);
    QVERIFY2(near(geometry.printable, printable, 0.1), qPrintable(rectText(geometry.printable)));

    MainWindowFixture f;
    openWindow(f, 1);
    if (QTest::currentTestFailed())
        return;
    clickPrint(f);
    QCOMPARE(f.dialogs.messages.size(), 0);
    const QStringList jobs = cups.waitForJobs(1, JobTimeout);
    QCOMPARE(jobs.size(), 1);
    const QString saved = f.dir.filePath(u"saved.pdf"_s);
    f.dialogs.saveFiles = {saved};
    f.window->findChild<QAction *>(u"actSavePdf"_s)->trigger();
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.dialogs.messages.size(), 0);
    const QString written = f.dir.filePath(u"written.pdf"_s);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"DISPLAY"_s);
    env.remove(u"QT_QPA_PLATFORM"_s);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUIBBLETON_EXECUTABLE), {u"--pdf"_s, written, u"--list"_s, f.listPath(),
                                                          u"--header"_s, Header, u"--footer"_s, Footer});
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());

    for (const QString &file : {jobs.first(), saved, written})
        checkSmallPaperPage(onlyPage(file), geometry, printable);
}

void tst_PrintCommand::checkSmallPaperPage(const PdfPage &page, const PageGeometry &geometry, const QRectF &printable)
{
    QVERIFY2(std::abs(page.size.width() - geometry.paper.width()) < 1
                 && std::abs(page.size.height() - geometry.paper.height()) < 1,
             qPrintable(u"%1 x %2 pt"_s.arg(page.size.width()).arg(page.size.height())));
    const QStringList outside = wordsOutside(page, geometry.printable);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u'\n')));
    const QStringList overlaps = overlappingWords(page);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(u'\n')));

    QList<PdfWord> listWords;
    double top = qInf(), bottom = -qInf();
    std::optional<PdfWord> header, footer;
    for (const PdfWord &word : page.words) {
        if (Buzzwords.contains(word.text)) {
            listWords.append(word);
            top = std::min(top, word.box.top());
            bottom = std::max(bottom, word.box.bottom());
        } else if (word.text == Header) {
            header = word;
        } else if (word.text == u"all-hands"_s) {
            footer = word;
        }
    }
    QCOMPARE(listWords.size(), 4 * 24);
    QVERIFY(header && footer);
    QVERIFY2(header->box.bottom() < top && footer->box.top() > bottom, "header above, footer below the cards");
    // The card block is centred across the printable area (but for the room
    // kept right of it for the grid lines, 4.5 pt before scaling).
    double left = qInf(), right = -qInf();
    for (const PdfWord &word : listWords) {
        left = std::min(left, word.box.center().x());
        right = std::max(right, word.box.center().x());
    }
    QVERIFY2(std::abs((left + right) / 2 - printable.center().x()) < 5,
             qPrintable(u"squares from %1 to %2 pt"_s.arg(left).arg(right)));
    // The sheet is as large as the printable area allows: from the header to
    // the footer it fills the height, or the cards fill the width.
    const double heightFilled = (footer->box.bottom() - header->box.top()) / printable.height();
    const double widthFilled = (right - left) / printable.width();
    QVERIFY2(std::max(heightFilled, widthFilled) > 0.75,
             qPrintable(u"%1 of the height and %2 of the width used"_s.arg(heightFilled).arg(widthFilled)));
}

// A second click that comes while the first one's run goes on is dropped:
// one click, one run.
void tst_PrintCommand::doubleClickPrintsOnce()
{
    MainWindowFixture f;
    openWindow(f, 3);
    if (QTest::currentTestFailed())
        return;
    auto *button = f.find<QPushButton>("btnPrint");
    const QPoint centre = button->rect().center();
    const QPoint global = button->mapToGlobal(centre);
    // The second click of a double click, queued behind the first.
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
    clickPrint(f);
    QCoreApplication::processEvents();
    QCOMPARE(f.dialogs.messages.size(), 0);
    QCOMPARE(cups.waitForJobs(3, JobTimeout).size(), 3);
    QTest::qWait(int(QuietTime.count()));
    QCOMPARE(cups.printedJobs().size(), 3);
    QCOMPARE(cups.pendingJobs(), QStringList());
}

// A run of 25 whose first sheet waits for a print service that does not
// answer: the window goes on handling events, the progress dialog shows
// the sheet under way, and Cancel is final: the dialog says "Cancelling…"
// until that sheet has ended, the sheet not yet handed to the service is
// dropped without a box, and no other follows.
void tst_PrintCommand::cancelStopsBeforeTheNextSheet()
{
    MainWindowFixture f;
    openWindow(f, 25);
    if (QTest::currentTestFailed())
        return;
    frmMain &window = *f.window;
    QString shownLabel;
    QString labelAfterCancel;
    bool wasModal = true;
    bool cancelEnabledAfter = true;
    bool cancelled = false;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        // Runs only while the window's thread handles events.
        auto *progress = window.findChild<PrintProgress *>(u"dlgPrintProgress"_s);
        if (cancelled || !progress || !progress->isVisible())
            return;
        cancelled = true;
        shownLabel = progress->labelText();
        wasModal = progress->isModal() || progress->windowModality() != Qt::NonModal;
        auto *cancel = progress->findChild<QPushButton *>(u"btnCancelPrint"_s);
        if (cancel)
            QTest::mouseClick(cancel, Qt::LeftButton);
        // Until the sheet in flight has ended, the dialog says so and cannot be cancelled twice.
        labelAfterCancel = progress->labelText();
        cancelEnabledAfter = !cancel || cancel->isEnabled() || !progress->isVisible();
        cups.continueScheduler();
    });
    QVERIFY(cups.suspendScheduler());
    watch.start();
    clickPrint(f);
    watch.stop();
    if (!cancelled)
        cups.continueScheduler();
    QVERIFY2(cancelled, "no progress dialog showed");
    QVERIFY2(!wasModal, "the progress dialog blocks the program's other windows");
    QCOMPARE(shownLabel, u"Printing sheet 1 of 25"_s);
    QCOMPARE(labelAfterCancel, u"Cancelling…"_s);
    QVERIFY(!cancelEnabledAfter);
    QCOMPARE(f.dialogs.messages.size(), 0);
    QVERIFY(cups.noJobArrives(QuietTime));
    QCOMPARE(cups.pendingJobs(), QStringList());
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    // The window takes typing again.
    auto *header = f.find<QLineEdit>("txtHeader");
    QVERIFY(header->isEnabled());
    header->setFocus();
    QTest::keyClicks(header, u" again"_s);
    QCOMPARE(header->text(), Header + u" again"_s);
    auto *progress = window.findChild<PrintProgress *>(u"dlgPrintProgress"_s);
    QVERIFY(!progress || !progress->isVisible());
}

// A service that does not answer within the time-out fails the sheet with
// that reason, and the window answers all the while.
void tst_PrintCommand::serviceThatStopsAnsweringFailsTheSheet()
{
    MainWindowFixture f;
    openWindow(f, 1);
    if (QTest::currentTestFailed())
        return;
    frmMain &window = *f.window;
    sheetSessionOf(window).setPrintServiceTimeout(2s);
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
    tick.start(50);
    QVERIFY(cups.suspendScheduler());
    clickPrint(f);
    tick.stop();
    QVERIFY(cups.continueScheduler());
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages.first().text, u"Error"_s);
    QCOMPARE(f.dialogs.messages.first().detail, u"The print service is not answering."_s);
    QVERIFY2(ticks >= 10, qPrintable(u"the window's events were handled %1 times in 2 s"_s.arg(ticks)));
    // The sheet given up on never prints, even once the service answers again.
    QVERIFY(cups.noJobArrives(QuietTime));
    QCOMPARE(cups.pendingJobs(), QStringList());
}

void tst_PrintCommand::serviceThatEndsIsNamed()
{
    MainWindowFixture f;
    openWindow(f, 2);
    if (QTest::currentTestFailed())
        return;
    cups.stop();
    clickPrint(f);
    QCOMPARE(f.dialogs.messages.size(), 2);
    for (const MessageRequest &box : std::as_const(f.dialogs.messages)) {
        QCOMPARE(box.text, u"Error"_s);
        QVERIFY2(box.detail.startsWith(u"The print service is not running.\n"_s), qPrintable(box.detail));
    }
}

// A paused queue takes the sheets and holds them; the user hears once a run
// that they wait there, in CUPS's words too, and no "Error".
void tst_PrintCommand::pausedQueueGetsTheSheets()
{
    const QString reason = u"Out of paper in tray 2"_s;
    QVERIFY2(cups.pause(PrivateCups::DefaultQueue, reason), qPrintable(cups.lastError()));
    MainWindowFixture f;
    openWindow(f, 3);
    if (QTest::currentTestFailed())
        return;
    clickPrint(f);
    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &box = f.dialogs.messages.first();
    QCOMPARE(box.title, u"Quibbleton"_s);
    QCOMPARE(box.icon, MessageRequest::Icon::Information);
    QCOMPARE(box.text, u"The printer %1 is paused. The sheets wait in its queue until it is resumed."_s.arg(
                           PrivateCups::DefaultQueue));
    QCOMPARE(box.detail, reason);
    QTRY_COMPARE_WITH_TIMEOUT(cups.pendingJobs().size(), 3, 30000);
    QCOMPARE(cups.printedJobs(), QStringList());

    QVERIFY2(cups.resume(PrivateCups::DefaultQueue), qPrintable(cups.lastError()));
    QCOMPARE(cups.waitForJobs(3, JobTimeout).size(), 3);
}

QTEST_MAIN(tst_PrintCommand)
#include "tst_printcommand.moc"
