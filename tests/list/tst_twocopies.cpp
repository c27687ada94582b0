// Two copies of the program open on one list file, as after a double start:
// each one's additions and removals reach the file without dropping the
// other's, also when both save at the same moment, and each shows what the
// other saved.
#include "list/buzzwordfile.h"
#include "list/listfileread.h"
#include "list/listlock.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class Copy
{
public:
    // `runtimeFolder`: the copy's own XDG_RUNTIME_DIR, as for another login session.
    explicit Copy(const QString &path, const QString &runtimeFolder = {})
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (!runtimeFolder.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeFolder);
            m_process.setProcessEnvironment(environment);
        }
        m_process.start(QCoreApplication::applicationDirPath() + u"/listcopy"_s, {path});
    }
    ~Copy()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished();
    }

    void send(const QString &command)
    {
        m_process.write((command + u'\n').toUtf8());
        m_process.waitForBytesWritten(); // now, so the two copies work at the same time
    }

    // The copy's next answer; its commands may take long in a slow build.
    QString answer()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(60000))
                return u"<no answer: "_s + m_process.errorString() + u'>';
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    // Whether an answer comes within `ms`: a copy waiting for the lock gives none.
    bool answersWithin(int ms)
    {
        return m_process.canReadLine() || m_process.waitForReadyRead(ms);
    }

    QString ask(const QString &command)
    {
        send(command);
        return answer();
    }

    QStringList shown()
    {
        const QString line = ask(u"list"_s);
        return line == u"list"_s ? QStringList() : line.mid(5).split(u'|');
    }

private:
    QProcess m_process;
};

QStringList fileEntries(const QString &path)
{
    const BuzzwordFileRead read = readBuzzwordFile(path);
    return read.entries;
}

} // namespace

class tst_TwoCopies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void editsOfBothCopiesReachTheFile();
    void copyWaitsForTheLockTakenByAnotherWay_data();
    void copyWaitsForTheLockTakenByAnotherWay();
    void savingAtTheSameMomentLosesNothing_data();
    void savingAtTheSameMomentLosesNothing();

private:
    QTemporaryDir m_runtime;
};

void tst_TwoCopies::initTestCase()
{
    QVERIFY2(m_runtime.isValid(), qPrintable(m_runtime.errorString()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path())); // the copies' locks meet here
}

void tst_TwoCopies::editsOfBothCopiesReachTheFile()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"Buzzwords.txt"_s);
    QVERIFY(!writeBuzzwordFile(path, {u"Synergy"_s, u"Bandwidth"_s}));

    Copy first(path), second(path);
    QCOMPARE(first.answer(), u"loaded"_s);
    QCOMPARE(second.answer(), u"loaded"_s);

    QCOMPARE(first.ask(u"add FromFirst"_s), u"saved"_s);
    QCOMPARE(second.ask(u"add FromSecond"_s), u"saved"_s);
    QCOMPARE(fileEntries(path), (QStringList{u"Bandwidth"_s, u"FromFirst"_s, u"FromSecond"_s, u"Synergy"_s}));
    QCOMPARE(second.ask(u"remove Synergy"_s), u"saved"_s);
    const QStringList expected{u"Bandwidth"_s, u"FromFirst"_s, u"FromSecond"_s};
    QCOMPARE(fileEntries(path), expected);

    // The first copy shows the second one's changes without being touched.
    QTRY_COMPARE_WITH_TIMEOUT(first.shown(), expected, 30000);
    QCOMPARE(second.shown(), expected);
}

void tst_TwoCopies::copyWaitsForTheLockTakenByAnotherWay_data()
{
    savingAtTheSameMomentLosesNothing_data();
}

