// The list kept in step with its file when something else writes that file:
// merging before a save, writing whole when the file is gone, keeping edits
// after a failed save, asking before replacing another file, never writing
// over what could not be read or is no list, never saving what could not be
// read back, and following outside changes while open.
#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"
#include "list/listdocument.h"
#include "list/listfileread.h"
#include "list/listlock.h"
#include "waitedsave.h"
#include "support/filebytes.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>

using namespace Qt::StringLiterals;

namespace {

// Another program replacing the file, as most editors save: a new file renamed over the old.
void replaceFile(const QString &path, const QByteArray &bytes)
{
    const QString temporary = path + u".other"_s;
    QFile file(temporary);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QVERIFY(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0);
}

void appendToFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The document looks at its file a moment after the watcher tells of a
// change; what it does then is checked once that moment has surely passed.
void letTheWatcherLook()
{
    QTest::qWait(1500);
}

// What the editing commands do: change the list, then save.
ListDocument::SaveResult add(BuzzwordList &list, ListDocument &document, const QString &path, const QString &text)
{
    list.AddItem(text);
    return saveAndWait(document, path);
}

ListDocument::SaveResult remove(BuzzwordList &list, ListDocument &document, const QString &path, const QString &text)
{
    list.RemoveItem(int(list.entries().indexOf(text)));
    return saveAndWait(document, path);
}

} // namespace

class tst_ListDocument : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void unchangedFileIsNotReadAgain();
    void outsideAppendBetweenTwoEdits();
    void editsReappliedOnTheOtherVersion_data();
    void editsReappliedOnTheOtherVersion();
    void fileDeletedMeanwhileIsWrittenWhole();
    void failedSaveKeepsTheEditsForTheNext();
    void anotherExistingFileIsReplacedOnlyWhenAgreed();
    void fileThatCannotBeReadIsNeverWritten_data();
    void fileThatCannotBeReadIsNeverWritten();
    void followsOutsideChangesWhileOpen();
    void followsTheFileWhenItsFolderIsMadeAgain();
    void waitsForAnotherCopyWithoutBlocking();
    void fileBeingWrittenIsMergedOnceStill();
    void saveThatCouldNotBeReadBackIsRefused();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_ListDocument::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
    QVERIFY(QDir().mkdir(m_dir->filePath(u"runtime"_s)));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir->filePath(u"runtime"_s)));
    QFile::setPermissions(m_dir->filePath(u"runtime"_s),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_path = m_dir->filePath(u"Buzzwords.txt"_s);
}

void tst_ListDocument::unchangedFileIsNotReadAgain()
{
    QVERIFY(!writeBuzzwordFile(m_path, {u"alpha"_s, u"beta"_s}));
    BuzzwordList list;
    ListDocument document(list);
    QCOMPARE(document.load(m_path).kind, NoProblem);

    // Bytes changed behind the file's back with its identity (inode, size,
    // time) kept: a save that only looks at the identity writes the list shown.
    struct stat before {};
    QVERIFY(::stat(QFile::encodeName(m_path).constData(), &before) == 0);
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.write("ALPHA") == 5);
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(m_path).constData(), times, 0) == 0);

    const ListDocument::SaveResult saved = add(list, document, m_path, u"gamma"_s);
    QVERIFY2(saved.ok(), problemText(saved.problem));
    QVERIFY(!saved.merged);
    QCOMPARE(readBytes(m_path), QByteArray("alpha\r\nbeta\r\ngamma\r\n"));
    QVERIFY(!document.hasPendingEdits());
}

