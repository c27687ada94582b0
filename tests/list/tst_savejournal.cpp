// The journal of a save in place: left to its save while that runs (a
// second copy of the program starting or saving must not take it for a
// kill's leftover), and finished by the next one once its save is gone.
#include "list/buzzwordfile.h"
#include "list/savejournal.h"
#include "support/filebytes.h"
#include "support/testworld.h"

#include <QtTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class tst_SaveJournal : public QObject
{
    Q_OBJECT
private slots:
    void liveJournalIsLeftToItsSave();
};

void tst_SaveJournal::liveJournalIsLeftToItsSave()
{
    TestWorld world;
    const QString path = world.path(u"Buzzwords.txt"_s);
    const QByteArray oldBytes = "old\r\n";
    const QByteArray newBytes = "new\r\nlonger\r\n";
    QVERIFY(writeBytes(path, oldBytes));
    struct stat file {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &file), 0);
    const auto journals = [] {
        return QDir(SaveJournal::folder()).entryList(QDir::Files | QDir::Hidden);
    };

    {
        SaveJournal live;
        QCOMPARE(live.begin(QFile::encodeName(path), file, oldBytes, newBytes), 0);
        QCOMPARE(journals().size(), 1);
        // Another copy starts or saves meanwhile: the journal and the list stay the save's own.
        SaveJournal::finishInterruptedSaves();
        QCOMPARE(journals().size(), 1);
        QCOMPARE(readBytes(path), oldBytes);
        // The save is cut short (its program killed): the journal stays, unlocked.
    }
    QCOMPARE(journals().size(), 1);
    SaveJournal::finishInterruptedSaves();
    QCOMPARE(journals(), QStringList());
    QCOMPARE(readBytes(path), newBytes);
}

QTEST_GUILESS_MAIN(tst_SaveJournal)
#include "tst_savejournal.moc"
