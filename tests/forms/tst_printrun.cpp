// A print run as the user meets it: the real message boxes, answered by real
// clicks, while the run goes on; Cancel and closing the window while the
// print service does not answer; the card played on screen during a run; a
// queue that goes away part-way. Printing goes to a private CUPS scheduler.
#include "forms/dialogs.h"
#include "support/mainwindowfixture.h"
#include "forms/cardview.h"
#include "forms/playwindow.h"
#include "forms/printprogress.h"
#include "support/privatecups.h"
#include "run/sheetrun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto JobTimeout = 30s;
constexpr int RunTimeoutMs = 60000;

// What a box said, and whether the progress dialog was in sight with it.
struct SeenBox
{
    QString text;
    QString detail;
    bool progressVisible = false;
};

// Answers every message box the way a user does: some time after it shows,
// a mouse click on its OK button.
class BoxClicker : public QObject
{
public:
    explicit BoxClicker(QWidget &window) : m_window(window)
    {
        m_timer.setInterval(int(frmMain::ProgressDelay.count()) + 200);
        connect(&m_timer, &QTimer::timeout, this, &BoxClicker::answer);
        m_timer.start();
    }
    QList<SeenBox> seen;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        auto *progress = m_window.findChild<PrintProgress *>(u"dlgPrintProgress"_s);
        seen.append({box->text(), box->informativeText(), progress && progress->isVisible()});
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
    }

    QWidget &m_window;
    QTimer m_timer;
};

const QByteArray List = MainWindowFixture::numberedList(30);

} // namespace

class tst_PrintRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void everyBoxIsAnsweredByAClick_data();
    void everyBoxIsAnsweredByAClick();
    void cancelWhileTheServiceIsStoppedShowsNoBox();
    void closingDuringARunEndsItWithoutABox();
    void bingoWindowTakesClicksDuringARun();
    void queueDeletedPartWayAccountsForEverySheet();

private:
    // The main window with the real boxes, on a list of 30, `copies` set with the arrows.
    frmMain &openWindow(int copies);
    void setCopies(int copies);
    void clickPrint();
    bool waitForRunEnd();

    PrivateCups cups;
    std::unique_ptr<MainWindowFixture> fixture;
    std::unique_ptr<QtDialogs> dialogs;
    std::unique_ptr<frmMain> window;
};

void tst_PrintRun::initTestCase()
{
    START_PRIVATE_CUPS_OR_SKIP(cups);
}

void tst_PrintRun::init()
{
    window.reset();
    dialogs.reset();
    fixture.reset();
    QVERIFY2(cups.reset(), qPrintable(cups.lastError()));
}

frmMain &tst_PrintRun::openWindow(int copies)
{
    fixture = std::make_unique<MainWindowFixture>();
    fixture->storePath(fixture->listPath());
    fixture->writeList(List);
    dialogs = std::make_unique<QtDialogs>();
    window = std::make_unique<frmMain>(*dialogs);
    dialogs->setParent(window.get());
    window->form_load();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the main window was not exposed");
    setCopies(copies);
    return *window;
}

void tst_PrintRun::setCopies(int copies)
{
    for (int i = 1; i < copies; ++i)
        QTest::keyClick(window->findChild<QWidget *>(u"udNumCopies"_s), Qt::Key_Up);
    QCOMPARE(window->findChild<QLineEdit *>(u"txtNumCopies"_s)->text(), QString::number(copies));
}

void tst_PrintRun::clickPrint()
{
    QTest::mouseClick(window->findChild<QPushButton *>(u"btnPrint"_s), Qt::LeftButton);
}

bool tst_PrintRun::waitForRunEnd()
{
    return QTest::qWaitFor([this] { return !window->printing(); }, RunTimeoutMs);
}

void tst_PrintRun::everyBoxIsAnsweredByAClick_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("copies");
    for (const int copies : {1, 3}) {
        QTest::addRow("no printer, %d", copies) << u"none"_s << copies;
        QTest::addRow("rejecting queue, %d", copies) << u"rejecting"_s << copies;
        QTest::addRow("paused queue, %d", copies) << u"paused"_s << copies;
    }
}

