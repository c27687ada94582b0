// Breaking a square's text into lines and placing them. The recording
// surface makes every character 100 twips wide and every line 200 twips high
// at 8 points, so the square (1000 twips) holds at most 9 characters a line.
#include "cards/squarefit.h"
#include "cards/squaretext.h"
#include "support/recordingsurface.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_SquareText : public QObject
{
    Q_OBJECT
private slots:
    void roundsHalfToEven_data();
    void roundsHalfToEven();
    void lastInStr_data();
    void lastInStr();
    void breaking_data();
    void breaking();
    void widthsGrowWithLength_data();
    void widthsGrowWithLength();
    void largerFontTakesOverWhatReachedTheSquare_data();
    void largerFontTakesOverWhatReachedTheSquare();
    void placesLinesCentred();
    void placingHalvesDropRemainders();
};

void tst_SquareText::roundsHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("rounded");
    QTest::newRow("999.5") << 999.5 << qint64(1000);
    QTest::newRow("998.5") << 998.5 << qint64(998);
    QTest::newRow("570.5") << 570.5 << qint64(570);
    QTest::newRow("1355.5") << 1355.5 << qint64(1356);
    QTest::newRow("-0.5") << -0.5 << qint64(0);
    QTest::newRow("-1.5") << -1.5 << qint64(-2);
    QTest::newRow("2.4999") << 2.4999 << qint64(2);
    QTest::newRow("2.5001") << 2.5001 << qint64(3);
}

void tst_SquareText::roundsHalfToEven()
{
    QFETCH(double, value);
    QFETCH(qint64, rounded);
    QCOMPARE(roundHalfEven(value), rounded);
}

void tst_SquareText::lastInStr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("position");
    QTest::newRow("last before limit") << u"a b c"_s << u" "_s << 5 << 4;
    QTest::newRow("limit on an occurrence") << u"a b c"_s << u" "_s << 4 << 4;
    QTest::newRow("earlier occurrence") << u"a b c"_s << u" "_s << 3 << 2;
    QTest::newRow("none before limit") << u"a b c"_s << u" "_s << 1 << 0;
    QTest::newRow("limit below 1") << u" a"_s << u" "_s << 0 << 0;
    QTest::newRow("not found") << u"abc"_s << u" "_s << 3 << 0;
    QTest::newRow("case-sensitive") << u"abc"_s << u"B"_s << 3 << 0;
    QTest::newRow("overlapping occurrences") << u"aaa"_s << u"aa"_s << 3 << 2;
    QTest::newRow("limit past the end") << u"x y"_s << u" "_s << 99 << 2;
}

void tst_SquareText::lastInStr()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(int, limit);
    QFETCH(int, position);
    QCOMPARE(LastInStr(text, find, limit), position);
}

