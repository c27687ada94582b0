// Card filling: 24 different entries around the centre, each acceptable
// entry equally likely, and a fill that always ends.
#include "cards/cardphrases.h"
#include "cards/fillcard.h"
#include "list/buzzwordlist.h"

#include <QtTest>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Entries are zero-padded to three digits ("w001", "w002", ...), so sorting them as strings gives
// numeric order for counts up to 999.
QStringList numbered(int count)
{
    QStringList entries;
    for (int i = 1; i <= count; ++i)
        entries.append(u"w%1"_s.arg(i, 3, 10, QLatin1Char('0')));
    return entries;
}

// Index p - 1 holds position p, and the centre is included; that is why callers take
// CentrePosition - 1 to reach the centre's text.
QStringList cardTexts(const CardWords &words)
{
    QStringList texts;
    for (int p = 1; p <= CardPositions; ++p)
        texts.append(words[p]);
    return texts;
}

} // namespace

class tst_FillCard : public QObject
{
    Q_OBJECT
private slots:
    void positionsMapColumnByColumn();
    void twentyFourTextsEachOnce();
    void repeatsNeverTwiceOnACard();
    void samePhraseAsDrawnNeverTwice_data();
    void samePhraseAsDrawnNeverTwice();
    void phrasesFollowTheList();
    void blankTextsNeverAndBiteMeOnlyBeforeCentre();
    void caseMakesDifferentTexts();
    void everyEntryEquallyLikely();
    void tooFewUsableTextsEndWithEmpties_data();
    void tooFewUsableTextsEndWithEmpties();
    void eachFillStartsEmpty();
};

// Positions run down each column before moving right, five rows to a column. So position = column
// * 5 + row + 1: position 6 is column 1, row 0, and column 4, row 4 gives 25.
void tst_FillCard::positionsMapColumnByColumn()
{
    QCOMPARE(CardWords::columnOf(1), 0);
    QCOMPARE(CardWords::rowOf(5), 4);
    QCOMPARE(CardWords::columnOf(6), 1);
    QCOMPARE(CardWords::rowOf(6), 0);
    QCOMPARE(CardWords::columnOf(CentrePosition), 2);
    QCOMPARE(CardWords::rowOf(CentrePosition), 2);
    QCOMPARE(CardWords::positionAt(4, 4), 25);
}

// Exactly 24 entries fill the 24 squares around the centre, so every card must hold each entry
// once. After removing the centre and sorting, its texts equal the list. The fixed seed makes the
// run repeatable, and more than 15 distinct arrangements in 20 cards shows the squares are
// actually shuffled.
void tst_FillCard::twentyFourTextsEachOnce()
{
    BuzzwordList list(QLocale::c());
    list.ReplaceAll(numbered(24));
    CardRandom random(1);
    CardWords words;
    QSet<QString> arrangements;
    for (int card = 0; card < 20; ++card) {
        FillCard(words, list.entries(), random);
        QStringList texts = cardTexts(words);
        arrangements.insert(texts.join(u'|'));
        // The centre is taken out before sorting, so only the 24 drawn texts are compared with the
        // entries.
        QCOMPARE(texts.takeAt(CentrePosition - 1), QString::fromLatin1(CentreText));
        texts.sort();
        QCOMPARE(texts, list.entries());
    }
    QVERIFY2(arrangements.size() > 15, "cards should be arranged differently");
}

// There are 29 entries but only 26 distinct texts, because w001 and w002 are repeated. A set of
// CardPositions texts means all 25 squares differ, centre included, on each of 500 cards.
void tst_FillCard::repeatsNeverTwiceOnACard()
{
    BuzzwordList list(QLocale::c());
    QStringList entries = numbered(26);
    entries << u"w001"_s << u"w001"_s << u"w002"_s;
    list.ReplaceAll(entries);
    CardRandom random(2);
    CardWords words;
    for (int card = 0; card < 500; ++card) {
        FillCard(words, list.entries(), random);
        const QStringList texts = cardTexts(words);
        QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), CardPositions);
    }
}

// None of these entries may land on a card. The CentreText entry and " Bite  Me " have the
// centre's drawn key, so they may appear only at positions before the centre. Counting them proves
// that case happens at all, rather than the loop passing without ever testing it.
void tst_FillCard::blankTextsNeverAndBiteMeOnlyBeforeCentre()
{
    BuzzwordList list(QLocale::c());
    QStringList entries = numbered(24);
    // Texts that show nothing: they would be blank squares.
    entries << QString() << u" "_s << u"   "_s << u"\t \u00a0"_s << u"\u3000"_s << u"\u200B"_s << u"\u2060"_s
            << u"\u00AD"_s << u"\u200E\u200F"_s << u"\uFEFF"_s << QString::fromLatin1(CentreText) << u" Bite  Me "_s;
    list.ReplaceAll(entries);
    CardRandom random(3);
    CardWords words;
    int biteMeSeen = 0;
    for (int card = 0; card < 2000; ++card) {
        FillCard(words, list.entries(), random);
        for (int p = 1; p <= CardPositions; ++p) {
            QVERIFY2(ShowsOnCard(words[p]), qPrintable(u"card %1: \"%2\" at %3"_s.arg(card).arg(words[p]).arg(p)));
            // The centre itself always holds the centre text, so it is excluded here.
            if (DrawnKey(words[p]) == QLatin1StringView(CentreText) && p != CentrePosition) {
                QVERIFY2(p < CentrePosition, qPrintable(u"Bite Me at %1"_s.arg(p)));
                ++biteMeSeen;
            }
        }
    }
    QVERIFY(biteMeSeen > 0);
}