// Each failing copy shows its "Error" box, in sight and answerable, and the
// run goes on with the next copy; a paused queue gets every sheet and says
// so once. Afterwards the window takes typing.
void tst_PrintRun::everyBoxIsAnsweredByAClick()
{
    QFETCH(QString, printer);
    QFETCH(int, copies);
    if (printer == u"none")
        QVERIFY2(cups.startEmpty(), qPrintable(cups.lastError()));
    else if (printer == u"rejecting")
        QVERIFY2(cups.reject(PrivateCups::DefaultQueue, u"Maintenance until noon"_s), qPrintable(cups.lastError()));
    else
        QVERIFY2(cups.pause(PrivateCups::DefaultQueue, u"Out of paper in tray 2"_s), qPrintable(cups.lastError()));

    frmMain &main = openWindow(copies);
    BoxClicker clicker(main);
    clickPrint();
    QVERIFY2(waitForRunEnd(), "the run did not end");

    if (printer == u"paused") {
        QCOMPARE(clicker.seen.size(), 1);
        QCOMPARE(clicker.seen.first().text,
                 u"The printer %1 is paused. The sheets wait in its queue until it is resumed."_s.arg(
                     PrivateCups::DefaultQueue));
        QCOMPARE(clicker.seen.first().detail, u"Out of paper in tray 2"_s);
        QTRY_COMPARE_WITH_TIMEOUT(cups.pendingJobs().size(), copies, 30000);
    } else {
        QCOMPARE(clicker.seen.size(), copies);
        for (const SeenBox &box : std::as_const(clicker.seen)) {
            QCOMPARE(box.text, u"Error"_s);
            QVERIFY2(box.detail.contains(printer == u"none" ? u"No default printer is set up."_s
                                                             : u"Maintenance until noon"_s),
                     qPrintable(box.detail));
        }
        QVERIFY(cups.noJobArrives(1000ms));
    }
    for (const SeenBox &box : std::as_const(clicker.seen))
        QVERIFY2(!box.progressVisible, "the progress dialog was in sight with a box");

    auto *header = main.findChild<QLineEdit *>(u"txtHeader"_s);
    header->setFocus();
    QTest::keyClicks(header, u" again"_s);
    QCOMPARE(header->text(), u"Quibbleton again"_s);
}

// Cancel while the first sheet waits for a stopped service: "Cancelling…"
// until it ends, no box for it, and the window answers again at once.
void tst_PrintRun::cancelWhileTheServiceIsStoppedShowsNoBox()
{
    frmMain &main = openWindow(3);
    sheetSessionOf(main).setPrintServiceTimeout(2s);
    BoxClicker clicker(main);
    QVERIFY(cups.suspendScheduler());
    clickPrint();
    QPointer<PrintProgress> progress;
    QVERIFY(QTest::qWaitFor([&] {
        progress = main.findChild<PrintProgress *>(u"dlgPrintProgress"_s);
        return progress && progress->isVisible();
    }, 5000));
    auto *cancel = progress->findChild<QPushButton *>(u"btnCancelPrint"_s);
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(progress->labelText(), u"Cancelling…"_s);
    QVERIFY(!cancel->isEnabled());
    QVERIFY(main.printing());
    const bool ended = waitForRunEnd();
    QVERIFY(cups.continueScheduler());
    QVERIFY2(ended, "the run did not end");
    QTest::qWait(1000); // a late box would come now
    QCOMPARE(clicker.seen.size(), 0);
    QVERIFY(cups.noJobArrives(1000ms));
    auto *header = main.findChild<QLineEdit *>(u"txtHeader"_s);
    header->setFocus();
    QTest::keyClicks(header, u"!"_s);
    QCOMPARE(header->text(), u"Quibbleton!"_s);
}