void tst_ListDocument::outsideAppendBetweenTwoEdits()
{
    QVERIFY(!writeBuzzwordFile(m_path, {u"alpha"_s, u"beta"_s}));
    BuzzwordList list;
    ListDocument document(list);
    QCOMPARE(document.load(m_path).kind, NoProblem);
    QSignalSpy reloaded(&document, &ListDocument::reloadedFromFile);

    QVERIFY(add(list, document, m_path, u"gamma"_s).ok());
    appendToFile(m_path, "delta from the editor\r\nAardvark\r\n");
    const ListDocument::SaveResult saved = add(list, document, m_path, u"epsilon"_s);
    QVERIFY2(saved.ok(), problemText(saved.problem));
    QVERIFY(saved.merged);
    QCOMPARE(reloaded.count(), 1);
    const QStringList expected{u"Aardvark"_s, u"alpha"_s, u"beta"_s, u"delta from the editor"_s, u"epsilon"_s,
                               u"gamma"_s};
    QCOMPARE(list.entries(), expected);
    QCOMPARE(decodeBuzzwords(readBytes(m_path)), expected);
}

void tst_ListDocument::editsReappliedOnTheOtherVersion_data()
{
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QStringList>("edits"); // "+text" adds, "-text" removes, "*" clears; one save at the end
    QTest::addColumn<QStringList>("written"); // what the other program wrote meanwhile
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("both add") << QStringList{u"a"_s} << QStringList{u"+mine"_s} << QStringList{u"a"_s, u"theirs"_s}
                              << QStringList{u"a"_s, u"mine"_s, u"theirs"_s};
    QTest::newRow("remove keeps their additions")
        << QStringList{u"a"_s, u"b"_s} << QStringList{u"-b"_s} << QStringList{u"a"_s, u"b"_s, u"theirs"_s}
        << QStringList{u"a"_s, u"theirs"_s};
    QTest::newRow("removal takes one of equal entries")
        << QStringList{u"x"_s, u"x"_s} << QStringList{u"-x"_s} << QStringList{u"x"_s, u"x"_s, u"y"_s}
        << QStringList{u"x"_s, u"y"_s};
    QTest::newRow("removed there too") << QStringList{u"a"_s, u"b"_s} << QStringList{u"-b"_s}
                                       << QStringList{u"a"_s, u"c"_s} << QStringList{u"a"_s, u"c"_s};
    QTest::newRow("added there too") << QStringList{u"a"_s} << QStringList{u"+same"_s}
                                     << QStringList{u"a"_s, u"same"_s} << QStringList{u"a"_s, u"same"_s};
    QTest::newRow("edits in order") << QStringList{u"a"_s} << QStringList{u"+n"_s, u"-n"_s, u"+n"_s, u"-a"_s}
                                    << QStringList{u"a"_s, u"b"_s} << QStringList{u"b"_s, u"n"_s};
    QTest::newRow("clear removes every entry read")
        << QStringList{u"a"_s, u"b"_s} << QStringList{u"+early"_s, u"*"_s, u"+late"_s}
        << QStringList{u"a"_s, u"b"_s, u"theirs"_s} << QStringList{u"late"_s};
}

void tst_ListDocument::editsReappliedOnTheOtherVersion()
{
    QFETCH(QStringList, loaded);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, written);
    QFETCH(QStringList, expected);

    QVERIFY(!writeBuzzwordFile(m_path, loaded));
    BuzzwordList list;
    ListDocument document(list);
    QCOMPARE(document.load(m_path).kind, NoProblem);
    for (const QString &edit : edits) {
        if (edit.startsWith(u'+'))
            list.AddItem(edit.mid(1));
        else if (edit.startsWith(u'-'))
            list.RemoveItem(int(list.entries().indexOf(edit.mid(1))));
        else
            list.Clear();
    }
    replaceFile(m_path, encodeBuzzwords(written));

    const ListDocument::SaveResult saved = saveAndWait(document, m_path, {});
    QVERIFY2(saved.ok(), problemText(saved.problem));
    QVERIFY(saved.merged);
    QCOMPARE(list.entries(), expected);
    QCOMPARE(readBytes(m_path), encodeBuzzwords(expected));
}

