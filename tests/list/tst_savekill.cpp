// A save killed part-way, many times at random moments: the file is always
// the whole old list or the whole new one, never a mixture or a stub.
#include "list/buzzwordfile.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_SaveKill : public QObject
{
    Q_OBJECT
private slots:
    void killedSavesNeverLoseTheList();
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
    QCOMPARE(writeBuzzwordFile(path, first), QString());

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

QTEST_GUILESS_MAIN(tst_SaveKill)
#include "tst_savekill.moc"
