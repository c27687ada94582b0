// Another local user who shares the list's folder puts something where the
// list's lock file goes: a pipe, a file of theirs (held locked or not), a
// link to another file, a folder. No save of the list's owner freezes, fails
// or touches what the link leads to; a lock held for good is gone around
// after a few seconds. Both users are ordinary users, never root.
#include "list/buzzwordfile.h"
#include "list/listlock.h"
#include "support/otherusers.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class tst_LockSquat : public QObject
{
    Q_OBJECT
private slots:
    void squattedLockNeverStopsASave_data();
    void squattedLockNeverStopsASave();
};

void tst_LockSquat::squattedLockNeverStopsASave_data()
{
    QTest::addColumn<QString>("squat");      // what the other user puts at the lock file's name
    QTest::addColumn<bool>("goneAround");    // the save had to go around a lock held for good
    QTest::newRow("a pipe") << u"fifo"_s << false;
    QTest::newRow("an empty file of theirs") << u"file"_s << false;
    QTest::newRow("a file of theirs, held locked") << u"held"_s << true;
    QTest::newRow("a link to the owner's other file") << u"link"_s << false;
    QTest::newRow("a folder") << u"folder"_s << false;
    QTest::newRow("a pipe, in a folder every user may write") << u"sticky"_s << false;
}

void tst_LockSquat::squattedLockNeverStopsASave()
{
    QFETCH(QString, squat);
    QFETCH(bool, goneAround);
    if (!LocalUser::available())
        QSKIP("needs root and setpriv to run the two users");

    LocalUser owner{64993, {}}, squatter{64994, {}};
    SharedListWorld world;
    const QString unmade = world.prepare(owner, squatter);
    QVERIFY2(unmade.isEmpty(), qPrintable(unmade));
    const QString &writer = world.writer;
    const QString &team = world.team;
    if (squat == u"sticky"_s)
        QVERIFY(::chmod(QFile::encodeName(team).constData(), 01777) == 0);
    const QString path = team + u"/Buzzwords.txt"_s;
    QVERIFY(!writeBuzzwordFile(path, {u"Alpha"_s}));
    QVERIFY(giveTo(path, owner.uid));
    const QString lock = team + u"/.Buzzwords.txt.quibbleton-lock"_s;
    QCOMPARE(ListLock::lockFileName(path), lock);
    const QString otherFile = owner.dataHome + u"/private.txt"_s;
    QVERIFY(!writeBuzzwordFile(otherFile, {u"Private"_s}));
    QVERIFY(giveTo(otherFile, owner.uid));

    QProcess holder;
    const auto as = [&](const QStringList &command) {
        const LocalUser::Outcome done = squatter.run(command);
        return done.finished && done.code == 0;
    };
    if (squat == u"fifo"_s || squat == u"sticky"_s)
        QVERIFY(as({u"mkfifo"_s, lock}));
    else if (squat == u"file"_s)
        QVERIFY(as({u"touch"_s, lock}));
    else if (squat == u"link"_s)
        QVERIFY(as({u"ln"_s, u"-s"_s, otherFile, lock}));
    else if (squat == u"folder"_s)
        QVERIFY(as({u"mkdir"_s, lock}));
    else if (squat == u"held"_s) {
        QVERIFY(as({u"touch"_s, lock}));
        const QStringList command = squatter.asUser({u"flock"_s, u"-x"_s, lock, u"sleep"_s, u"120"_s});
        holder.start(command.first(), command.mid(1));
        QVERIFY(holder.waitForStarted());
        QTRY_COMPARE(ListLock(path).tryTake(), ListLock::State::Busy);
    }

    const LocalUser::Outcome saved = owner.run({writer, u"save"_s, path, u"Beta"_s}, {}, 30000);
    if (holder.state() != QProcess::NotRunning) {
        holder.kill();
        holder.waitForFinished();
    }
    QVERIFY2(saved.finished && saved.code == 0, qPrintable(saved.output));
    QCOMPARE(saved.output.contains(u"went around the lock"_s), goneAround);
    QCOMPARE(readBuzzwordFile(path).entries, (QStringList{u"Alpha"_s, u"Beta"_s}));
    QCOMPARE(readBuzzwordFile(otherFile).entries, QStringList{u"Private"_s});
    // Nothing of the save's but the list (and what the squatter put there) is left.
    QStringList left = QDir(team).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(left, (QStringList{u".Buzzwords.txt.quibbleton-lock"_s, u"Buzzwords.txt"_s}));
}

QTEST_GUILESS_MAIN(tst_LockSquat)
#include "tst_locksquat.moc"