// Closing the window while a sheet waits for a stopped service: the window
// goes once the sheet has ended (at most its deadline), without any box, and
// the list's location is stored as on any close.
void tst_PrintRun::closingDuringARunEndsItWithoutABox()
{
    frmMain &main = openWindow(5);
    sheetSessionOf(main).setPrintServiceTimeout(2s);
    BoxClicker clicker(main);
    QVERIFY(cups.suspendScheduler());
    clickPrint();
    QTest::qWait(300);
    QVERIFY(main.printing());
    QSignalSpy ended(&main, &frmMain::printRunEnded);
    main.close();
    const bool closed = QTest::qWaitFor([&] { return !main.isVisible(); }, 10000);
    QVERIFY(cups.continueScheduler());
    QVERIFY2(closed, "the window did not close");
    QCOMPARE(ended.size(), 1);
    QTest::qWait(500);
    QCOMPARE(clicker.seen.size(), 0);
    QCOMPARE(fixture->storedPath(), fixture->listPath());
    QVERIFY(cups.noJobArrives(1000ms));
    // A scheduler stopped part-way can leave its queue stopped: not for the next test.
    QVERIFY(cups.resume(PrivateCups::DefaultQueue));
}

// The card played on screen belongs to the main window but is a window of
// its own: it takes clicks while the main window prints.
void tst_PrintRun::bingoWindowTakesClicksDuringARun()
{
    frmMain &main = openWindow(2);
    BoxClicker clicker(main);
    main.mnuPlay_Click();
    auto *play = main.findChild<PlayWindow *>(u"frmBingo"_s);
    QVERIFY(play);
    QVERIFY(QTest::qWaitForWindowExposed(play));
    CardView *card = play->card();
    QVERIFY(cups.suspendScheduler());
    clickPrint();
    QTest::qWait(int(frmMain::ProgressDelay.count()) + 200); // the progress dialog is up
    QVERIFY(main.printing());
    QVERIFY(!card->isMarked(1));
    QTest::mouseClick(card, Qt::LeftButton, {}, card->squareRect(1).center());
    const bool marked = card->isMarked(1);
    // The main window's own controls drop input meanwhile.
    auto *header = main.findChild<QLineEdit *>(u"txtHeader"_s);
    QTest::keyClicks(header, u"x"_s);
    const QString typed = header->text();
    QVERIFY(cups.continueScheduler());
    QVERIFY(marked);
    QCOMPARE(typed, u"Quibbleton"_s);
    QVERIFY(waitForRunEnd());
}

// The queue goes away after the second sheet of eight: every sheet is
// printed or gets its box.
void tst_PrintRun::queueDeletedPartWayAccountsForEverySheet()
{
    frmMain &main = openWindow(8);
    BoxClicker clicker(main);
    QList<SheetOutcome> outcomes;
    clickPrint();
    auto *run = main.findChild<SheetRun *>();
    QVERIFY(run);
    connect(run, &SheetRun::sheetEnded, this, [&](const SheetOutcome &outcome) {
        outcomes.append(outcome);
        if (outcome.sheet == 2)
            cups.removeQueue(PrivateCups::DefaultQueue);
    });
    QVERIFY2(waitForRunEnd(), "the run did not end");
    QCOMPARE(outcomes.size(), 8);
    int sent = 0;
    for (int sheet = 1; sheet <= 8; ++sheet) {
        const SheetOutcome &outcome = outcomes.at(sheet - 1);
        QCOMPARE(outcome.sheet, sheet);
        QVERIFY(outcome.kind == SheetOutcome::Kind::Sent || outcome.kind == SheetOutcome::Kind::Failed);
        sent += outcome.kind == SheetOutcome::Kind::Sent;
    }
    QVERIFY2(sent >= 2, qPrintable(QString::number(sent)));
    QCOMPARE(clicker.seen.size(), 8 - sent);
    for (const SeenBox &box : std::as_const(clicker.seen))
        QCOMPARE(box.text, u"Error"_s);
}

QTEST_MAIN(tst_PrintRun)
#include "tst_printrun.moc"
