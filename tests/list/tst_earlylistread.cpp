// The list read and sorted beside the start of the interface: the window gets
// exactly what reading the file itself would give, only for the file it asks
// for, sorted for its own locale, and a change made meanwhile still shows.
// Built with its own main(): the read starts before the application object
// exists, as in the program, and Qt must still run on the main thread.
#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"
#include "list/buzzwordpath.h"
#include "list/earlylistread.h"
#include "list/listdocument.h"
#include "list/listlocation.h"
#include "waitedsave.h"
#include "support/filebytes.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <random>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Long enough to be checked and sorted on two cores, in no order.
QStringList shuffledPhrases()
{
    const QStringList words{u"synergy"_s, u"Synergy"_s, u"léverage"_s, u"bandwidth"_s, u"Ökosystem"_s,
                            u"paradigm"_s, u"-shift"_s, u"KPI"_s, u"kpi"_s, u"ROI"_s, u"é"_s, u"ß"_s};
    std::mt19937 random(13);
    std::uniform_int_distribution<qsizetype> pick(0, words.size() - 1);
    QStringList phrases;
    for (int i = 0; i < 5000; ++i)
        phrases.append(words.at(pick(random)) + u' ' + words.at(pick(random)) + u' ' + words.at(pick(random)));
    return phrases;
}

QByteArray linesOf(const QStringList &entries)
{
    return entries.join(u"\r\n"_s).toUtf8() + "\r\n";
}

} // namespace

class tst_EarlyListRead : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void startupPathIsTheOneTheWindowReads_data();
    void startupPathIsTheOneTheWindowReads();
    void givesWhatReadingItselfGives_data();
    void givesWhatReadingItselfGives();
    void anotherFileIsReadAfresh();
    void sortedAgainForAnotherLocale();
    void changeMeanwhileIsFollowed();

private:
    QTemporaryDir m_dir;
};

void tst_EarlyListRead::init()
{
    QVERIFY2(m_dir.isValid(), qPrintable(m_dir.errorString()));
}

void tst_EarlyListRead::startupPathIsTheOneTheWindowReads_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored"); // "-": nothing stored
    QTest::addColumn<QString>("expected");
    const QString home = QDir::homePath();
    QTest::newRow("file given") << u"/lists/given.txt"_s << u"/lists/stored.txt"_s << u"/lists/given.txt"_s;
    QTest::newRow("stored") << QString() << u"/lists/stored.txt"_s << u"/lists/stored.txt"_s;
    QTest::newRow("stored with ~") << QString() << u"~/stored.txt"_s << home + u"/stored.txt"_s;
    QTest::newRow("nothing stored") << QString() << u"-"_s << defaultBuzzwordPath();
    // Names no file: the window reads nothing either.
    QTest::newRow("stored relative") << QString() << u"relative.txt"_s << QString();
    QTest::newRow("stored empty") << QString() << QString() << QString();
}

void tst_EarlyListRead::startupPathIsTheOneTheWindowReads()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(u"config"_s));
    QSettings settings;
    settings.clear();
    if (stored != u"-"_s)
        writeBuzzwordPath(stored);
    QCOMPARE(ListLocation::atStart(given).file, expected);
}

void tst_EarlyListRead::givesWhatReadingItselfGives_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("long, in no order") << linesOf(shuffledPhrases());
    QStringList sorted = shuffledPhrases();
    BuzzwordList english(QLocale(QLocale::English, QLocale::UnitedStates));
    english.ReplaceAll(sorted);
    QTest::newRow("long, in order") << linesOf(english.entries());
    QTest::newRow("one Windows-1252 line") << QByteArray("zeta\r\nna\xefve\ncaf\xc3\xa9\rAlpha");
    QTest::newRow("empty") << QByteArray();
}