void tst_ListDocument::fileDeletedMeanwhileIsWrittenWhole()
{
    QVERIFY(!writeBuzzwordFile(m_path, {u"alpha"_s, u"beta"_s}));
    BuzzwordList list;
    ListDocument document(list);
    QCOMPARE(document.load(m_path).kind, NoProblem);
    QVERIFY(QFile::remove(m_path));

    // While open, the list shown stays when its file goes.
    letTheWatcherLook();
    QCOMPARE(list.entries(), (QStringList{u"alpha"_s, u"beta"_s}));

    const ListDocument::SaveResult saved = add(list, document, m_path, u"gamma"_s);
    QVERIFY2(saved.ok(), problemText(saved.problem));
    QVERIFY(!saved.merged);
    QCOMPARE(readBytes(m_path), QByteArray("alpha\r\nbeta\r\ngamma\r\n"));
}

void tst_ListDocument::failedSaveKeepsTheEditsForTheNext()
{
    const QString folder = m_dir->filePath(u"lists"_s);
    const QString path = folder + u"/Buzzwords.txt"_s;
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(!writeBuzzwordFile(path, {u"alpha"_s}));
    BuzzwordList list;
    ListDocument document(list);
    QCOMPARE(document.load(path).kind, NoProblem);

    // The folder goes away (a USB stick pulled): two edits fail to save.
    QVERIFY(QDir().rename(folder, m_dir->filePath(u"away"_s)));
    ListDocument::SaveResult saved = add(list, document, path, u"beta"_s);
    QCOMPARE(saved.status, ListDocument::SaveResult::Status::Failed);
    QCOMPARE(saved.problem.kind, ListFileProblem::Kind::MissingFolder);
    saved = remove(list, document, path, u"alpha"_s);
    QVERIFY(!saved.ok());
    QVERIFY(document.hasPendingEdits());
    QCOMPARE(list.entries(), QStringList{u"beta"_s});

    // Back again, and meanwhile another copy wrote the file: the next save
    // puts both failed edits on top of that version.
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(!writeBuzzwordFile(path, {u"alpha"_s, u"theirs"_s}));
    saved = add(list, document, path, u"gamma"_s);
    QVERIFY2(saved.ok(), problemText(saved.problem));
    QVERIFY(saved.merged);
    QVERIFY(!document.hasPendingEdits());
    QCOMPARE(readBytes(path), QByteArray("beta\r\ngamma\r\ntheirs\r\n"));
    QCOMPARE(list.entries(), (QStringList{u"beta"_s, u"gamma"_s, u"theirs"_s}));
}

void tst_ListDocument::anotherExistingFileIsReplacedOnlyWhenAgreed()
{
    QVERIFY(!writeBuzzwordFile(m_path, {u"mine"_s}));
    const QString notes = m_dir->filePath(u"notes.txt"_s);
    QVERIFY(!writeBuzzwordFile(notes, {u"shopping"_s, u"dentist"_s}));
    BuzzwordList list;
    ListDocument document(list);
    QCOMPARE(document.load(m_path).kind, NoProblem);

    QStringList asked;
    bool agree = false;
    const auto confirm = [&](const QString &path) {
        asked.append(path);
        return agree;
    };

    list.AddItem(u"more"_s);
    ListDocument::SaveResult saved = saveAndWait(document, notes, confirm);
    QCOMPARE(saved.status, ListDocument::SaveResult::Status::Declined);
    QCOMPARE(saved.problem.kind, ListFileProblem::Kind::KeptAsItIs);
    QCOMPARE(saved.problem.path, notes);
    QCOMPARE(asked, QStringList{notes});
    QCOMPARE(readBytes(notes), QByteArray("shopping\r\ndentist\r\n"));
    QVERIFY(document.hasPendingEdits());

    agree = true;
    saved = saveAndWait(document, notes, confirm);
    QVERIFY2(saved.ok(), problemText(saved.problem));
    QCOMPARE(asked.size(), 2);
    QCOMPARE(readBytes(notes), QByteArray("mine\r\nmore\r\n"));
    QCOMPARE(document.followedPath(), QFileInfo(notes).canonicalFilePath());

    // Its own files are no strangers: back to the first one, untouched since
    // it was read, without a question; a new file needs none either.
    list.AddItem(u"most"_s);
    QVERIFY(saveAndWait(document, m_path, confirm).ok());
    list.AddItem(u"freshest"_s);
    QVERIFY(saveAndWait(document, m_dir->filePath(u"fresh.txt"_s), confirm).ok());
    QCOMPARE(asked.size(), 2);
    // But one changed by someone else since is asked about again.
    appendToFile(notes, "dentist again\r\n");
    agree = false;
    list.AddItem(u"final"_s);
    QCOMPARE(saveAndWait(document, notes, confirm).status, ListDocument::SaveResult::Status::Declined);
    QCOMPARE(asked.size(), 3);
    QCOMPARE(readBytes(notes), QByteArray("mine\r\nmore\r\ndentist again\r\n"));
}