// This test holds the lock as a copy saving through the first path would; a
// copy reaching the file the other way must wait for it, then save.
void tst_TwoCopies::copyWaitsForTheLockTakenByAnotherWay()
{
    QFETCH(QString, way);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QVERIFY(QDir(dir.path()).mkdir(u"lists"_s));
    const QString path = dir.filePath(u"lists/Buzzwords.txt"_s);
    QVERIFY(!writeBuzzwordFile(path, {u"Synergy"_s}));
    QString otherPath = path, otherRuntime;
    if (way == u"file link"_s) {
        otherPath = dir.filePath(u"link.txt"_s);
        QVERIFY(QFile::link(path, otherPath));
    } else if (way == u"folder link"_s) {
        QVERIFY(QFile::link(dir.filePath(u"lists"_s), dir.filePath(u"shortcut"_s)));
        otherPath = dir.filePath(u"shortcut/Buzzwords.txt"_s);
    } else if (way == u"hard link"_s) {
        otherPath = dir.filePath(u"second name.txt"_s);
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(otherPath).constData()), 0);
    } else if (way == u"runtime"_s) {
        QVERIFY(QDir(dir.path()).mkdir(u"run2"_s));
        otherRuntime = dir.filePath(u"run2"_s);
    }

    ListLock saving(absoluteListPath(path));
    QCOMPARE(saving.tryTake(), ListLock::State::Held);
    Copy copy(otherPath, otherRuntime);
    QCOMPARE(copy.answer(), u"loaded"_s);
    copy.send(u"add Bandwidth"_s);
    QVERIFY2(!copy.answersWithin(1500), "the copy saved while the lock was held");
    QCOMPARE(fileEntries(path), QStringList{u"Synergy"_s});
    saving.release();
    QCOMPARE(copy.answer(), u"saved"_s);
    QCOMPARE(fileEntries(path), (QStringList{u"Bandwidth"_s, u"Synergy"_s}));
}

void tst_TwoCopies::savingAtTheSameMomentLosesNothing_data()
{
    // How the second copy reaches the first one's file.
    QTest::addColumn<QString>("way");
    QTest::newRow("same path") << u"same"_s;
    QTest::newRow("symbolic link to the file") << u"file link"_s;
    QTest::newRow("symbolic link to its folder") << u"folder link"_s;
    QTest::newRow("hard link") << u"hard link"_s;
    QTest::newRow("other runtime folders") << u"runtime"_s;
}

void tst_TwoCopies::savingAtTheSameMomentLosesNothing()
{
    QFETCH(QString, way);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QVERIFY(QDir(dir.path()).mkdir(u"lists"_s));
    const QString path = dir.filePath(u"lists/Buzzwords.txt"_s);
    // A long list makes each save take a while, so the two copies' saves overlap.
    QStringList expected;
    for (int i = 0; i < 20000; ++i)
        expected.append(u"entry %1"_s.arg(i));
    QVERIFY(!writeBuzzwordFile(path, expected));

    QString otherPath = path;
    QString firstRuntime, secondRuntime;
    if (way == u"file link"_s) {
        otherPath = dir.filePath(u"link.txt"_s);
        QVERIFY(QFile::link(path, otherPath));
    } else if (way == u"folder link"_s) {
        QVERIFY(QFile::link(dir.filePath(u"lists"_s), dir.filePath(u"shortcut"_s)));
        otherPath = dir.filePath(u"shortcut/Buzzwords.txt"_s);
    } else if (way == u"hard link"_s) {
        otherPath = dir.filePath(u"second name.txt"_s);
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(otherPath).constData()), 0);
    } else if (way == u"runtime"_s) {
        QVERIFY(QDir(dir.path()).mkdir(u"run1"_s) && QDir(dir.path()).mkdir(u"run2"_s));
        firstRuntime = dir.filePath(u"run1"_s);
        secondRuntime = dir.filePath(u"run2"_s);
    }

    Copy first(path, firstRuntime), second(otherPath, secondRuntime);
    QCOMPARE(first.answer(), u"loaded"_s);
    QCOMPARE(second.answer(), u"loaded"_s);
    constexpr int each = 60;
    first.send(u"addmany first %1"_s.arg(each));
    second.send(u"addmany second %1"_s.arg(each));
    QCOMPARE(first.answer(), u"saved"_s);
    QCOMPARE(second.answer(), u"saved"_s);

    for (int i = 1; i <= each; ++i)
        expected << u"first%1"_s.arg(i) << u"second%1"_s.arg(i);
    QStringList inFile = fileEntries(path);
    inFile.sort();
    expected.sort();
    QCOMPARE(inFile, expected);
    if (way == u"hard link"_s)
        QCOMPARE(fileEntries(otherPath).size(), expected.size()); // still one file under two names
}

QTEST_GUILESS_MAIN(tst_TwoCopies)
#include "tst_twocopies.moc"
