// What the list session decides at start, on a save that would replace a
// file, when the location is chosen, on clearing and at close: each a table
// of situations and answers, and what the user was asked and what is on disk.
#include "answeringscript.h"
#include "session/listsession.h"
#include "support/filebytes.h"
#include "support/testworld.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Each slot pair builds its own TestWorld per row, starts a ListSession in it and attaches an
// AnsweringScript, so every question is answered at once and recorded instead of shown.
class tst_ListSession : public QObject
{
    Q_OBJECT
private slots:
    void startUp_data();
    void startUp();
    void replacingAFileNeedsTheUsersWord_data();
    void replacingAFileNeedsTheUsersWord();
    void openingAnotherListWaitsForTheReplaceAnswer_data();
    void openingAnotherListWaitsForTheReplaceAnswer();
    void choosingALocation_data();
    void choosingALocation();
    void clearingAsksFirst_data();
    void clearingAsksFirst();
    void closingWithChangesNotSaved_data();
    void closingWithChangesNotSaved();
};

void tst_ListSession::startUp_data()
{
    QTest::addColumn<QString>("stored");   // remembered location; "-": none
    QTest::addColumn<QString>("given");    // named on the command line
    QTest::addColumn<QByteArray>("file");  // written at the location first; empty: none
    QTest::addColumn<QString>("told");     // what the user is told, a part of it; empty: nothing
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("remembered"); // the location is kept for the next start

    // Stored and given names are relative to the world's folder; the list bytes use CRLF line
    // ends, and two lines give two entries.
    QTest::newRow("returning user") << u"list.txt"_s << QString() << QByteArray("a\r\nb\r\n") << QString() << 2 << true;
    // With nothing remembered and nothing given, the session falls back to a location ending in
    // Buzzwords.txt and tells the user there is no file; that location is still remembered.
    QTest::newRow("first start") << u"-"_s << QString() << QByteArray() << u"No buzzword file!"_s << 0 << true;
    QTest::newRow("given file") << u"-"_s << u"list.txt"_s << QByteArray("a\r\n") << QString() << 1 << true;
    QTest::newRow("given file missing") << u"-"_s << u"new.txt"_s << QByteArray()
                                        << u"does not exist yet"_s << 0 << true;
    // Besides the unreadable file below, a missing folder is the start-up row where the location
    // is not remembered for the next start.
    QTest::newRow("given file in a missing folder") << u"-"_s << u"gone/list.txt"_s << QByteArray()
                                                    << u"cannot be kept at"_s << 0 << false;
    // The explicit length 12 keeps the bytes after the embedded zero; without it QByteArray stops
    // at the first NUL and the file would be shorter.
    QTest::newRow("given file is no list") << u"-"_s << u"list.txt"_s << QByteArray("%PDF-1.7\n\x00\x01\x02", 12)
                                           << u"could not be read"_s << 0 << false;
}

void tst_ListSession::startUp()
{
    QFETCH(QString, stored);
    QFETCH(QString, given);
    QFETCH(QByteArray, file);
    QFETCH(QString, told);
    QFETCH(int, entries);
    QFETCH(bool, remembered);
    TestWorld world;
    // The file is placed at the given name when there is one, otherwise at the stored one; for the
    // first-start row that is the path of "-", which is never written because its file column is
    // empty.
    const QString location = world.path(given.isEmpty() ? stored : given);
    if (!file.isEmpty())
        QVERIFY(writeBytes(location, file));
    if (stored != u"-"_s)
        world.storePath(world.path(stored));

    ListSession session;
    AnsweringScript script(session);
    // An empty QString means nothing was named on the command line; otherwise the session gets the
    // full path, not the bare name.
    session.start(given.isEmpty() ? QString() : location);

    const QString texts = script.texts().join(u'\n');
    // An empty told column demands silence: any question at all fails the row, with every asked
    // text printed.
    if (told.isEmpty())
        QVERIFY2(script.asked.isEmpty(), qPrintable(texts));
    else
        QVERIFY2(texts.contains(told), qPrintable(texts));
    QCOMPARE(session.list().ListCount(), entries);
    // The default location cannot be known from the table, so only its file name is checked.
    if (stored == u"-"_s && given.isEmpty())
        QVERIFY2(session.location().endsWith(u"Buzzwords.txt"_s), qPrintable(session.location()));
    else
        QCOMPARE(session.location(), location);
    // A marker is stored first so that storeLocation must overwrite it; if the session declines to
    // remember, the stored path stays different from its location and the comparison yields false.
    world.storePath(u"before"_s);
    session.storeLocation();
    QCOMPARE(world.storedPath() == session.location(), remembered);
}

void tst_ListSession::replacingAFileNeedsTheUsersWord_data()
{
    QTest::addColumn<Question::Answer>("answer");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("yes: replaced") << Question::Answer::Yes << QByteArray("mine\r\n");
    QTest::newRow("no: kept") << Question::Answer::No << QByteArray("someone else's notes\n");
}

