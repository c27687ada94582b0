// Trying to break the window: saves that cannot succeed, list files that are
// not lists, and lists that cannot fill a card. The user is always told, and
// nothing that was on disk is lost.
#include "support/mainwindowfixture.h"
#include "list/buzzwordfile.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTabWidget>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Root matters twice here: only root can mount the tmpfs rows, and root reads files whatever their
// permission bits, so the unreadable row has to skip.
bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Mounts a fresh tmpfs over the folder, hiding whatever was in it; the options string carries the
// size limit, such as "size=64k".
bool mountTmpfs(const QString &folder, const char *options)
{
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options) == 0;
}

bool remountReadOnly(const QString &folder)
{
    // Remounts the same tmpfs with MS_REMOUNT, so the files already written stay but no write can
    // succeed any more.
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Writes 4096-byte blocks until a write comes back short or a flush fails, which on a small tmpfs
// means no space is left.
void fillUp(const QString &folder)
{
    QFile filler(folder + u"/filler"_s);
    if (!filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

} // namespace

class tst_Hardening : public QObject
{
    Q_OBJECT
private slots:
    void failedSaves_data();
    void failedSaves();
    void badListsAtStart_data();
    void badListsAtStart();
    void unfillableListsStillDraw_data();
    void unfillableListsStillDraw();
};

void tst_Hardening::failedSaves_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason"); // what the warning's detail says
    QTest::newRow("read-only file") << u"read-only file"_s << u"is read-only."_s;
    QTest::newRow("read-only file system") << u"read-only file system"_s << u"(read-only file system)."_s;
    QTest::newRow("missing folder") << u"missing folder"_s << u"does not exist."_s;
    QTest::newRow("path names a folder") << u"path names a folder"_s << u"is a folder, not a file."_s;
    QTest::newRow("a named pipe") << u"pipe"_s << u"is not a regular file"_s;
    QTest::newRow("full disk") << u"full disk"_s << u"(disk full)."_s;
}

void tst_Hardening::failedSaves()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    MainWindowFixture f;
    const QString folder = f.dir.filePath(u"lists"_s);
    QVERIFY(QDir().mkpath(folder));
    QString path = folder + u"/Buzzwords.txt"_s;
    const QByteArray oldBytes("old entry\r\n");
    bool mounted = false;
    // Runs however the row ends, including a failed QVERIFY or QSKIP: it detaches the tmpfs if one
    // was mounted and gives the owner full rights on the folder again.
    const auto unmount = qScopeGuard([&] {
        if (mounted)
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // Writes the old bytes with a plain QFile, so every row that has an old file starts from the
    // same known content; it is false on a short write.
    const auto writeOld = [&] {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(oldBytes) == oldBytes.size();
    };

    if (fault == u"read-only file"_s) {
        QVERIFY(writeOld());
        // Read bits for owner and group only, with no write bit anywhere.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else if (fault == u"read-only file system"_s) {
        // A locked USB stick, say. Only root can mount one here.
        if (!runningAsRoot())
            QSKIP("a read-only file system is made with a tmpfs, which only root can mount");
        // The result is stored in mounted inside the check, so the guard unmounts even when a
        // later step in this row fails.
        QVERIFY2((mounted = mountTmpfs(folder, "size=1m")), strerror(errno));
        QVERIFY(writeOld());
        QVERIFY2(remountReadOnly(folder), strerror(errno));
    } else if (fault == u"pipe"_s) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (fault == u"missing folder"_s) {
        // The folder named gone is never made, and the check at the end shows the save did not
        // make it either.
        path = f.dir.filePath(u"gone/Buzzwords.txt"_s);
    } else if (fault == u"path names a folder"_s) {
        path = folder;
    } else if (fault == u"full disk"_s) {
        if (!runningAsRoot())
            QSKIP("a full disk is made with a small tmpfs, which only root can mount");
        QVERIFY2((mounted = mountTmpfs(folder, "size=64k")), strerror(errno));
        QVERIFY(writeOld());
        fillUp(folder);
        // Proves fillUp really left no room before the window tries to save.
        QCOMPARE(QStorageInfo(folder).bytesAvailable(), 0);
    }

    // The path is stored before start, so the window loads and later saves this exact path.
    f.storePath(path);
    frmMain &window = f.start();
    // Clearing here leaves only the save warning to be counted below.
    f.dialogs.messages.clear(); // a folder named as the list warns at start too
    const QStringList before = listSessionOf(window).list().entries();
    auto *txtAdd = f.find<QLineEdit>("txtAdd");
    // The new entry makes the saved text need more bytes than the old file held, so on the full
    // disk it cannot fit.
    QTest::keyClicks(txtAdd, u"a new entry that makes the file longer than it was"_s);
    QTest::keyClick(txtAdd, Qt::Key_Return);

    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &warning = f.dialogs.messages.first();
    QCOMPARE(warning.title, u"Quibbleton"_s);
    QCOMPARE(warning.icon, MessageRequest::Icon::Exclamation);
    QVERIFY2(warning.text.contains(u"could not be saved"_s), qPrintable(warning.text));
    QVERIFY2(warning.detail.contains(reason), qPrintable(warning.detail));
    // The entry is still shown although it was not saved.
    QCOMPARE(shownEntryCount(window), before.size() + 1);

    const QString oldFile = folder + u"/Buzzwords.txt"_s;
    // Only rows where a real old file sits at the usual path compare bytes; reading the pipe would
    // wait for a writer that never comes.
    if (QFileInfo::exists(oldFile) && fault != u"missing folder"_s && fault != u"path names a folder"_s
        && fault != u"pipe"_s)
        QCOMPARE(f.fileBytes(oldFile), oldBytes);
    if (fault == u"path names a folder"_s)
        QVERIFY(QFileInfo(folder).isDir());
    if (fault == u"missing folder"_s)
        QVERIFY(!QFileInfo::exists(f.dir.filePath(u"gone"_s)));
    // The pipe is still there and was not replaced by a regular file.
    if (fault == u"pipe"_s)
        QVERIFY(!QFileInfo(path).isFile() && QFileInfo::exists(path));
}

void tst_Hardening::badListsAtStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("entries");   // entries shown
    QTest::addColumn<bool>("warned");
    // Random bytes hold NUL bytes: no text, so no list, and never written over.
    QTest::newRow("binary bytes") << u"binary"_s << 0 << true;
    QTest::newRow("NUL bytes") << u"nul"_s << 0 << true;
    QTest::newRow("invalid UTF-8") << u"invalid utf-8"_s << 2 << false;
    QTest::newRow("50 MB single line") << u"single line"_s << 1 << false;
    QTest::newRow("a million lines") << u"million"_s << 1000000 << false;
    QTest::newRow("a folder") << u"folder"_s << 0 << true;
    QTest::newRow("a named pipe") << u"pipe"_s << 0 << true;
    QTest::newRow("/dev/zero") << u"device"_s << 0 << true;
    QTest::newRow("over 64 MiB") << u"huge"_s << 0 << true;
    QTest::newRow("no read permission") << u"unreadable"_s << 0 << true;
}

void tst_Hardening::badListsAtStart()
{
    QFETCH(QString, kind);
    QFETCH(int, entries);
    QFETCH(bool, warned);
    MainWindowFixture f;
    QByteArray bytes;
    if (kind == u"binary"_s) {
        // A fixed seed gives the same 64 KiB every run, so a failure can be repeated.
        QRandomGenerator random(7);
        bytes.resize(64 * 1024);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
    } else if (kind == u"nul"_s) {
        // The length is given because the literal holds NUL bytes, and a plain C string would stop
        // at the first one.
        bytes = QByteArray("a\0b\r\n\0\r\nplain\r\n", 15);
    } else if (kind == u"invalid utf-8"_s) {
        bytes = "caf\xe9\r\n\xc3\x28\r\n";
    } else if (kind == u"single line"_s) {
        bytes = QByteArray(50 * 1024 * 1024, 'w');
    } else if (kind == u"million"_s) {
        // Each line, "Phrase 999999\n" at most, is 14 bytes, so 20 per line is enough that the
        // buffer never grows again; lines end in a bare line feed.
        bytes.reserve(20 * 1000000);
        for (int i = 0; i < 1000000; ++i)
            bytes += "Phrase " + QByteArray::number(i) + "\n";
    }
    QString path = f.listPath();
    if (kind == u"folder"_s) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == u"pipe"_s) {
        // No writer ever comes: opening it to read would wait for ever.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == u"device"_s) {
        path = u"/dev/zero"_s; // reading it would fill the memory
    } else if (kind == u"huge"_s) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte past the limit is enough for this row's check.
        QVERIFY(file.resize(LargestBuzzwordFile + 1)); // sparse: takes no disk
    } else {
        f.writeList(bytes);
    }
    if (kind == u"unreadable"_s) {
        if (runningAsRoot())
            QSKIP("root reads files without read permission");
        // Only write permission is left, so opening the list to read fails; it is set after
        // writeList, which needs to write the file first.
        QVERIFY(QFile::setPermissions(f.listPath(), QFileDevice::WriteOwner));
    }
    f.storePath(path);

    frmMain &window = f.start();
    QCOMPARE(shownEntryCount(window), entries);
    // Rows that warn show no entries and exactly one message, and that message names the path.
    QCOMPARE(f.dialogs.messages.size(), warned ? 1 : 0);
    if (warned)
        QVERIFY(f.dialogs.messages.first().text.contains(path));

    // Still responsive: the list can be shown and changed.
    f.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    // The window must be exposed before typed keys reach the line edit.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(f.find<QLineEdit>("txtAdd"), u"still here"_s);
    QTest::keyClick(f.find<QLineEdit>("txtAdd"), Qt::Key_Return);
    // The typed entry reached the list in memory, so loading a bad file left the window working.
    QVERIFY(listSessionOf(window).list().entries().contains(u"still here"_s));
}

