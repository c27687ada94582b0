// The list keeps alphabetical order ignoring case, in any locale, the C locale included.
#include "list/buzzwordlist.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <random>

using namespace Qt::StringLiterals;

class tst_BuzzwordList : public QObject
{
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void longListOrder_data() { order_data(); }
    void longListOrder();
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

void tst_BuzzwordList::longListOrder()
{
    QFETCH(QLocale, locale);
    // Long enough to be sorted in parts side by side: the result is exactly
    // the order lessThan defines, duplicates, case ties and accents included.
    const QStringList syllables{u"syn"_s, u"Syn"_s, u"er"_s, u"gy"_s, u"lev"_s, u"é"_s, u"E"_s, u"e"_s, u"rage"_s,
                                u" "_s, u"-"_s, u"Ä"_s, u"a"_s, u"z"_s, u"ß"_s, u"ss"_s, u"9"_s, u"10"_s};
    std::mt19937 random(20261213);
    std::uniform_int_distribution<qsizetype> pick(0, syllables.size() - 1);
    QStringList entries{QString()};
    for (int i = 0; i < 6000; ++i) {
        QString entry;
        for (int length = 2 + i % 4; length > 0; --length)
            entry += syllables.at(pick(random));
        entries.append(entry);
    }
    entries.append(entries.mid(100, 300)); // the same texts twice

    BuzzwordList list(locale);
    list.ReplaceAll(entries);
    QStringList expected = entries;
    std::stable_sort(expected.begin(), expected.end(),
                     [&list](const QString &a, const QString &b) { return list.lessThan(a, b); });
    QCOMPARE(list.entries(), expected);

    // Nearly in order, one pair swapped: at the start, across the middle, at the end.
    QStringList distinct = expected;
    distinct.removeDuplicates();
    QVERIFY(distinct.size() > 4000); // long enough to be checked in halves
    for (const qsizetype at : {qsizetype(0), distinct.size() / 2 - 1, distinct.size() - 2}) {
        QStringList nearly = distinct;
        nearly.swapItemsAt(at, at + 1);
        BuzzwordList again(locale);
        again.ReplaceAll(nearly);
        QCOMPARE(again.entries(), distinct);
    }
    BuzzwordList inOrder(locale);
    inOrder.ReplaceAll(expected);
    QCOMPARE(inOrder.entries(), expected);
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
