// The list keeps alphabetical order ignoring case, in any locale, the C locale included.
#include "list/buzzwordlist.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_BuzzwordList : public QObject
{
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void addItemFindsItsPlace();
    void removeAndClear();
    void modelStaysConsistent();
};

void tst_BuzzwordList::order_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
}

void tst_BuzzwordList::order()
{
    QFETCH(QLocale, locale);
    // Case and accents do not decide the order; of two entries equal but for
    // case, the one with the capital (lower code point) comes first.
    const QStringList expected{u""_s, u"  leading"_s, u"Apple"_s, u"apple"_s, u"Éclair"_s, u"eclairs"_s,
                               u"paradigm"_s, u"Synergy"_s, u"synergy"_s, u"zebra"_s};
    QStringList shuffled = expected;
    std::reverse(shuffled.begin(), shuffled.end());
    std::swap(shuffled[2], shuffled[7]);

    BuzzwordList loaded(locale);
    loaded.ReplaceAll(shuffled);
    BuzzwordList added(locale);
    for (const QString &entry : shuffled)
        added.AddItem(entry);

    QCOMPARE(loaded.entries(), expected);
    QCOMPARE(added.entries(), loaded.entries());
    QCOMPARE(loaded.List(0), QString());
}

void tst_BuzzwordList::addItemFindsItsPlace()
{
    BuzzwordList list(QLocale::c());
    list.ReplaceAll({u"beta"_s, u"delta"_s, u"alpha"_s});
    list.AddItem(u"Charlie"_s);
    list.AddItem(u"echo"_s);
    list.AddItem(u"alpha"_s); // repeats are kept
    list.AddItem(u""_s);
    QCOMPARE(list.entries(), (QStringList{u""_s, u"alpha"_s, u"alpha"_s, u"beta"_s, u"Charlie"_s, u"delta"_s, u"echo"_s}));
    QCOMPARE(list.ListCount(), 7);
}

void tst_BuzzwordList::removeAndClear()
{
    BuzzwordList list(QLocale::c());
    list.ReplaceAll({u"a"_s, u"b"_s, u"c"_s});
    list.RemoveItem(1);
    QCOMPARE(list.entries(), (QStringList{u"a"_s, u"c"_s}));
    list.RemoveItem(-1); // no selection: nothing happens
    list.RemoveItem(2);
    QCOMPARE(list.ListCount(), 2);
    list.Clear();
    QCOMPARE(list.ListCount(), 0);
}

void tst_BuzzwordList::modelStaysConsistent()
{
    BuzzwordList list(QLocale::c());
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    list.ReplaceAll({u"x"_s, u"m"_s});
    list.AddItem(u"b"_s);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 0);
    QCOMPARE(list.data(list.index(2)).toString(), u"x"_s);
    list.RemoveItem(0);
    list.Clear();
    QCOMPARE(list.rowCount(), 0);
}

QTEST_GUILESS_MAIN(tst_BuzzwordList)
#include "tst_buzzwordlist.moc"