// A location typed onto a file this program never read: the first save asks,
// and only a yes writes over it.
void tst_ListSession::replacingAFileNeedsTheUsersWord()
{
    QFETCH(Question::Answer, answer);
    QFETCH(QByteArray, after);
    TestWorld world;
    const QString notes = world.path(u"notes.txt"_s);
    QVERIFY(writeBytes(notes, "someone else's notes\n"));
    world.storePath(world.path(u"list.txt"_s));
    ListSession session;
    AnsweringScript script(session);
    session.start({});
    // Pointing the session at a file it never read is what makes the first save ask before
    // writing.
    session.setLocation(notes);

    // One scripted answer: it goes to the replace question; any later question, such as the notice
    // after a no, gets its box's escape answer.
    script.answers = {answer};
    session.add(u"mine"_s);
    QVERIFY(script.asked.size() >= 1);
    QCOMPARE(script.asked.first().buttons, Question::Buttons::YesNo);
    // The question must default to No, the answer that leaves the existing file alone.
    QCOMPARE(script.asked.first().defaultButton, Question::Answer::No);
    QVERIFY2(script.asked.first().text.contains(u"already exists"_s), qPrintable(script.asked.first().text));
    QCOMPARE(readBytes(notes), after);
    // After a no the entry stays as a pending edit rather than being dropped; after a yes it is on
    // disk and nothing is pending.
    QCOMPARE(session.document().hasPendingEdits(), answer != Question::Answer::Yes);
    if (answer == Question::Answer::No) {
        // A no leads to a second box telling the user the file was kept, which makes exactly two
        // questions.
        QCOMPARE(script.asked.size(), 2);
        QVERIFY2(script.texts().last().contains(u"was kept as it is"_s), qPrintable(script.texts().last()));
    }
}

void tst_ListSession::openingAnotherListWaitsForTheReplaceAnswer_data()
{
    QTest::addColumn<Question::Answer>("answer");
    QTest::addColumn<QByteArray>("notesAfter");
    QTest::addColumn<bool>("opened");
    QTest::newRow("yes: saved, then opened") << Question::Answer::Yes << QByteArray("mine\r\n") << true;
    QTest::newRow("no: kept, not opened") << Question::Answer::No << QByteArray("someone else's notes\n") << false;
}

// Edits not yet saved because the user kept a file: opening another list
// saves them first, which asks again; the other list opens only after a yes.
void tst_ListSession::openingAnotherListWaitsForTheReplaceAnswer()
{
    QFETCH(Question::Answer, answer);
    QFETCH(QByteArray, notesAfter);
    QFETCH(bool, opened);
    TestWorld world;
    const QString notes = world.path(u"notes.txt"_s);
    const QString other = world.path(u"other.txt"_s);
    QVERIFY(writeBytes(notes, "someone else's notes\n"));
    QVERIFY(writeBytes(other, "alpha\r\nbeta\r\n"));
    world.storePath(world.path(u"list.txt"_s));
    ListSession session;
    AnsweringScript script(session);
    session.start({});
    session.setLocation(notes);
    // This first no leaves "mine" pending against notes.txt, the state the row sets out to test.
    script.answers = {Question::Answer::No};
    session.add(u"mine"_s);
    QVERIFY(session.document().hasPendingEdits());

    // From here questions are recorded but not answered, so the test can look at the session while
    // the replace question is still open.
    script.holding = true;
    session.openList(other);
    // Opening another list first tries to save the pending edit, which asks the replace question
    // again, and exactly one is left open.
    QCOMPARE(script.held.size(), 1);
    QVERIFY2(script.asked.last().text.contains(u"already exists"_s), qPrintable(script.asked.last().text));
    QCOMPARE(session.location(), notes); // nothing opened while the question is open
    // Answering the held question resumes the opening: a yes saves and then opens other.txt, a no
    // keeps notes.txt and its pending entry.
    script.answerHeld(answer);

    QCOMPARE(readBytes(notes), notesAfter);
    QCOMPARE(session.location(), opened ? other : notes);
    QCOMPARE(session.list().entries(), (opened ? QStringList{u"alpha"_s, u"beta"_s} : QStringList{u"mine"_s}));
    // Either way other.txt itself is only read, never written.
    QCOMPARE(readBytes(other), QByteArray("alpha\r\nbeta\r\n"));
}

void tst_ListSession::choosingALocation_data()
{
    QTest::addColumn<QStringList>("chosen"); // file names in the world, in order; then cancel
    QTest::addColumn<int>("choosers");       // how often the chooser opened
    QTest::addColumn<int>("warnings");
    QTest::addColumn<QString>("location");   // the location afterwards; empty: unchanged

    QTest::newRow("a new file") << QStringList{u"mine.txt"_s} << 1 << 0 << u"mine.txt"_s;
    QTest::newRow("cancelled") << QStringList{} << 1 << 0 << QString();
    QTest::newRow("a picture, then a list") << QStringList{u"photo.png"_s, u"mine.txt"_s} << 2 << 1 << u"mine.txt"_s;
    QTest::newRow("a folder, then cancelled") << QStringList{u"folder"_s} << 2 << 1 << QString();
}