void tst_ListDocument::fileThatCannotBeReadIsNeverWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << u"folder"_s;
    QTest::newRow("named pipe") << u"pipe"_s;
    QTest::newRow("over 64 MiB") << u"huge"_s;
    QTest::newRow("a PDF file") << u"pdf"_s;
    QTest::newRow("text with a NUL byte") << u"nul"_s;
}

void tst_ListDocument::fileThatCannotBeReadIsNeverWritten()
{
    QFETCH(QString, kind);
    const QString path = m_dir->filePath(u"odd"_s);
    if (kind == u"folder"_s) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"pipe"_s) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == u"pdf"_s) {
        QVERIFY(writeBytes(path, "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n"));
    } else if (kind == u"nul"_s) {
        QVERIFY(writeBytes(path, QByteArray("alpha\r\nbe\0ta\r\ngamma\r\n", 20)));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(ListDocument::LargestListFile + 1)); // sparse: no disk space used
    }
    const QByteArray bytes = kind == u"huge"_s || kind == u"pipe"_s ? QByteArray() : readBytes(path);
    const FileIdentity before = FileIdentity::of(path);

    // As the list's own file: it cannot be loaded and is never saved over.
    BuzzwordList list;
    ListDocument document(list);
    QVERIFY(document.load(path));
    QCOMPARE(list.ListCount(), 0);
    ListDocument::SaveResult saved = add(list, document, path, u"entry"_s);
    QVERIFY(!saved.ok());
    QVERIFY2(saved.problem, "a failed save says why");
    QCOMPARE(FileIdentity::of(path), before);

    // As another location: refused without asking.
    BuzzwordList other;
    ListDocument elsewhere(other);
    QCOMPARE(elsewhere.load(m_path).kind, NoProblem);
    int asked = 0;
    other.AddItem(u"entry"_s);
    saved = saveAndWait(elsewhere, path, [&](const QString &) {
        ++asked;
        return true;
    });
    QVERIFY(!saved.ok());
    QCOMPARE(asked, 0);
    QCOMPARE(FileIdentity::of(path), before);
    QVERIFY(elsewhere.hasPendingEdits());
    if (!bytes.isEmpty())
        QCOMPARE(readBytes(path), bytes);
}

