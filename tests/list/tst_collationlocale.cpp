// The list sorts by the environment's collation locale, chosen as the C
// library chooses it for sort(1): LC_ALL, then LC_COLLATE, then LANG.
#include "list/buzzwordlist.h"
#include "list/collationlocale.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Every row changes the process environment, so the three variables are saved before the first
// test and put back after the last one.
class tst_CollationLocale : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void chosenFromTheEnvironment_data();
    void chosenFromTheEnvironment();
    void theListFollowsLcCollate();

private:
    void setEnvironment(const QString &all, const QString &collate, const QString &lang);
    QByteArray m_saved[3];
};

namespace {
// The order is the lookup order, LC_ALL before LC_COLLATE before LANG, and index i here matches
// index i in m_saved and in setEnvironment's values.
const char *const Variables[] = {"LC_ALL", "LC_COLLATE", "LANG"};
}

void tst_CollationLocale::initTestCase()
{
    for (int i = 0; i < 3; ++i)
        m_saved[i] = qgetenv(Variables[i]);
}

void tst_CollationLocale::cleanupTestCase()
{
    for (int i = 0; i < 3; ++i)
        qputenv(Variables[i], m_saved[i]);
}

void tst_CollationLocale::setEnvironment(const QString &all, const QString &collate, const QString &lang)
{
    const QString values[] = {all, collate, lang};
    for (int i = 0; i < 3; ++i) {
        // A null string removes the variable, while an empty one sets it to "", so the "empty
        // LC_ALL" row really tests a set but empty value.
        if (values[i].isNull())
            qunsetenv(Variables[i]);
        else
            qputenv(Variables[i], values[i].toLocal8Bit());
    }
}

void tst_CollationLocale::chosenFromTheEnvironment_data()
{
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("collate");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");
    // A default QString is null, so each use of unset removes that variable rather than emptying
    // it.
    const QString unset;
    // LC_ALL is unset here, so LC_COLLATE (sv_SE.UTF-8) is chosen over LANG, and the expected name
    // drops the ".UTF-8" codeset.
    QTest::newRow("LC_COLLATE apart from LANG") << unset << u"sv_SE.UTF-8"_s << u"en_US.UTF-8"_s << u"sv_SE"_s;
    QTest::newRow("LC_ALL over LC_COLLATE") << u"de_DE.UTF-8"_s << u"sv_SE.UTF-8"_s << u"en_US.UTF-8"_s << u"de_DE"_s;
    QTest::newRow("empty LC_ALL counts as unset") << u""_s << u"sv_SE.UTF-8"_s << u"en_US.UTF-8"_s << u"sv_SE"_s;
    QTest::newRow("LANG alone") << unset << unset << u"fr_FR.UTF-8"_s << u"fr_FR"_s;
    // Both the codeset and the "@euro" modifier are dropped, leaving de_DE.
    QTest::newRow("modifier") << unset << u"de_DE.ISO-8859-15@euro"_s << unset << u"de_DE"_s;
    // "C", "POSIX" and "C.UTF-8" all come out as "C", even when LANG names another language.
    QTest::newRow("C collation under another language") << unset << u"C"_s << u"sv_SE.UTF-8"_s << u"C"_s;
    QTest::newRow("POSIX") << unset << u"POSIX"_s << unset << u"C"_s;
    QTest::newRow("C.UTF-8") << u"C.UTF-8"_s << unset << unset << u"C"_s;
    QTest::newRow("nothing set") << unset << unset << unset << u"C"_s;
}

void tst_CollationLocale::chosenFromTheEnvironment()
{
    QFETCH(QString, all);
    QFETCH(QString, collate);
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    setEnvironment(all, collate, lang);
    QCOMPARE(collationLocale().name(), expected);
}

void tst_CollationLocale::theListFollowsLcCollate()
{
    // Swedish puts Ä and Ö after Z; English files them under A and O.
    const QStringList words{u"Zoom call"_s, u"Ödmjukhet"_s, u"Ärende"_s, u"apple"_s, u"Offsite"_s};

    setEnvironment({}, u"sv_SE.UTF-8"_s, u"en_US.UTF-8"_s);
    // The list takes no locale, so it must take its order from the environment set just before it
    // is built.
    BuzzwordList swedish;
    swedish.ReplaceAll(words);
    QCOMPARE(swedish.entries(),
             (QStringList{u"apple"_s, u"Offsite"_s, u"Zoom call"_s, u"Ärende"_s, u"Ödmjukhet"_s}));

    // With LC_COLLATE now unset, LANG decides, giving English order.
    setEnvironment({}, {}, u"en_US.UTF-8"_s);
    BuzzwordList english;
    english.ReplaceAll(words);
    QCOMPARE(english.entries(),
             (QStringList{u"apple"_s, u"Ärende"_s, u"Ödmjukhet"_s, u"Offsite"_s, u"Zoom call"_s}));
}

QTEST_GUILESS_MAIN(tst_CollationLocale)
#include "tst_collationlocale.moc"