void tst_ListSession::choosingALocation()
{
    QFETCH(QStringList, chosen);
    QFETCH(int, choosers);
    QFETCH(int, warnings);
    QFETCH(QString, location);
    TestWorld world;
    // The length 16 keeps the embedded zero bytes; these bytes make photo.png a file that is not a
    // list.
    QVERIFY(writeBytes(world.path(u"photo.png"_s), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
    QVERIFY(QDir(world.dir.path()).mkdir(u"folder"_s));
    const QString before = world.path(u"list.txt"_s);
    world.storePath(before);
    ListSession session;
    AnsweringScript script(session);
    session.start({});
    // Each chosen name becomes one chooser result; once they run out the script answers with no
    // file, which the session takes as cancel.
    for (const QString &name : chosen)
        script.files.append(world.path(name));

    // Rows trace the loop: a picture or folder gives one warning and reopens the chooser, so "a
    // folder, then cancelled" opens it twice, warns once and leaves the location unchanged.
    session.chooseLocation();
    QCOMPARE(script.fileRequests.size(), choosers);
    QCOMPARE(script.asked.size(), warnings);
    for (const Question &warning : std::as_const(script.asked))
        QCOMPARE(warning.detail, u"Please choose another file."_s);
    const QString expected = location.isEmpty() ? before : world.path(location);
    QCOMPARE(session.location(), expected);
    // The chosen location is also remembered at once, and a cancel leaves the remembered path as
    // it was.
    QCOMPARE(world.storedPath(), expected);
}

void tst_ListSession::clearingAsksFirst_data()
{
    QTest::addColumn<Question::Answer>("answer");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("yes") << Question::Answer::Yes << QByteArray();
    QTest::newRow("no") << Question::Answer::No << QByteArray("a\r\nb\r\n");
}

void tst_ListSession::clearingAsksFirst()
{
    QFETCH(Question::Answer, answer);
    QFETCH(QByteArray, after);
    TestWorld world;
    const QString path = world.path(u"list.txt"_s);
    QVERIFY(writeBytes(path, "a\r\nb\r\n"));
    world.storePath(path);
    ListSession session;
    AnsweringScript script(session);
    session.start({});
    // Clearing asks one question; a yes empties the file on disk, a no leaves both lines.
    script.answers = {answer};
    session.clearAll();
    QCOMPARE(script.asked.size(), 1);
    QCOMPARE(script.asked.first().title, u"Re-engineer"_s);
    QCOMPARE(readBytes(path), after);
}

void tst_ListSession::closingWithChangesNotSaved_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<Question::Answer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::newRow("saved: closes without a word") << true << Question::Answer::Cancel << false << true;
    QTest::newRow("not saved, Close") << false << Question::Answer::Close << true << true;
    QTest::newRow("not saved, Cancel") << false << Question::Answer::Cancel << true << false;
}

void tst_ListSession::closingWithChangesNotSaved()
{
    QFETCH(bool, writable);
    QFETCH(Question::Answer, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    TestWorld world;
    const QString path = world.path(u"list.txt"_s);
    QVERIFY(writeBytes(path, "kept\r\n"));
    world.storePath(path);
    ListSession session;
    AnsweringScript script(session);
    session.start({});
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner)); // refused even to root
    // With the file read-only the save that follows the add fails, which leaves the entry pending
    // and tells the user once.
    session.add(u"pending"_s);
    QVERIFY(session.document().hasPendingEdits());
    QCOMPARE(script.asked.size(), 1); // the failed save, told
    // Restoring write permission lets the save at close succeed, so the session closes without
    // asking and the scripted Cancel is never used.
    if (writable)
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    script.answers = {answer};
    bool wasClosed = false;
    // The callback runs only if the session decides to close; Cancel on the second box keeps it
    // open and the pending entry unsaved.
    session.close([&wasClosed] { wasClosed = true; });
    QCOMPARE(script.asked.size() == 2, asked);
    if (asked) {
        QCOMPARE(script.asked.last().buttons, Question::Buttons::CloseCancel);
        QVERIFY2(script.asked.last().text.endsWith(u"Close anyway? The change will be lost."_s),
                 qPrintable(script.asked.last().text));
    }
    QCOMPARE(wasClosed, closed);
    // The pending entry reaches disk only in the writable row; choosing Close drops it and the
    // file keeps its one line.
    QCOMPARE(readBytes(path), writable ? QByteArray("kept\r\npending\r\n") : QByteArray("kept\r\n"));
}

QTEST_GUILESS_MAIN(tst_ListSession)
#include "tst_listsession.moc"
