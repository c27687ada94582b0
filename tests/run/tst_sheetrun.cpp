// A run of sheets as its listeners hear it, the destination's steps
// returning, failing or blocking on cue (ScriptedDestination): each sheet's
// outcome, a step past the print service's deadline, cancel in the middle of
// a step, a run held between sheets, and a step left behind that ends after
// its run is gone. Never more than one blocking step of a run at once.
#include "run/scripteddestination.h"
#include "run/sheetrun.h"
#include "support/outputproblemname.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Long enough that a step that returns at once never misses it, even in the sanitizer build.
constexpr auto Deadline = 1500ms;
constexpr int RunTimeoutMs = 30000;

QString failureName(SheetOutcome::Failure failure)
{
    switch (failure) {
    case SheetOutcome::Failure::None: return u"None"_s;
    case SheetOutcome::Failure::NoPrinter: return u"NoPrinter"_s;
    case SheetOutcome::Failure::QueueRefuses: return u"QueueRefuses"_s;
    case SheetOutcome::Failure::NotAnswering: return u"NotAnswering"_s;
    case SheetOutcome::Failure::SheetFailed: return u"SheetFailed"_s;
    case SheetOutcome::Failure::NotSaved: return u"NotSaved"_s;
    }
    return {};
}

// "2 sent", "1 failed NoPrinter: NoDefaultPrinter".
QString shown(const SheetOutcome &outcome)
{
    const QString sheet = QString::number(outcome.sheet);
    switch (outcome.kind) {
    case SheetOutcome::Kind::Sent: return sheet + u" sent"_s;
    case SheetOutcome::Kind::Waiting: return sheet + u" waiting"_s;
    case SheetOutcome::Kind::Cancelled: return sheet + u" cancelled"_s;
    case SheetOutcome::Kind::Failed: break;
    }
    return u"%1 failed %2: %3"_s.arg(sheet, failureName(outcome.failure), problemName(outcome.problem));
}

QString notAnswering(int sheet)
{
    return u"%1 failed NotAnswering: NotAnswering"_s.arg(sheet);
}

} // namespace

class tst_SheetRun : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sheetsEndAsTheirStepsDo_data();
    void sheetsEndAsTheirStepsDo();
    void cancelDuringAStep_data();
    void cancelDuringAStep();
    void heldRunWaitsForTheAnswer_data();
    void heldRunWaitsForTheAnswer();
    void stepLeftBehindEndsAfterTheRunIsGone_data();
    void stepLeftBehindEndsAfterTheRunIsGone();

private:
    // A run of `sheets` to a ScriptedDestination with these cues, its outcomes and ends recorded.
    void makeRun(int sheets, const QStringList &cues, bool failureEndsRun = false);
    // Lets every blocked step go and waits until all have returned; a late
    // step's end must then have come to nothing.
    void answerEverything();

    QStringList phrases;
    CardRandom random;
    const SheetContent content{u"header"_s, u"footer"_s, phrases, random};

    std::shared_ptr<StepLog> log;
    std::unique_ptr<SheetRun> run;
    QStringList outcomes;
    int finished = 0;
};

void tst_SheetRun::init()
{
    log = std::make_shared<StepLog>();
    outcomes.clear();
    finished = 0;
}

void tst_SheetRun::cleanup()
{
    run.reset();
    log->release();
    // Every step has let go of what it held, on its own thread.
    QTRY_COMPARE_WITH_TIMEOUT(log.use_count(), 1, RunTimeoutMs);
    // Never two blocking steps of a run at once, whatever the row did.
    QCOMPARE_LE(log->mostAtOnce(), 1);
}

void tst_SheetRun::makeRun(int sheets, const QStringList &cues, bool failureEndsRun)
{
    run = std::make_unique<SheetRun>(std::make_unique<ScriptedDestination>(cues, failureEndsRun, log), sheets, content);
    run->setDeadline(Deadline);
    connect(run.get(), &SheetRun::sheetEnded, this, [this](const SheetOutcome &outcome) {
        QCOMPARE(outcome.sheets, run->sheets());
        outcomes.append(shown(outcome));
    });
    connect(run.get(), &SheetRun::finished, this, [this] { ++finished; });
}

void tst_SheetRun::answerEverything()
{
    log->release();
    QTRY_COMPARE_WITH_TIMEOUT(log->running(), 0, RunTimeoutMs);
    // A step's end reported after its return, had it not been forgotten.
    QTest::qWait(100);
}