void tst_EarlyListRead::givesWhatReadingItselfGives()
{
    QFETCH(QByteArray, bytes);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString path = m_dir.filePath(u"list.txt"_s);
    QVERIFY(writeBytes(path, bytes));

    EarlyListRead early(path, english);
    BuzzwordList listEarly(english);
    ListDocument documentEarly(listEarly);
    QCOMPARE(documentEarly.load(path, &early).kind, NoProblem);
    BuzzwordList listItself(english);
    ListDocument documentItself(listItself);
    QCOMPARE(documentItself.load(path).kind, NoProblem);

    QCOMPARE(listEarly.entries(), listItself.entries());
    QCOMPARE(listEarly.ListCount(), int(decodeBuzzwords(bytes).size()));
    QCOMPARE(documentEarly.followedPath(), documentItself.followedPath());
    QVERIFY(!documentEarly.hasPendingEdits());
    // What was read is given once: a second load reads the file itself.
    QVERIFY(!early.take(documentEarly.followedPath()));

    // The file counts as read: a save after an edit writes without asking.
    listEarly.AddItem(u"new"_s);
    QVERIFY(saveAndWait(documentEarly, path, [](const QString &) { return false; }).ok());
}

void tst_EarlyListRead::anotherFileIsReadAfresh()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString first = m_dir.filePath(u"first.txt"_s);
    const QString second = m_dir.filePath(u"second.txt"_s);
    QVERIFY(writeBytes(first, "from the first\r\n"));
    QVERIFY(writeBytes(second, "from the second\r\n"));

    EarlyListRead early(first, english);
    BuzzwordList list(english);
    ListDocument document(list);
    QCOMPARE(document.load(second, &early).kind, NoProblem);
    QCOMPARE(list.entries(), QStringList{u"from the second"_s});
    QCOMPARE(document.followedPath(), second);
}

void tst_EarlyListRead::sortedAgainForAnotherLocale()
{
    // Swedish puts "ö" after "z"; English takes it for an "o".
    const QString path = m_dir.filePath(u"list.txt"_s);
    QVERIFY(writeBytes(path, u"zebra\r\nost\r\nöl\r\n"_s.toUtf8()));

    EarlyListRead early(path, QLocale(QLocale::Swedish, QLocale::Sweden));
    BuzzwordList list(QLocale(QLocale::English, QLocale::UnitedStates));
    ListDocument document(list);
    QCOMPARE(document.load(path, &early).kind, NoProblem);
    QCOMPARE(list.entries(), (QStringList{u"öl"_s, u"ost"_s, u"zebra"_s}));
}

void tst_EarlyListRead::changeMeanwhileIsFollowed()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString path = m_dir.filePath(u"list.txt"_s);
    QVERIFY(writeBytes(path, "before\r\n"));
    EarlyListRead early(path, english);
    QTest::qWait(50); // read by now, and the file's time stamp moves on
    QVERIFY(writeBytes(path, "after\r\nmeanwhile\r\n"));

    BuzzwordList list(english);
    ListDocument document(list);
    QCOMPARE(document.load(path, &early).kind, NoProblem);
    QTRY_COMPARE(list.entries(), (QStringList{u"after"_s, u"meanwhile"_s}));
}

int main(int argc, char *argv[])
{
    // As the program does: the read starts before the application object,
    // here with nothing of Qt used before it, and takes its time about it.
    char folder[] = "/tmp/earlylistread-XXXXXX";
    if (!::mkdtemp(folder))
        return 1;
    const std::string listPath = std::string(folder) + "/list.txt";
    std::ofstream(listPath) << "synergy\r\nbandwidth\r\n";
    {
        EarlyListRead early(QString::fromLocal8Bit(listPath.c_str()), QLocale::c());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QCoreApplication app(argc, argv);
        QCoreApplication::setOrganizationName(u"Quibbleton"_s);
        QCoreApplication::setApplicationName(u"Quibbleton Test"_s);
        const bool qtOnMainThread = app.thread() == QThread::currentThread();
        std::remove(listPath.c_str());
        ::rmdir(folder);
        if (!qtOnMainThread) {
            std::fputs("FAIL: the early read took Qt's main thread from the program's\n", stderr);
            return 1;
        }
        tst_EarlyListRead test;
        return QTest::qExec(&test, argc, argv);
    }
}

#include "tst_earlylistread.moc"
