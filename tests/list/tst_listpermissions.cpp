// Saving where the user may not write: a write-protected folder, a file of
// someone else, a home folder that takes no new folder. Permissions do not
// stop root, so under root the writer runs as "nobody" in a child process.
#include "list/buzzwordfile.h"
#include "waitedsave.h"
#include "support/filebytes.h"
#include "support/otherusers.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

ino_t inodeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Gives a file to the user the writer runs as: "nobody" under root, else the user already owns it.
bool giveToWriter(const QString &path)
{
    return !runningAsRoot() || ::chown(QFile::encodeName(path).constData(), NobodyUid, NobodyGid) == 0;
}

// A folder the writer may read and enter, but not create files in.
bool protectFolder(const QString &path)
{
    return ::chmod(QFile::encodeName(path).constData(), runningAsRoot() ? 0755 : 0555) == 0;
}

} // namespace

class tst_ListPermissions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void writeProtectedFolderRewritesInPlace();
    void refusalsGiveTheRealReason_data();
    void refusalsGiveTheRealReason();
    void atomicSaveKeepsPermissions();
    void saveKeepsOwnerAclAttributesAndLinks();
    void fileOfAnotherOwnerIsRewrittenInPlace();

private:
    struct Result
    {
        bool saved = false;
        QString reason;
    };
    // Runs the list writer as an ordinary user.
    Result runWriter(const QStringList &arguments);
    QString folder(const QString &name);

    QTemporaryDir m_dir;
    QString m_writer;
    QString m_dataHome; // the writer's own data folder
};

void tst_ListPermissions::initTestCase()
{
    QVERIFY2(m_dir.isValid(), qPrintable(m_dir.errorString()));
    // "nobody" must reach the writer and the folders: the build folder may
    // lie where it cannot, so the writer is copied beside them.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                    | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                                    | QFileDevice::ExeGroup));
    m_writer = m_dir.filePath(u"listwriter"_s);
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + u"/listwriter"_s, m_writer));
    QVERIFY(::chmod(QFile::encodeName(m_writer).constData(), 0755) == 0);
    if (runningAsRoot() && QStandardPaths::findExecutable(u"setpriv"_s).isEmpty())
        QSKIP("running as root without setpriv: no way to write as an ordinary user");
    m_dataHome = m_dir.filePath(u"data home"_s);
    QVERIFY(QDir().mkpath(m_dataHome));
    QVERIFY(giveToWriter(m_dataHome));
}