void tst_SquareText::breaking_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList{};
    QTest::newRow("fits") << u"Synergy"_s << QStringList{u"Synergy"_s};
    QTest::newRow("9 characters fit") << u"ninechars"_s << QStringList{u"ninechars"_s};
    QTest::newRow("exactly 1000 twips does not fit") << u"exactlyten"_s << QStringList{u"exactlyte"_s, u"n"_s};
    QTest::newRow("two words") << u"leverage synergies"_s << QStringList{u"leverage"_s, u"synergies"_s};
    QTest::newRow("earlier space")
        << u"move the needle forward"_s << QStringList{u"move the"_s, u"needle"_s, u"forward"_s};
    QTest::newRow("spaces inside a line stay") << u"aaaa bbbb cccc"_s << QStringList{u"aaaa bbbb"_s, u"cccc"_s};
    QTest::newRow("hard break")
        << u"supercalifragilistic"_s << QStringList{u"supercali"_s, u"fragilist"_s, u"ic"_s};
    QTest::newRow("leading space gives an empty first line")
        << u" abcdefghijk"_s << QStringList{QString(), u"abcdefghi"_s, u"jk"_s};
    QTest::newRow("only one space dropped")
        << u"abcdefgh  ijklmnop"_s << QStringList{u"abcdefgh "_s, u"ijklmnop"_s};

    // Breaks other than ASCII spaces: the hyphen or slash stays, a space of
    // another kind or a zero-width space goes, a soft hyphen shows as "-".
    QTest::newRow("after hyphens") << u"Business-to-business"_s
                                   << QStringList{u"Business-"_s, u"to-"_s, u"business"_s};
    QTest::newRow("after slashes") << u"slashed/separate/words"_s
                                   << QStringList{u"slashed/"_s, u"separate/"_s, u"words"_s};
    QTest::newRow("no break before a digit") << u"abcdefg-12"_s << QStringList{u"abcdefg-1"_s, u"2"_s};
    QTest::newRow("ideographic space") << u"ideograph\u3000space"_s << QStringList{u"ideograph"_s, u"space"_s};
    QTest::newRow("zero-width spaces") << u"zero\u200Bwidth\u200Bspaces"_s
                                       << QStringList{u"zero"_s, u"width"_s, u"spaces"_s};
    QTest::newRow("soft hyphens") << u"Inter\u00ADopera\u00ADbility"_s
                                  << QStringList{u"Inter-"_s, u"opera-"_s, u"bility"_s};
    QTest::newRow("soft hyphen unbroken") << u"co\u00ADop"_s << QStringList{u"co\u00ADop"_s};
    QTest::newRow("soft hyphen whose hyphen would not fit")
        << u"abcdefghi\u00ADjk"_s << QStringList{u"abcdefghi"_s, u"\u00ADjk"_s};
    QTest::newRow("never at a no-break space") << u"aaa\u00A0bbb\u00A0ccc"_s
                                               << QStringList{u"aaa\u00A0bbb\u00A0c"_s, u"cc"_s};
    QTest::newRow("never at a word joiner") << u"aaaa-\u2060bbbb-\u2060cc"_s
                                            << QStringList{u"aaaa-\u2060bbb"_s, u"b-\u2060cc"_s};
    // A cut keeps a letter with its marks.
    QTest::newRow("cut before a letter and its mark")
        << u"abcdefghe\u0301xyz"_s << QStringList{u"abcdefgh"_s, u"e\u0301xyz"_s};
    // Direction controls in effect at a break open the next line again.
    QTest::newRow("override on the next line") << u"\u202Eleverage synergy\u202C"_s
                                               << QStringList{u"\u202Eleverage"_s, u"\u202Esynergy\u202C"_s};
    QTest::newRow("closed isolate not carried") << u"\u2067abc\u2069 defghijk"_s
                                                << QStringList{u"\u2067abc\u2069"_s, u"defghijk"_s};
    QTest::newRow("popped override, open embedding")
        << u"\u202Bab\u202Dcd\u202C efghijk"_s << QStringList{u"\u202Bab\u202Dcd\u202C"_s, u"\u202Befghijk"_s};
}

void tst_SquareText::breaking()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    RecordingSurface surface;
    QCOMPARE(SquareLines(text, surface), lines);
}

void tst_SquareText::widthsGrowWithLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("grows");
    QString ascii;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        ascii.append(QChar(c));
    QTest::newRow("printable ASCII") << ascii << true;
    // Just outside printable ASCII: control characters break lines or are invisible.
    QTest::newRow("unit separator") << u"a\u001Fb"_s << false;
    QTest::newRow("tab") << u"a\tb"_s << false;
    QTest::newRow("delete") << u"a\u007Fb"_s << false;
    QTest::newRow("Latin, Greek and Cyrillic letters") << u"\u00E9t\u00E9 \u03B1\u03B2 \u0436"_s << true;
    QTest::newRow("combining mark") << u"e\u0301"_s << false;
    QTest::newRow("soft hyphen") << u"co\u00ADop"_s << false;
    QTest::newRow("Arabic") << u"\u0645\u0631\u062D\u0628\u0627"_s << false;
    QTest::newRow("emoji") << u"ok \U0001F600"_s << false;
}

void tst_SquareText::widthsGrowWithLength()
{
    QFETCH(QString, text);
    QFETCH(bool, grows);
    QCOMPARE(WidthsGrowWithLength(text), grows);
}

namespace {

// Counts the widths it is asked for; a W is twice as wide as other
// characters and an i half as wide, so lines of different letters hold
// different numbers of characters.
class CountingSurface : public RecordingSurface
{
public:
    double TextWidth(const QString &text) override
    {
        ++measured;
        double units = 0;
        for (const QChar c : text)
            units += c == u'W' ? 2 : c == u'i' ? 0.5 : 1;
        return units * Font().size * 12.5;
    }
    int measured = 0;
};

} // namespace