void tst_SheetRun::sheetsEndAsTheirStepsDo_data()
{
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QStringList>("cues");
    QTest::addColumn<bool>("failureEndsRun");
    // The service answers a blocked step once its sheet has failed as not answering.
    QTest::addColumn<bool>("answersLate");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("began");

    const QString sheet2 = u"open 2,draw 2,send 2"_s;
    QTest::newRow("every step returns") << 3 << QStringList() << false << false
        << QStringList{u"1 sent"_s, u"2 sent"_s, u"3 sent"_s}
        << (u"open 1,draw 1,send 1,"_s + sheet2 + u",open 3,draw 3,send 3"_s).split(u',');
    QTest::newRow("no printer: the next sheet is tried") << 2 << QStringList{u"openFails"_s} << false << false
        << QStringList{u"1 failed NoPrinter: NoDefaultPrinter"_s, u"2 sent"_s}
        << (u"open 1,"_s + sheet2).split(u',');
    QTest::newRow("a document's open fails: no sheet follows") << 3 << QStringList{u"openFails"_s} << true << false
        << QStringList{u"1 failed NoPrinter: NoDefaultPrinter"_s} << QStringList{u"open 1"_s};
    QTest::newRow("a sheet not drawn is not sent; the printer goes on") << 2 << QStringList{u"drawFails"_s} << false << false
        << QStringList{u"1 failed SheetFailed: PdfCannotDraw"_s, u"2 sent"_s}
        << (u"open 1,draw 1,"_s + sheet2).split(u',');
    QTest::newRow("a document's sheet not drawn: no sheet follows") << 3 << QStringList{u"sent"_s, u"drawFails"_s} << true << false
        << QStringList{u"1 sent"_s, u"2 failed SheetFailed: PdfCannotDraw"_s}
        << u"open 1,draw 1,send 1,open 2,draw 2"_s.split(u',');
    QTest::newRow("a page refused; the printer goes on") << 2 << QStringList{u"sendFails"_s} << false << false
        << QStringList{u"1 failed SheetFailed: JobNotAccepted scripted"_s, u"2 sent"_s}
        << (u"open 1,draw 1,send 1,"_s + sheet2).split(u',');
    QTest::newRow("any exception fails the sheet with its words") << 1 << QStringList{u"sendThrowsAny"_s} << false << false
        << QStringList{u"1 failed SheetFailed: Unexpected out of paper"_s} << u"open 1,draw 1,send 1"_s.split(u',');
    // The late open is never drawn; the next sheet's begins once it has returned.
    QTest::newRow("an open past the deadline, the next sheet once the service answers")
        << 2 << QStringList{u"openBlocks"_s} << false << true << QStringList{notAnswering(1), u"2 sent"_s}
        << (u"open 1,"_s + sheet2).split(u',');
    QTest::newRow("a send past the deadline, the next sheet once the service answers")
        << 2 << QStringList{u"sendBlocks"_s} << false << true << QStringList{notAnswering(1), u"2 sent"_s}
        << (u"open 1,draw 1,send 1,"_s + sheet2).split(u',');
    // The later sheets' opens wait behind the stuck one and never begin.
    QTest::newRow("a service that never answers: every sheet past its deadline")
        << 3 << QStringList{u"openBlocks"_s} << false << false
        << QStringList{notAnswering(1), notAnswering(2), notAnswering(3)} << QStringList{u"open 1"_s};
    QTest::newRow("a document past the deadline: no sheet follows")
        << 3 << QStringList{u"openBlocks"_s} << true << false << QStringList{notAnswering(1)} << QStringList{u"open 1"_s};
}

void tst_SheetRun::sheetsEndAsTheirStepsDo()
{
    QFETCH(int, sheets);
    QFETCH(QStringList, cues);
    QFETCH(bool, failureEndsRun);
    QFETCH(bool, answersLate);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, began);

    makeRun(sheets, cues, failureEndsRun);
    if (answersLate) {
        connect(run.get(), &SheetRun::sheetEnded, this, [this](const SheetOutcome &outcome) {
            if (outcome.failure == SheetOutcome::Failure::NotAnswering)
                log->release();
        });
    }
    run->start();
    QVERIFY(run->isRunning());
    QCOMPARE(run->sheetsStarted(), 0); // the first sheet begins from the event loop
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, RunTimeoutMs);
    QCOMPARE(outcomes, expected);
    QCOMPARE(log->began(), began);
    QVERIFY(!run->isRunning());

    answerEverything();
    QCOMPARE(outcomes, expected);
    QCOMPARE(finished, 1);
    QCOMPARE(log->began(), began);
}

void tst_SheetRun::cancelDuringAStep_data()
{
    QTest::addColumn<QString>("cue");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("began");

    QTest::newRow("while the printer opens: nothing is drawn")
        << u"openBlocks"_s << true << u"1 cancelled"_s << QStringList{u"open 1"_s};
    QTest::newRow("while the page is sent: it is printed")
        << u"sendBlocks"_s << true << u"1 sent"_s << u"open 1,draw 1,send 1"_s.split(u',');
    QTest::newRow("a send that then fails is no failure in the user's face")
        << u"sendBlocksThenFails"_s << true << u"1 cancelled"_s << u"open 1,draw 1,send 1"_s.split(u',');
    QTest::newRow("a service that never answers: the deadline ends the sheet")
        << u"openBlocks"_s << false << u"1 cancelled"_s << QStringList{u"open 1"_s};
}