// A list read just under the size limit with LF line ends grows by a byte a
// line when saved with CR LF: over the limit it could never be read again,
// so it is not saved, and the file and the change both stay.
void tst_ListDocument::saveThatCouldNotBeReadBackIsRefused()
{
    // 1,024 lines of 64 KiB each: exactly the limit. Three bytes a character
    // in UTF-8 keep the memory the list takes well under the file's size.
    QByteArray line;
    for (int i = 0; i < 21845; ++i)
        line += "\xe8\xaa\x9e";
    line += '\n';
    QCOMPARE(line.size(), 65536);
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 1024; ++i)
            QCOMPARE(file.write(line), line.size());
    }
    const FileIdentity before = FileIdentity::of(m_path);
    QCOMPARE(before.size, ListDocument::LargestListFile);

    BuzzwordList list;
    ListDocument document(list);
    QCOMPARE(document.load(m_path).kind, NoProblem);
    QCOMPARE(list.ListCount(), 1024);
    const ListDocument::SaveResult saved = add(list, document, m_path, u"one more"_s);
    QVERIFY(!saved.ok());
    QCOMPARE(saved.problem.kind, ListFileProblem::Kind::ListTooLarge);
    QCOMPARE(saved.problem.path, m_path);
    QVERIFY2(saved.problem.size > ListDocument::LargestListFile, problemText(saved.problem));
    QCOMPARE(FileIdentity::of(m_path), before);
    QVERIFY(document.hasPendingEdits());
    QCOMPARE(list.ListCount(), 1025);
}