// At 7 points a line holds 11 ordinary characters, at 7.5 points 10, at 8 points 9.
// Breaking in a larger font with what a smaller one found reaching the square
// gives the lines, widths and cut words of breaking without it, and measures
// less where lines start at the same places.
void tst_SquareText::largerFontTakesOverWhatReachedTheSquare_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("measuresLess");
    QTest::newRow("same line starts") << u"aaaa bbbb cccc dddd eeee ffff"_s << true;
    QTest::newRow("some lines start the same") << u"aaaaa bbbbb c dddddddd ee ffff gggggg"_s << true;
    QTest::newRow("word too wide in both") << u"abcdefghijklmnop qr"_s << false;
    QTest::newRow("word too wide only in the larger") << u"abcdefghij klm nopqrstuv"_s << false;
    QTest::newRow("leading and double spaces") << u" aaaa  bbbb cccc  dddd"_s << false;
    // What reached the square from the start of a line of W says nothing
    // about a line of i starting elsewhere.
    QTest::newRow("wide lines, then narrow ones") << u"WWWW WWWW iiiiiiii iiiiiiii iiiiiiii"_s << true;
}

void tst_SquareText::largerFontTakesOverWhatReachedTheSquare()
{
    QFETCH(QString, text);
    QFETCH(bool, measuresLess);
    CountingSurface surface;
    surface.SetFontSize(7);
    QList<SquareReach> reached = BreakSquareLines(text, surface).reached;
    for (const double points : {7.5, 8.0}) {
        surface.SetFontSize(points);
        surface.measured = 0;
        const SquareBreak plain = BreakSquareLines(text, surface);
        const int plainMeasured = surface.measured;
        surface.measured = 0;
        const SquareBreak helped = BreakSquareLines(text, surface, -1, 0, reached);
        QCOMPARE(helped.lines, plain.lines);
        QCOMPARE(helped.widths, plain.widths);
        QCOMPARE(helped.cutWord, plain.cutWord);
        QVERIFY(surface.measured <= plainMeasured);
        if (measuresLess && points == 7.5)
            QVERIFY2(surface.measured < plainMeasured, "nothing was taken over");
        reached = helped.reached;
    }
}

void tst_SquareText::placesLinesCentred()
{
    RecordingSurface surface;
    PrintSquareLayout(FitSquareText(u"leverage synergies"_s, surface), 2000, 3000, surface);
    QCOMPARE(surface.calls.size(), 2);
    // Block height: round(0 + 220) = 220, round(220 + 220) = 440.
    QCOMPARE(surface.calls[0].text, u"leverage"_s);
    QCOMPARE(surface.calls[0].x, 2000 + 500 - 400.0);
    QCOMPARE(surface.calls[0].y, 3000 + 500 - 220.0);
    QCOMPARE(surface.calls[1].text, u"synergies"_s);
    QCOMPARE(surface.calls[1].x, 2000 + 500 - 450.0);
    QCOMPARE(surface.calls[1].y, 3000 + 500 - 220.0 + 220.0);

    surface.calls.clear();
    PrintSquareLayout(FitSquareText(QString(), surface), 0, 0, surface);
    QVERIFY(surface.calls.isEmpty());
}

void tst_SquareText::placingHalvesDropRemainders()
{
    // At 7 points a character is 87.5 twips and a line 175: the width 175 of
    // "ab" halves to 87, and the block height round(192.5) = 192 halves to 96.
    RecordingSurface surface;
    SquareLayout layout;
    layout.points = 7;
    layout.lines = QStringList{u"ab"_s};
    layout.roundedWidths = {175};
    layout.lineHeights = {175};
    layout.blockHeight = 192;
    PrintSquareLayout(layout, 0, 0, surface);
    QCOMPARE(surface.calls.size(), 1);
    QCOMPARE(surface.calls[0].x, 500.0 - 87);
    QCOMPARE(surface.calls[0].y, 500.0 - 96);
}

QTEST_GUILESS_MAIN(tst_SquareText)
#include "tst_squaretext.moc"