void tst_FillCard::samePhraseAsDrawnNeverTwice_data()
{
    // The same checks run twice: once with FillCard working from the raw entries, and once with
    // phrases built once for all 500 cards.
    QTest::addColumn<bool>("phrasesOnce");
    QTest::newRow("entries looked at as drawn") << false;
    QTest::newRow("phrases worked out once for the run") << true;
}

// Entries that look the same in a square are one phrase: at most one of
// them is on a card, and each has its chance of being that one.
void tst_FillCard::samePhraseAsDrawnNeverTwice()
{
    QFETCH(bool, phrasesOnce);
    BuzzwordList list(QLocale::c());
    QStringList entries = numbered(22);
    // Each group differs only by surrounding spaces, invisible or no-break characters, a composed
    // versus decomposed accent, or an ideographic space. So each group must show at most one
    // member per card, and the check after the loop requires every member to turn up at some
    // point.
    const QList<QStringList> alike{{u"Synergy"_s, u" Synergy "_s, u"Syn\u200Bergy"_s, u"Synergy\u00A0"_s},
                                   {u"Caf\u00E9"_s, u"Cafe\u0301"_s},
                                   {u"Paradigm shift"_s, u"Paradigm\u3000 shift"_s}};
    for (const QStringList &same : alike)
        entries << same;
    entries << QString() << u"\u200B"_s << u" Bite  Me"_s;
    list.ReplaceAll(entries);
    const CardPhrases phrases(list.entries());
    CardRandom random(8);
    CardWords words;
    QSet<QString> seen;
    for (int card = 0; card < 500; ++card) {
        if (phrasesOnce)
            FillCard(words, phrases, random);
        else
            FillCard(words, list.entries(), random);
        // " Bite  Me" shares the centre's key, so it must never appear after the centre.
        for (int p = CentrePosition + 1; p <= CardPositions; ++p)
            QVERIFY2(words[p] != u" Bite  Me"_s, qPrintable(u"Bite Me again at %1"_s.arg(p)));
        for (int p = 1; p <= CardPositions; ++p)
            QVERIFY2(ShowsOnCard(words[p]), qPrintable(u"blank at %1"_s.arg(p)));
        const QStringList texts = cardTexts(words);
        for (const QStringList &same : alike) {
            const auto shown = std::count_if(texts.cbegin(), texts.cend(), [&](const QString &t) { return same.contains(t); });
            QVERIFY2(shown <= 1, qPrintable(u"card %1: %2"_s.arg(card).arg(texts.join(u'|'))));
        }
        seen.unite(QSet<QString>(texts.cbegin(), texts.cend()));
    }
    for (const QStringList &same : alike) {
        for (const QString &text : same)
            QVERIFY2(seen.contains(text), qPrintable(text));
    }
}

// Phrases worked out for a run of cards hold until the list changes.
void tst_FillCard::phrasesFollowTheList()
{
    BuzzwordList list(QLocale::c());
    list.ReplaceAll(numbered(24));
    // isOf holds only for the entries the phrases were built from. Adding "w001 " breaks it, and
    // the rebuilt phrases give "w001 " and "w001" the same phrase. Neither removing an entry nor
    // replacing the list gives back the 25 entries `after` was built from.
    const CardPhrases before(list.entries());
    QVERIFY(before.isOf(list.entries()));
    list.AddItem(u"w001 "_s);
    QVERIFY(!before.isOf(list.entries()));
    const CardPhrases after(list.entries());
    QVERIFY(after.isOf(list.entries()));
    QCOMPARE(after.phraseOf(int(list.entries().indexOf(u"w001 "_s))), after.phraseOf(int(list.entries().indexOf(u"w001"_s))));
    list.RemoveItem(0);
    QVERIFY(!after.isOf(list.entries()));
    list.ReplaceAll(numbered(24));
    QVERIFY(!after.isOf(list.entries()));
}

void tst_FillCard::caseMakesDifferentTexts()
{
    BuzzwordList list(QLocale::c());
    QStringList entries = numbered(22);
    // Case is kept: "Synergy" and "synergy" are separate texts. With 22 + 2 = 24 usable texts, a
    // single fill must place both.
    entries << u"Synergy"_s << u"synergy"_s;
    list.ReplaceAll(entries);
    CardRandom random(4);
    CardWords words;
    FillCard(words, list.entries(), random);
    const QStringList texts = cardTexts(words);
    QVERIFY(texts.contains(u"Synergy"_s));
    QVERIFY(texts.contains(u"synergy"_s));
}

