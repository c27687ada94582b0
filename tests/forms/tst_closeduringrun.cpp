// Closing the main window while a sheet waits for a print service that does
// not answer, in a process of its own (runclosedriver): the process ends
// with status 0, shows no message box, leaves no job behind and, in the
// sanitizer build, has nothing to report about the step left to finish alone.
#include "support/privatecups.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class tst_CloseDuringRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void closingWhileTheServiceIsStoppedEndsCleanly();

private:
    PrivateCups cups;
};

void tst_CloseDuringRun::initTestCase()
{
    START_PRIVATE_CUPS_OR_SKIP(cups);
}

void tst_CloseDuringRun::closingWhileTheServiceIsStoppedEndsCleanly()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QFile list(dir.filePath(u"Buzzwords.txt"_s));
    QVERIFY(list.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 30; ++i)
        list.write("entry " + QByteArray::number(i) + "\r\n");
    list.close();
    QVERIFY(QDir().mkpath(dir.filePath(u"runtime"_s)));
    QFile::setPermissions(dir.filePath(u"runtime"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcess driver;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // the private scheduler's settings too
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
    env.insert(u"XDG_DATA_HOME"_s, dir.filePath(u"data"_s));
    env.insert(u"XDG_RUNTIME_DIR"_s, dir.filePath(u"runtime"_s));
    driver.setProcessEnvironment(env);

    QVERIFY(cups.suspendScheduler());
    driver.start(QStringLiteral(RUN_CLOSE_DRIVER), {list.fileName(), u"5"_s});
    const bool finished = driver.waitForFinished(60000);
    if (!finished) {
        driver.kill();
        driver.waitForFinished();
    }
    QVERIFY(cups.continueScheduler());
    const QString out = QString::fromLocal8Bit(driver.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(driver.readAllStandardError());
    QVERIFY2(finished, "the process did not end after its window was closed");
    QVERIFY2(driver.exitStatus() == QProcess::NormalExit, qPrintable(err));
    QVERIFY2(driver.exitCode() == 0, qPrintable(out + err));
    QCOMPARE(out, u"closing during the run: yes\n"_s); // and no box
    for (const QString &report : {u"Sanitizer"_s, u"runtime error"_s, u"QObject"_s})
        QVERIFY2(!err.contains(report), qPrintable(err));
    // The sheet in flight never reached the service: no job comes later.
    QVERIFY(cups.noJobArrives(1000ms));
    QVERIFY2(cups.pendingJobs().isEmpty(), qPrintable(cups.pendingJobs().join(u'\n')));
    // A scheduler stopped part-way can leave its queue stopped: not for another test.
    QVERIFY(cups.resume(PrivateCups::DefaultQueue));
}

QTEST_GUILESS_MAIN(tst_CloseDuringRun)
#include "tst_closeduringrun.moc"