void tst_SheetRun::cancelDuringAStep()
{
    QFETCH(QString, cue);
    QFETCH(bool, answers);
    QFETCH(QString, expected);
    QFETCH(QStringList, began);

    makeRun(3, {cue});
    run->start();
    QTRY_COMPARE_WITH_TIMEOUT(log->blocked(), 1, RunTimeoutMs);
    run->cancel();
    run->cancel(); // a second click changes nothing
    QVERIFY(run->isRunning()); // until the sheet in flight has ended
    if (answers)
        log->release();
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, RunTimeoutMs);
    QCOMPARE(outcomes, QStringList{expected});
    QCOMPARE(run->sheetsStarted(), 1);
    QVERIFY(!run->isRunning());

    answerEverything();
    QCOMPARE(finished, 1);
    QCOMPARE(outcomes, QStringList{expected});
    QCOMPARE(log->began(), began);
}

void tst_SheetRun::heldRunWaitsForTheAnswer_data()
{
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("holdAt");
    // What answers the held run: "resume", "cancel", or "resume at once" by the listener itself.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("held at the first sheet, resumed") << 3 << 1 << u"resume"_s
        << QStringList{u"1 sent"_s, u"2 sent"_s, u"3 sent"_s};
    QTest::newRow("held at the last: the end waits for the answer") << 2 << 2 << u"resume"_s
        << QStringList{u"1 sent"_s, u"2 sent"_s};
    QTest::newRow("resumed by the listener itself") << 3 << 1 << u"resume at once"_s
        << QStringList{u"1 sent"_s, u"2 sent"_s, u"3 sent"_s};
    QTest::newRow("cancel while held ends the run") << 3 << 1 << u"cancel"_s << QStringList{u"1 sent"_s};
    QTest::newRow("cancel while held at the last") << 2 << 2 << u"cancel"_s << QStringList{u"1 sent"_s, u"2 sent"_s};
}

void tst_SheetRun::heldRunWaitsForTheAnswer()
{
    QFETCH(int, sheets);
    QFETCH(int, holdAt);
    QFETCH(QString, answer);
    QFETCH(QStringList, expected);

    makeRun(sheets, {});
    connect(run.get(), &SheetRun::sheetEnded, this, [&](const SheetOutcome &outcome) {
        if (outcome.sheet != holdAt)
            return;
        run->hold();
        if (answer == u"resume at once"_s)
            run->resume();
    });
    run->resume(); // not held: nothing to answer
    run->start();
    if (answer != u"resume at once"_s) {
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), holdAt, RunTimeoutMs);
        // Turns of the event loop in which an unheld run would go on.
        QTest::qWait(200);
        QCOMPARE(run->sheetsStarted(), holdAt);
        QCOMPARE(finished, 0);
        QVERIFY(run->isRunning());
        if (answer == u"resume"_s)
            run->resume();
        else
            run->cancel();
    }
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, RunTimeoutMs);
    QCOMPARE(outcomes, expected);
    QCOMPARE(run->sheetsStarted(), expected.size());
    run->resume(); // after the end: nothing starts again
    QTest::qWait(100);
    QCOMPARE(finished, 1);
    QCOMPARE(outcomes, expected);
}

void tst_SheetRun::stepLeftBehindEndsAfterTheRunIsGone_data()
{
    QTest::addColumn<int>("sheets");
    // The run is deleted once this many sheets have ended.
    QTest::addColumn<int>("endedBeforeDelete");
    QTest::addColumn<QStringList>("began");

    QTest::newRow("in flight, before its deadline") << 1 << 0 << QStringList{u"open 1"_s};
    QTest::newRow("past its deadline, the run finished") << 1 << 1 << QStringList{u"open 1"_s};
    // The next sheet's open, waiting behind it, never begins.
    QTest::newRow("the next sheet's step waiting behind it") << 2 << 1 << QStringList{u"open 1"_s};
}

void tst_SheetRun::stepLeftBehindEndsAfterTheRunIsGone()
{
    QFETCH(int, sheets);
    QFETCH(int, endedBeforeDelete);
    QFETCH(QStringList, began);

    makeRun(sheets, {u"openBlocks"_s});
    if (endedBeforeDelete == 0)
        run->setDeadline(PrintServiceDeadline);
    run->start();
    QTRY_COMPARE_WITH_TIMEOUT(log->blocked(), 1, RunTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), endedBeforeDelete, RunTimeoutMs);
    if (sheets > endedBeforeDelete && endedBeforeDelete > 0)
        QTRY_COMPARE_WITH_TIMEOUT(run->sheetsStarted(), endedBeforeDelete + 1, RunTimeoutMs);

    run.reset(); // the window closes: nothing waits for the step
    QCOMPARE(log->blocked(), 1);
    log->release();
    // It returns to a run that is gone (the sanitizer build sees any touch of
    // it) and lets go of what it held on its own thread.
    QTRY_COMPARE_WITH_TIMEOUT(log.use_count(), 1, RunTimeoutMs);
    QCOMPARE(log->began(), began);
    QCOMPARE(outcomes.size(), endedBeforeDelete);
}

QTEST_GUILESS_MAIN(tst_SheetRun)
#include "tst_sheetrun.moc"