void tst_FillCard::everyEntryEquallyLikely()
{
    // 40 entries, 24 per card: each entry lands on 24/40 of the cards. With
    // 20000 cards the count per entry has a standard deviation of about 69;
    // the bound of 8 deviations cannot be missed by chance with a fixed seed.
    constexpr int entryCount = 40;
    constexpr int cards = 20000;
    BuzzwordList list(QLocale::c());
    list.ReplaceAll(numbered(entryCount));
    CardRandom random(5);
    CardWords words;
    QHash<QString, int> seen;
    for (int card = 0; card < cards; ++card) {
        FillCard(words, list.entries(), random);
        for (int p = 1; p <= CardPositions; ++p)
            ++seen[words[p]];
    }
    // With these numbers the expected count is 20000 * 24 / 40 = 12000, the deviation is
    // sqrt(4800) ≈ 69.3, and the allowed spread is about ±554.
    const double expected = cards * 24.0 / entryCount;
    const double deviation = std::sqrt(cards * (24.0 / entryCount) * (1 - 24.0 / entryCount));
    for (const QString &entry : list.entries()) {
        QVERIFY2(std::abs(seen.value(entry) - expected) < 8 * deviation,
                 qPrintable(u"%1 drawn %2 times, expected about %3"_s.arg(entry).arg(seen.value(entry)).arg(expected)));
    }
    // A draw that never reaches the first or last index of the list would leave that entry at
    // zero.
    QVERIFY(seen.value(list.List(0)) > 0);
    QVERIFY(seen.value(list.List(entryCount - 1)) > 0);
}

void tst_FillCard::tooFewUsableTextsEndWithEmpties_data()
{
    QTest::addColumn<QStringList>("entries");
    // How many positions (centre aside) get filled.
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    // The four repeats add no new text, so only 20 distinct texts remain for 24 squares.
    QStringList repeats = numbered(20);
    repeats << u"w001"_s << u"w002"_s << u"w003"_s << u"w004"_s;
    QTest::newRow("24 entries, 20 texts") << repeats << 20 << 20;
    QTest::newRow("24 copies of one text") << QStringList(24, u"same"_s) << 1 << 1;
    QStringList withBlanks = numbered(23);
    withBlanks << QString() << u"  "_s;
    // Texts that show nothing take no position.
    QTest::newRow("23 texts and two blank ones") << withBlanks << 23 << 23;
    QTest::newRow("only blank texts") << QStringList{QString(), u" "_s, u"\t"_s} << 0 << 0;
    QStringList invisible = numbered(23);
    invisible << u"\u200B"_s << u"\u2060\u00AD"_s << u"\u200E\uFEFF"_s;
    QTest::newRow("23 texts and invisible ones") << invisible << 23 << 23;
    QStringList spaced = numbered(23);
    spaced << u" w001 "_s << u"w002\u200B"_s;
    QTest::newRow("23 phrases, two of them spaced again") << spaced << 23 << 23;
}

void tst_FillCard::tooFewUsableTextsEndWithEmpties()
{
    QFETCH(QStringList, entries);
    QFETCH(int, fewest);
    QFETCH(int, most);
    BuzzwordList list(QLocale::c());
    list.ReplaceAll(entries);
    CardRandom random(6);
    CardWords words;
    for (int card = 0; card < 50; ++card) {
        FillCard(words, list.entries(), random);
        // Filled positions come first; once one stays empty every later one does.
        int filled = 0;
        int p = 1;
        for (; p <= CardPositions && !words[p].isEmpty(); ++p)
            filled += p == CentrePosition ? 0 : 1;
        for (; p <= CardPositions; ++p)
            QVERIFY2(words[p].isEmpty(), qPrintable(u"position %1 filled after a gap"_s.arg(p)));
        QVERIFY2(filled >= fewest && filled <= most,
                 qPrintable(u"%1 positions filled"_s.arg(filled)));
    }
}

void tst_FillCard::eachFillStartsEmpty()
{
    // The second fill has one entry, so only position 1 may hold text. Nothing from the 30-entry
    // fill, centre included, may survive into it.
    BuzzwordList full(QLocale::c());
    full.ReplaceAll(numbered(30));
    BuzzwordList tiny(QLocale::c());
    tiny.ReplaceAll({u"only"_s});
    CardRandom random(7);
    CardWords words;
    FillCard(words, full.entries(), random);
    FillCard(words, tiny.entries(), random);
    QCOMPARE(words[1], u"only"_s);
    for (int p = 2; p <= CardPositions; ++p)
        QCOMPARE(words[p], QString());
}

// Filling only handles strings, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_FillCard)
#include "tst_fillcard.moc"