void tst_ListPermissions::cleanup()
{
    // Let the temporary folder go again.
    for (const QString &name : QDir(m_dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ::chmod(QFile::encodeName(m_dir.filePath(name)).constData(), 0755);
}

tst_ListPermissions::Result tst_ListPermissions::runWriter(const QStringList &arguments)
{
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Under a sanitizer the suppressions file may be out of the ordinary user's reach.
    environment.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
    environment.remove(u"LSAN_OPTIONS"_s);
    // A save in place keeps a copy of the change in the user's own data folder.
    environment.insert(u"XDG_DATA_HOME"_s, m_dataHome);
    writer.setProcessEnvironment(environment);
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList command = QStringList{m_writer} + arguments;
    const QStringList run = runningAsRoot() ? asNobody(command) : command;
    writer.start(run.first(), run.mid(1));
    if (!writer.waitForFinished(120000) || writer.exitStatus() != QProcess::NormalExit) {
        qWarning("the list writer did not finish: %s", qPrintable(writer.errorString()));
        return {false, u"<did not finish>"_s};
    }
    const QString output = QString::fromLocal8Bit(writer.readAllStandardOutput());
    if (writer.exitCode() > 1)
        qWarning("the list writer could not run (exit %d): %s", writer.exitCode(), qPrintable(output));
    return {writer.exitCode() == 0, output};
}

QString tst_ListPermissions::folder(const QString &name)
{
    const QString path = m_dir.filePath(name);
    if (!QDir().mkpath(path))
        qWarning("cannot make %s", qPrintable(path));
    ::chmod(QFile::encodeName(path).constData(), 0755);
    return path;
}

void tst_ListPermissions::writeProtectedFolderRewritesInPlace()
{
    const QString lists = folder(u"protected"_s);
    const QString path = lists + u"/Buzzwords.txt"_s;
    QVERIFY(writeBytes(path, "old entry\r\n"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QVERIFY(giveToWriter(path));
    QVERIFY(protectFolder(lists));
    const ino_t inode = inodeOf(path);

    const Result result = runWriter({u"write"_s, path, u"first"_s, u"second"_s});
    QVERIFY2(result.saved, qPrintable(result.reason));
    QCOMPARE(readBytes(path), QByteArray("first\r\nsecond\r\n"));
    QCOMPARE(inodeOf(path), inode); // the same file, written in place
    QCOMPARE(modeOf(path), mode_t(0640));
    QCOMPARE(QDir(lists).entryList(QDir::Files | QDir::Hidden), QStringList{u"Buzzwords.txt"_s});

    // A shorter list leaves no tail of the longer one behind.
    const Result shorter = runWriter({u"write"_s, path, u"x"_s});
    QVERIFY2(shorter.saved, qPrintable(shorter.reason));
    QCOMPARE(readBytes(path), QByteArray("x\r\n"));
}

void tst_ListPermissions::refusalsGiveTheRealReason_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason"); // what failed, the file, and errno 13: permission denied
    QTest::newRow("new file in a write-protected folder")
        << u"new file"_s << u"CannotCreate .*/Buzzwords.txt errno 13"_s;
    QTest::newRow("someone else's file in a write-protected folder")
        << u"foreign file"_s << u"CannotWrite .*/Buzzwords.txt errno 13"_s;
    QTest::newRow("home folder not writable")
        << u"home"_s << u"CannotCreate .*/home/.local errno 13"_s;
}

void tst_ListPermissions::refusalsGiveTheRealReason()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    const QString lists = folder(u"refusing"_s);
    const QString path = lists + u"/Buzzwords.txt"_s;
    QFile::remove(path);
    Result result;
    if (fault == u"new file"_s) {
        QVERIFY(protectFolder(lists));
        result = runWriter({u"write"_s, path, u"entry"_s});
        QVERIFY(!QFileInfo::exists(path));
    } else if (fault == u"foreign file"_s) {
        if (!runningAsRoot())
            QSKIP("a file of another user can only be made as root");
        QVERIFY(writeBytes(path, "theirs\r\n"));
        QVERIFY(protectFolder(lists));
        result = runWriter({u"write"_s, path, u"entry"_s});
        QCOMPARE(readBytes(path), QByteArray("theirs\r\n"));
    } else if (fault == u"home"_s) {
        const QString home = folder(u"refusing/home"_s);
        QVERIFY(protectFolder(home));
        result = runWriter({u"mkdir"_s, home + u"/.local/share/Quibbleton"_s});
        QVERIFY(!QFileInfo::exists(home + u"/.local"_s));
    }
    QVERIFY(!result.saved);
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(reason)).match(result.reason).hasMatch(),
             qPrintable(result.reason));
}

void tst_ListPermissions::atomicSaveKeepsPermissions()
{
    // Replacing the file by a new one keeps its permissions too.
    const QString lists = folder(u"open"_s);
    const QString path = lists + u"/Buzzwords.txt"_s;
    QVERIFY(writeBytes(path, "old\r\n"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0604) == 0);
    QVERIFY(giveToWriter(path));
    QVERIFY(giveToWriter(lists));
    const ino_t inode = inodeOf(path);
    const Result result = runWriter({u"write"_s, path, u"new"_s});
    QVERIFY2(result.saved, qPrintable(result.reason));
    QCOMPARE(readBytes(path), QByteArray("new\r\n"));
    QVERIFY(inodeOf(path) != inode); // a new file took the old one's place
    QCOMPARE(modeOf(path), mode_t(0604));
}

namespace {

QString toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return u"<%1 failed: %2>"_s.arg(program, QString::fromLocal8Bit(tool.readAllStandardError()));
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

struct Owner
{
    uid_t user = 0;
    gid_t group = 0;
    bool operator==(const Owner &) const = default;
};

Owner ownerOf(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return {info.st_uid, info.st_gid};
}

} // namespace

