// A save killed part-way, many times at random moments: the file is always
// the whole old list or the whole new one, never a mixture or a stub. And a
// save killed at each of its writes, truncations, syncs, renames and
// removals in turn, on both ways of saving (a new file renamed over the old
// one; the old one written over in place), by one ordinary user: the list is
// old or new (in place, once that user runs the program again), and the
// next save by another user sharing the list takes the lock at once and
// leaves nothing of ours beside the list but the lock file.
#include "list/buzzwordfile.h"
#include "support/otherusers.h"

#include <QProcess>
#include <QStandardPaths>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_SaveKill : public QObject
{
    Q_OBJECT
private slots:
    void killedSavesNeverLoseTheList();
    void killedAtEachStep_data();
    void killedAtEachStep();
};

void tst_SaveKill::killedSavesNeverLoseTheList()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"Buzzwords.txt"_s);
    constexpr int entries = 20000; // about half a megabyte: kills land inside writes
    QStringList first, second;
    for (int i = 0; i < entries; ++i) {
        first.append(u"first list, entry %1"_s.arg(i));
        second.append(u"second list, entry %1"_s.arg(i));
    }
    const QByteArray firstBytes = encodeBuzzwords(first);
    const QByteArray secondBytes = encodeBuzzwords(second);
    QVERIFY(!writeBuzzwordFile(path, first));

    QRandomGenerator random(20261212);
    constexpr int kills = 150;
    int sawFirst = 0, sawSecond = 0;
    for (int kill = 0; kill < kills; ++kill) {
        QProcess saver;
        saver.start(QCoreApplication::applicationDirPath() + u"/savelooper"_s, {path, QString::number(entries)});
        QVERIFY2(saver.waitForStarted(), qPrintable(saver.errorString()));
        QVERIFY2(saver.waitForReadyRead(30000), "the saver never finished its first save");
        QThread::usleep(random.bounded(40000));
        saver.kill(); // SIGKILL: no clean-up runs
        QVERIFY(saver.waitForFinished());
        QVERIFY2(saver.exitStatus() == QProcess::CrashExit, "the saver stopped by itself: a save failed");

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (bytes == firstBytes)
            ++sawFirst;
        else if (bytes == secondBytes)
            ++sawSecond;
        else
            QFAIL(qPrintable(u"after kill %1 the file holds %2 bytes of neither list"_s.arg(kill).arg(bytes.size())));
    }
    qInfo("%d kills: the whole first list %d times, the whole second list %d times", kills, sawFirst, sawSecond);
    QVERIFY(sawFirst > 0 && sawSecond > 0);
}

void tst_SaveKill::killedAtEachStep_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QString>("calls"); // the system calls killed at, the first one, then the second, ...
    const QStringList steps{u"write"_s, u"fsync"_s, u"rename,renameat,renameat2"_s};
    for (const QString &step : steps)
        QTest::addRow("renamed into place, at %s", qPrintable(step.section(u',', 0, 0))) << false << step;
    // In place, the journal is written and renamed into the user's data
    // folder first, and removed last.
    for (const QString &step : steps + QStringList{u"pwrite64"_s, u"ftruncate"_s, u"unlink,unlinkat"_s})
        QTest::addRow("written in place, at %s", qPrintable(step.section(u',', 0, 0))) << true << step;
}

void tst_SaveKill::killedAtEachStep()
{
    QFETCH(bool, inPlace);
    QFETCH(QString, calls);
    if (!LocalUser::available())
        QSKIP("needs root and setpriv to run the two users' copies");
    if (QStandardPaths::findExecutable(u"strace"_s).isEmpty())
        QSKIP("needs strace to kill a save at a chosen step");

    LocalUser saver{64991, {}}, other{64992, {}};
    SharedListWorld world;
    const QString unmade = world.prepare(saver, other);
    QVERIFY2(unmade.isEmpty(), qPrintable(unmade));
    const QString &writer = world.writer;
    const QString &team = world.team;
    const QString path = team + u"/Buzzwords.txt"_s;

    // The saver's save removes a long entry and adds a short one: the new
    // list is shorter, so an overwrite cut short leaves the old one's tail.
    const QByteArray oldBytes = "Alpha\r\nBeta, a long phrase of synergy across the value chain\r\nGamma\r\n";
    const QStringList change{u"-Beta, a long phrase of synergy across the value chain"_s, u"Delta"_s};
    // The file is the other user's when the saver must write it in place.
    const auto reset = [&] {
        QDir(team).removeRecursively();
        return makeSharedFolder(team) && !writeBuzzwordFile(path, decodeBuzzwords(oldBytes))
            && giveTo(path, inPlace ? other.uid : saver.uid);
    };
    const auto bytesOf = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    };
    const QStringList save = QStringList{writer, u"save"_s, path} + change;
    QVERIFY(reset());
    const LocalUser::Outcome plain = saver.run(save);
    QVERIFY2(plain.finished && plain.code == 0, qPrintable(plain.output));
    const QByteArray newBytes = bytesOf();
    QCOMPARE(newBytes, QByteArray("Alpha\r\nDelta\r\nGamma\r\n"));
    // The way of saving the row is about is the one taken.
    const QDir journals(saver.dataHome + u"/listwriter/unfinished saves"_s);

    int kills = 0;
    for (int call = 1; call <= 80; ++call) {
        QVERIFY(reset());
        const QStringList strace{u"strace"_s, u"-f"_s, u"-qq"_s, u"-o"_s, u"/dev/null"_s, u"-e"_s, u"trace="_s + calls,
                                 u"-e"_s, u"inject=%1:signal=KILL:when=%2"_s.arg(calls).arg(call)};
        const LocalUser::Outcome killed = saver.run(save, strace);
        if (killed.finished && killed.code == 0)
            break; // the save has no such step left
        QVERIFY2(!killed.output.contains(u"<did not finish"_s), "a save under strace hung");
        ++kills;
        QByteArray now = bytesOf();
        if (inPlace) {
            // A mixture may be there until the saver runs again.
            const LocalUser::Outcome again = saver.run({writer, u"finish"_s});
            QVERIFY2(again.finished && again.code == 0, qPrintable(again.output));
            now = bytesOf();
            QVERIFY2(journals.entryList(QDir::Files | QDir::Hidden).isEmpty(),
                     qPrintable(journals.entryList(QDir::Files | QDir::Hidden).join(u", "_s)));
        }
        QVERIFY2(now == oldBytes || now == newBytes,
                 qPrintable(u"killed at call %1 of %2, the list holds: %3"_s.arg(call).arg(calls,
                                                                                     QString::fromUtf8(now))));
        // The other user saves at once, and what the kill left beside the list goes.
        const LocalUser::Outcome next = other.run({writer, u"save"_s, path, u"Epsilon"_s});
        QVERIFY2(next.finished && next.code == 0, qPrintable(next.output));
        QVERIFY2(!next.output.contains(u"went around the lock"_s), "the lock was still held after the kill");
        QVERIFY(bytesOf().contains("Epsilon\r\n"));
        const QStringList beside = QDir(team).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QCOMPARE(beside, (QStringList{u".Buzzwords.txt.quibbleton-lock"_s, u"Buzzwords.txt"_s}));
    }
    QVERIFY2(kills > 0, "no save was killed: the step is not one this way of saving takes");
    qInfo("%d kills", kills);
}

QTEST_GUILESS_MAIN(tst_SaveKill)
#include "tst_savekill.moc"