void tst_Hardening::unfillableListsStillDraw_data()
{
    QTest::addColumn<QStringList>("entries");
    QStringList repeats;
    // i % 20 gives entry 0 to entry 19, then entry 0 to entry 3 again: 24 entries but only 20
    // different texts.
    for (int i = 0; i < 24; ++i)
        repeats.append(u"entry %1"_s.arg(i % 20));
    QTest::newRow("24 entries, 20 texts") << repeats;
    QStringList withEmpty;
    for (int i = 0; i < 23; ++i)
        withEmpty.append(u"entry %1"_s.arg(i));
    withEmpty.append(QString());
    QTest::newRow("an empty entry") << withEmpty;
    // The same 23 texts, with the empty last entry replaced by Bite Me.
    QStringList biteMe = withEmpty;
    biteMe.last() = u"Bite Me"_s;
    QTest::newRow("a Bite Me entry") << biteMe;
    QTest::newRow("24 copies of one text") << QStringList(24, u"same"_s);
}

void tst_Hardening::unfillableListsStillDraw()
{
    QFETCH(QStringList, entries);
    MainWindowFixture f;
    f.writeList(encodeBuzzwords(entries));
    f.storePath(f.listPath());
    frmMain &window = f.start();
    f.find<QCheckBox>("chkPreview")->setChecked(true);
    // The print command counts the texts that can fill a square and refuses.
    QTest::mouseClick(f.find<QPushButton>("btnPrint"), Qt::LeftButton);
    // The click leaves two messages, and the first one is the headcount refusal.
    QCOMPARE(f.dialogs.messages.size(), 2);
    QCOMPARE(f.dialogs.messages.first().title, u"Insufficient Buzzword Headcount"_s);
    QVERIFY(!window.preview());
    // The sheet drawing itself still ends on such a list, sheet after sheet.
    for (int sheet = 0; sheet < 20; ++sheet)
        window.PrintCards(frmMain::PrintTarget::Form);
    QVERIFY(window.preview());
    // Drawing the sheets adds no message of its own.
    QCOMPARE(f.dialogs.messages.size(), 2);
    // The cursor is back to the arrow once the drawing is done.
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

// The class is declared in this .cpp, so its moc output is included at the end.
QTEST_MAIN(tst_Hardening)
#include "tst_hardening.moc"