void tst_ListPermissions::saveKeepsOwnerAclAttributesAndLinks()
{
    if (!runningAsRoot())
        QSKIP("giving a file to another owner takes root");
    for (const QString &tool : {u"setfacl"_s, u"getfacl"_s, u"setfattr"_s, u"getfattr"_s})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP("the acl and attr tools are not installed");
    const QString lists = folder(u"shared"_s);
    const QString path = lists + u"/Buzzwords.txt"_s;
    const QString otherName = lists + u"/team list.txt"_s;
    QVERIFY(writeBytes(path, "old\r\n"));
    QVERIFY(::chown(QFile::encodeName(path).constData(), NobodyUid, NobodyGid) == 0);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0660) == 0);
    QCOMPARE(toolOutput(u"setfacl"_s, {u"-m"_s, u"u:daemon:rw,g:users:r"_s, path}), QString());
    QCOMPARE(toolOutput(u"setfattr"_s, {u"-n"_s, u"user.project"_s, u"-v"_s, u"standup"_s, path}), QString());
    const QString acl = toolOutput(u"getfacl"_s, {u"-c"_s, path});
    QVERIFY2(acl.contains(u"user:daemon:rw-"_s), qPrintable(acl));
    const QString attributes = toolOutput(u"getfattr"_s, {u"-d"_s, u"--absolute-names"_s, path});
    QVERIFY2(attributes.contains(u"user.project=\"standup\""_s), qPrintable(attributes));
    const mode_t mode = modeOf(path); // the ACL's mask shows in the group bits

    // Replaced atomically (one name): a new file, yet the same in all but its contents.
    QCOMPARE(writeBuzzwordFile(path, {u"new"_s}).kind, NoProblem);
    QCOMPARE(readBytes(path), QByteArray("new\r\n"));
    QCOMPARE(ownerOf(path), (Owner{NobodyUid, NobodyGid}));
    QCOMPARE(modeOf(path), mode);
    QCOMPARE(toolOutput(u"getfacl"_s, {u"-c"_s, path}), acl);
    QCOMPARE(toolOutput(u"getfattr"_s, {u"-d"_s, u"--absolute-names"_s, path}), attributes);

    // With a second name, both names keep showing one file.
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(otherName).constData()), 0);
    const ino_t inode = inodeOf(path);
    QCOMPARE(writeBuzzwordFile(path, {u"newer"_s, u"longer list"_s}).kind, NoProblem);
    QCOMPARE(inodeOf(path), inode);
    QCOMPARE(readBytes(otherName), QByteArray("newer\r\nlonger list\r\n"));
    QCOMPARE(writeBuzzwordFile(otherName, {u"x"_s}).kind, NoProblem); // shorter: no tail left behind
    QCOMPARE(readBytes(path), QByteArray("x\r\n"));
    QCOMPARE(inodeOf(otherName), inode);
    QCOMPARE(toolOutput(u"getfacl"_s, {u"-c"_s, path}), acl);
}

void tst_ListPermissions::fileOfAnotherOwnerIsRewrittenInPlace()
{
    // A shared folder: the writer may make files there and may write the
    // list, but a new file would be its own, and the owner would lose it.
    if (!runningAsRoot())
        QSKIP("a file of another user can only be made as root");
    const QString lists = folder(u"team"_s);
    QVERIFY(::chmod(QFile::encodeName(lists).constData(), 0777) == 0);
    const QString path = lists + u"/Buzzwords.txt"_s;
    QVERIFY(writeBytes(path, "theirs\r\n"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
    const ino_t inode = inodeOf(path);
    const Result result = runWriter({u"write"_s, path, u"mine"_s, u"theirs"_s});
    QVERIFY2(result.saved, qPrintable(result.reason));
    QCOMPARE(readBytes(path), QByteArray("mine\r\ntheirs\r\n"));
    QCOMPARE(inodeOf(path), inode);
    QCOMPARE(ownerOf(path), (Owner{0, 0}));
    QCOMPARE(modeOf(path), mode_t(0666));
}

QTEST_GUILESS_MAIN(tst_ListPermissions)
#include "tst_listpermissions.moc"