void tst_ListDocument::followsOutsideChangesWhileOpen()
{
    QVERIFY(!writeBuzzwordFile(m_path, {u"alpha"_s}));
    BuzzwordList list;
    ListDocument document(list);
    QCOMPARE(document.load(m_path).kind, NoProblem);
    QSignalSpy reloaded(&document, &ListDocument::reloadedFromFile);

    // Its own save is recognised and not read back.
    QVERIFY(add(list, document, m_path, u"beta"_s).ok());
    letTheWatcherLook();
    QCOMPARE(reloaded.count(), 0);

    // Another program's save by rename, then an append in place: each is
    // noticed by the watcher and shown.
    replaceFile(m_path, "alpha\r\nbeta\r\ngamma\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(list.entries(), (QStringList{u"alpha"_s, u"beta"_s, u"gamma"_s}), 20000);
    appendToFile(m_path, "delta\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(list.ListCount(), 4, 20000);
    QVERIFY(reloaded.count() >= 2);

    // An edit that could not be saved stays on top of what comes in.
    const QString away = m_dir->filePath(u"away"_s);
    QVERIFY(!add(list, document, away + u"/x.txt"_s, u"pending"_s).ok());
    replaceFile(m_path, "alpha\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(list.entries(), (QStringList{u"alpha"_s, u"pending"_s}), 20000);
    QVERIFY(document.hasPendingEdits());

    // Gone: the list shown stays.
    QVERIFY(QFile::remove(m_path));
    letTheWatcherLook();
    QCOMPARE(list.entries(), (QStringList{u"alpha"_s, u"pending"_s}));
}

void tst_ListDocument::followsTheFileWhenItsFolderIsMadeAgain()
{
    const QString folder = m_dir->filePath(u"lists"_s);
    const QString path = folder + u"/Buzzwords.txt"_s;
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(!writeBuzzwordFile(path, {u"alpha"_s}));
    BuzzwordList list;
    ListDocument document(list);
    QCOMPARE(document.load(path).kind, NoProblem);

    QVERIFY(QDir(folder).removeRecursively());
    letTheWatcherLook();
    QCOMPARE(list.entries(), QStringList{u"alpha"_s});
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(writeBytes(path, "alpha\r\nbeta\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(list.entries(), (QStringList{u"alpha"_s, u"beta"_s}), 20000);
    // And on from there, as before.
    appendToFile(path, "gamma\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(list.ListCount(), 3, 20000);
}

namespace {

// Keeps the outcome of each save that waited.
struct FinishedSaves
{
    explicit FinishedSaves(ListDocument &document)
    {
        QObject::connect(&document, &ListDocument::saveFinished, &document,
                         [this](const ListDocument::SaveResult &result) { results.append(result); });
    }
    QList<ListDocument::SaveResult> results;
};

} // namespace

void tst_ListDocument::waitsForAnotherCopyWithoutBlocking()
{
    QVERIFY(!writeBuzzwordFile(m_path, {u"alpha"_s}));
    BuzzwordList list;
    ListDocument document(list);
    QCOMPARE(document.load(m_path).kind, NoProblem);
    FinishedSaves finished(document);

    // Another copy is saving: the save returns at once and waits in the background.
    ListLock otherCopy(absoluteListPath(m_path));
    QCOMPARE(otherCopy.tryTake(), ListLock::State::Held);
    list.AddItem(u"beta"_s);
    QCOMPARE(document.saveWhenFree(m_path, {}).status, ListDocument::SaveResult::Status::Waiting);
    QVERIFY(document.isWaitingToSave());
    list.AddItem(u"gamma"_s); // made meanwhile: saved with it
    QCOMPARE(document.saveWhenFree(m_path, {}).status, ListDocument::SaveResult::Status::Waiting);
    QCOMPARE(readBytes(m_path), QByteArray("alpha\r\n"));
    QTimer::singleShot(300, &document, [&otherCopy] { otherCopy.release(); }); // this thread keeps running
    QTRY_COMPARE_WITH_TIMEOUT(finished.results.size(), 1, 20000);
    QVERIFY2(finished.results.first().ok(), problemText(finished.results.first().problem));
    QVERIFY(!finished.results.first().lockGoneAround);
    QCOMPARE(readBytes(m_path), QByteArray("alpha\r\nbeta\r\ngamma\r\n"));
    QVERIFY(!document.hasPendingEdits());
    QVERIFY(!document.isWaitingToSave());

    // Free at once: saved before the call returns.
    list.AddItem(u"delta"_s);
    QVERIFY(document.saveWhenFree(m_path, {}).ok());
    QCOMPARE(finished.results.size(), 1);

    // A holder that never lets go (hung, or not ours at all): after the wait
    // the save goes around it, and the edit is saved.
    QCOMPARE(otherCopy.tryTake(), ListLock::State::Held);
    list.AddItem(u"epsilon"_s);
    QCOMPARE(document.saveWhenFree(m_path, {}).status, ListDocument::SaveResult::Status::Waiting);
    QTRY_COMPARE_WITH_TIMEOUT(finished.results.size(), 2, 30000);
    QVERIFY2(finished.results.last().ok(), problemText(finished.results.last().problem));
    QVERIFY(finished.results.last().lockGoneAround);
    QVERIFY(!document.hasPendingEdits());
    QVERIFY(readBytes(m_path).contains("epsilon"));
}

void tst_ListDocument::fileBeingWrittenIsMergedOnceStill()
{
    QVERIFY(!writeBuzzwordFile(m_path, {u"alpha"_s}));
    BuzzwordList list(QLocale(QLocale::English));
    ListDocument document(list);
    QCOMPARE(document.load(m_path).kind, NoProblem);
    FinishedSaves finished(document);

    // Another program writes 20 lines in place, pauses, then writes the rest.
    QFile writer(m_path);
    QVERIFY(writer.open(QIODevice::Append | QIODevice::Unbuffered));
    QStringList expected{u"alpha"_s, u"mine"_s};
    const auto writeLines = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const QString line = u"outside %1"_s.arg(i, 2, 10, QChar(u'0'));
            writer.write(line.toUtf8() + "\r\n");
            expected.append(line);
        }
    };
    writeLines(0, 20);
    list.AddItem(u"mine"_s);
    QCOMPARE(document.saveWhenFree(m_path, {}).status, ListDocument::SaveResult::Status::Waiting);
    QTimer::singleShot(250, &document, [&] {
        writeLines(20, 45);
        writer.close();
    });
    QTRY_COMPARE_WITH_TIMEOUT(finished.results.size(), 1, 20000);
    QVERIFY2(finished.results.first().ok(), problemText(finished.results.first().problem));
    QVERIFY(finished.results.first().merged);
    expected.sort();
    QCOMPARE(readBuzzwordFile(m_path).entries, expected); // written in order, which here is code point order
    QCOMPARE(list.ListCount(), 47);
}

QTEST_GUILESS_MAIN(tst_ListDocument)
#include "tst_listdocument.moc"
