// What the sheet session decides: how many copies a typed text asks for, a
// list too short to fill a card, and a PDF run from the chosen name to the
// file on disk or the notice that says why not; a table each, no window.
#include "answeringscript.h"
#include "session/listsession.h"
#include "session/sheetsession.h"
#include "support/filebytes.h"
#include "support/testworld.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// Each row builds its own ListSession and a SheetSession on it; the script answers the sheet
// session's questions and file choosers.
class tst_SheetSession : public QObject
{
    Q_OBJECT
private slots:
    void copiesAreClamped_data();
    void copiesAreClamped();
    void shortListIsRefused_data();
    void shortListIsRefused();
    void savingAsPdf_data();
    void savingAsPdf();
};

void tst_SheetSession::copiesAreClamped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("copies");
    QTest::newRow("one") << u"1"_s << 1;
    QTest::newRow("the most") << u"25"_s << 25;
    // Typed text is read as a number clamped to 0..25: 99 becomes 25, -3 becomes 0, and text that
    // is not a number, or empty, also gives 0.
    QTest::newRow("beyond") << u"99"_s << 25;
    QTest::newRow("none") << u"0"_s << 0;
    QTest::newRow("negative") << u"-3"_s << 0;
    QTest::newRow("no number") << u"x"_s << 0;
    QTest::newRow("empty") << QString() << 0;
}

void tst_SheetSession::copiesAreClamped()
{
    QFETCH(QString, typed);
    QFETCH(int, copies);
    // The list session is never started here; copies depend only on the typed text.
    ListSession list;
    SheetSession sheets(list);
    sheets.setCopies(typed);
    QCOMPARE(sheets.copies(), copies);
}

void tst_SheetSession::shortListIsRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("detail");
    // The table sets the threshold at 24 different phrases: 24 passes silently, 23 is refused.
    QTest::newRow("24 phrases") << TestWorld::numberedList(24) << false << QString();
    QTest::newRow("23 phrases") << TestWorld::numberedList(23) << true << u"The list has 23 different phrases"_s;
    // Repeats do not count, and a "Bite Me" line does not count as a phrase either, so both
    // 24-entry rows still have 23.
    QTest::newRow("24 entries, one a repeat") << TestWorld::numberedList(23) + "entry 1\r\n" << true
                                             << u"The list has 23 different phrases"_s;
    QTest::newRow("24 entries, one Bite Me") << TestWorld::numberedList(23) + "Bite Me\r\n" << true
                                            << u"The list has 23 different phrases"_s;
}

void tst_SheetSession::shortListIsRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, refused);
    QFETCH(QString, detail);
    TestWorld world;
    const QString path = world.path(u"list.txt"_s);
    QVERIFY(writeBytes(path, file));
    world.storePath(path);
    ListSession list;
    list.start({});
    SheetSession sheets(list);
    AnsweringScript script(sheets);
    QCOMPARE(sheets.refuseShortList(), refused);
    // A refusal raises two questions; the first carries the title, the last the detail beginning
    // with the count.
    QCOMPARE(script.asked.size(), refused ? 2 : 0);
    if (refused) {
        QCOMPARE(script.asked.first().title, u"Insufficient Buzzword Headcount"_s);
        QVERIFY2(script.asked.last().detail.startsWith(detail), qPrintable(script.asked.last().detail));
    }
}

void tst_SheetSession::savingAsPdf_data()
{
    QTest::addColumn<QString>("chosen"); // in the world; "-": cancelled; "=list": the list file itself
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("told");   // the notice, a part of it; empty: none
    QTest::addColumn<bool>("started");   // a run of sheets began
    QTest::addColumn<bool>("written");

    // Cancelled gives no chooser result; "=list" points the chooser at the list file itself, which
    // must be refused before any run starts.
    QTest::newRow("cancelled") << u"-"_s << 2 << QString() << false << false;
    QTest::newRow("a new file") << u"cards.pdf"_s << 2 << QString() << true << true;
    QTest::newRow("the list itself") << u"=list"_s << 2 << u"is the buzzword list"_s << false << false;
    // A missing folder lets the run start but fails on writing; the notice is matched through
    // texts(), where " | " joins a box's text to its detail.
    QTest::newRow("a folder that is gone") << u"gone/cards.pdf"_s << 2 << u"Error | "_s << true << false;
    // With no copies the chooser still opens once, but no run starts and nothing is written.
    QTest::newRow("no copies") << u"cards.pdf"_s << 0 << QString() << false << false;
}

void tst_SheetSession::savingAsPdf()
{
    QFETCH(QString, chosen);
    QFETCH(int, copies);
    QFETCH(QString, told);
    QFETCH(bool, started);
    QFETCH(bool, written);
    TestWorld world;
    const QString listPath = world.path(u"list.txt"_s);
    // Thirty phrases, more than the 24 the short-list rows require, so no row is refused for a
    // short list.
    QVERIFY(writeBytes(listPath, TestWorld::numberedList(30)));
    world.storePath(listPath);
    ListSession list;
    list.start({});
    SheetSession sheets(list);
    sheets.setCopies(QString::number(copies));
    AnsweringScript script(sheets);
    const QString target = chosen == u"=list"_s ? listPath : world.path(chosen);
    if (chosen != u"-"_s)
        script.files = {target};
    QSignalSpy ended(&sheets, &SheetSession::commandEnded);
    QSignalSpy runs(&sheets, &SheetSession::runStarted);

    sheets.savePdf();
    // The run ends asynchronously, so QTRY_COMPARE spins the event loop until commandEnded has
    // fired once.
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(runs.size(), started ? 1 : 0);
    QCOMPARE(script.fileRequests.size(), 1);
    QCOMPARE(script.fileRequests.first().defaultSuffix, u"pdf"_s);
    const QString texts = script.texts().join(u'\n');
    if (told.isEmpty())
        QVERIFY2(script.asked.isEmpty(), qPrintable(texts));
    else
        QVERIFY2(texts.contains(told), qPrintable(texts));
    // readBytes returns "<unreadable>" for a missing file, so rows that write nothing compare
    // false here.
    QCOMPARE(readBytes(target).startsWith("%PDF-"), written);
    // The list file must come through byte for byte, above all in the row that chose it as the
    // target.
    QCOMPARE(readBytes(listPath), TestWorld::numberedList(30));
    QVERIFY(!sheets.running());
}

QTEST_MAIN(tst_SheetSession)
#include "tst_sheetsession.moc"
