// A phrase as a card shows it: texts that show nothing, and texts that look
// the same in a square; and the headcount of phrases a list offers, told
// apart the same way.
#include "cards/headcount.h"
#include "cards/visiblephrase.h"
#include "list/buzzwordlist.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Data-driven checks of how a phrase looks on a card. ShowsOnCard is expected to be false for any
// text made only of spaces, invisible format or control characters and marks with nothing to mark,
// and DrawnKey is expected to reduce a text to what is drawn, so that texts that look the same
// give one key. Each _data slot adds rows that its matching slot fetches and compares. The
// headcount rows load entries into a BuzzwordList through ReplaceAll and expect
// UsableBuzzwordCount to count phrases told apart the same way.
class tst_VisiblePhrase : public QObject
{
    Q_OBJECT
private slots:
    void showsOnCard_data();
    void showsOnCard();
    void drawnKey_data();
    void drawnKey();
    void headcount_data();
    void headcount();
};

void tst_VisiblePhrase::showsOnCard_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shows");
    QTest::newRow("empty") << QString() << false;
    // Every kind of space here counts as nothing shown: ASCII space, tab, no-break, ideographic,
    // em, narrow no-break and line separator.
    QTest::newRow("spaces of any kind") << u" \t\u00A0\u3000\u2003\u202F\u2028"_s << false;
    QTest::newRow("zero-width space") << u"\u200B"_s << false;
    QTest::newRow("word joiner") << u"\u2060"_s << false;
    QTest::newRow("soft hyphen") << u"\u00AD"_s << false;
    QTest::newRow("direction marks") << u"\u200E\u200F"_s << false;
    QTest::newRow("byte order mark") << u"\uFEFF"_s << false;
    QTest::newRow("direction override and its pop") << u"\u202E \u202C"_s << false;
    // Combining marks that follow only a space have no letter to sit on, so the text still shows
    // nothing.
    QTest::newRow("mark with nothing to mark") << u" \u0301\u20DD"_s << false;
    QTest::newRow("control characters") << u"\u0001\u007F\u0085"_s << false;
    QTest::newRow("Hangul filler") << u"\u3164"_s << false;
    QTest::newRow("tag characters") << u"\U000E0041\U000E007F"_s << false;
    QTest::newRow("letter") << u"x"_s << true;
    // One visible letter is enough, whatever invisible characters surround it.
    QTest::newRow("letter among invisible ones") << u"\u200B\u00ADa\u2060"_s << true;
    QTest::newRow("letter and mark") << u"e\u0301"_s << true;
    QTest::newRow("punctuation") << u"-"_s << true;
    QTest::newRow("ideograph") << u"\u4E00"_s << true;
    QTest::newRow("emoji") << u"\U0001F600"_s << true;
    QTest::newRow("Thai vowel sign with its consonant") << u"\u0E01\u0E34"_s << true;
}

void tst_VisiblePhrase::showsOnCard()
{
    QFETCH(QString, text);
    QFETCH(bool, shows);
    QCOMPARE(ShowsOnCard(text), shows);
}

void tst_VisiblePhrase::drawnKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("as it is") << u"Synergy"_s << u"Synergy"_s;
    QTest::newRow("spaces at the ends") << u" Synergy "_s << u"Synergy"_s;
    QTest::newRow("runs of spaces of any kind")
        << u"\u3000Paradigm \u00A0\tshift\u2003"_s << u"Paradigm shift"_s;
    // The byte order mark, soft hyphen, zero-width space, word joiner and direction mark all
    // vanish, leaving the bare word.
    QTest::newRow("invisible format characters") << u"\uFEFFSyn\u00ADergy\u200B\u2060\u200E"_s << u"Synergy"_s;
    QTest::newRow("control characters") << u"Syn\u0001ergy"_s << u"Synergy"_s;
    // The decomposed e with acute becomes the single precomposed letter, so both spellings share
    // one key.
    QTest::newRow("decomposed letters composed") << u"Cafe\u0301"_s << u"Caf\u00E9"_s;
    QTest::newRow("case counts") << u"synergy"_s << u"synergy"_s;
    // The joiners change how letters and emoji are drawn.
    QTest::newRow("joiners stay") << u"\U0001F469\u200D\U0001F4BB"_s << u"\U0001F469\u200D\U0001F4BB"_s;
    // Spaces and invisible characters alone leave an empty key.
    QTest::newRow("blank") << u" \u200B "_s << QString();
}

void tst_VisiblePhrase::drawnKey()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(DrawnKey(text), key);
}

void tst_VisiblePhrase::headcount_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("phrases");
    QTest::newRow("different texts") << QStringList{u"a"_s, u"b"_s, u"c"_s} << 3;
    // Five entries but two phrases: three spellings of Synergy and two of Café.
    QTest::newRow("same phrase as drawn")
        << QStringList{u"Synergy"_s, u" Synergy "_s, u"Syn\u200Bergy"_s, u"Caf\u00E9"_s, u"Cafe\u0301"_s} << 2;
    // All entries but "a" draw as blank and are not counted.
    QTest::newRow("blank entries") << QStringList{u"a"_s, QString(), u"\u200B"_s, u"\u00A0"_s, u"\uFEFF\u200E"_s} << 1;
    // The spaced entry reduces to the centre's own text, which is not counted either, leaving 1.
    QTest::newRow("the centre's text, spaced") << QStringList{u"a"_s, u" Bite  Me "_s} << 1;
    QTest::newRow("case counts") << QStringList{u"Synergy"_s, u"synergy"_s} << 2;
}

void tst_VisiblePhrase::headcount()
{
    QFETCH(QStringList, entries);
    QFETCH(int, phrases);
    BuzzwordList list(QLocale::c());
    list.ReplaceAll(entries);
    QCOMPARE(UsableBuzzwordCount(list.entries()), phrases);
}

QTEST_GUILESS_MAIN(tst_VisiblePhrase)
#include "tst_visiblephrase.moc"
