// Fitting text into its room: square texts with too many lines for the square
// are set smaller, half a point at a time down to 5 points, then cut short
// with "…"; header and footer lines shrink to the page's width down to 6
// points, then end in "…". The recording surface makes a character 12.5
// twips per point wide and a line 25 twips per point high (100 and 200 at 8
// points), so its results can be worked out by hand.
#include "cards/squarefit.h"
#include "support/recordingsurface.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_SquareFit : public QObject
{
    Q_OBJECT
private slots:
    void squareText_data();
    void squareText();
    void fittingTextPrintsAsItAlwaysDid();
    void shrunkTextPrintsInsideItsSquare();
    void line_data();
    void line();
    void whitespaceControlsBecomeSpaces();
};

void tst_SquareFit::squareText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<QStringList>("lines");

    const QString nine = u"aaaaaaaaa"_s;
    QTest::newRow("empty") << QString() << 8.0 << QStringList{};
    QTest::newRow("fits at 8 points") << u"aaaa bbbb cccc"_s << 8.0 << QStringList{u"aaaa bbbb"_s, u"cccc"_s};
    // 4 lines take 880 twips at 8 points and stay inside.
    QTest::newRow("four lines fit") << u"aaaaaaa bbbbbbb ccccccc ddddddd"_s << 8.0
                                    << QStringList{u"aaaaaaa"_s, u"bbbbbbb"_s, u"ccccccc"_s, u"ddddddd"_s};
    // Five lines of nine: 1100 twips at 8 points; at 7.5 the block (1030)
    // still starts above the square; at 7 points it takes 960 and fits.
    QTest::newRow("five lines shrink to 7 points")
        << QStringList(5, nine).join(u' ') << 7.0 << QStringList(5, nine);
    // At 5 points: 15 characters a line (937.5 twips), 7 lines fit (966 twips).
    QTest::newRow("2000 characters end in an ellipsis")
        << QString(2000, u'x') << 5.0
        << (QStringList(6, QString(15, u'x')) << QString(14, u'x') + QChar(Ellipsis));
    // Spaces before the cut go, so the ellipsis follows the last word.
    QTest::newRow("ellipsis after a word")
        << QStringList(40, u"abcdefghijklm"_s).join(u' ') << 5.0
        << (QStringList(6, u"abcdefghijklm"_s) << u"abcdefghijklm"_s + QChar(Ellipsis));
    QTest::newRow("tab breaks like a space") << u"Circle\tback"_s << 8.0 << QStringList{u"Circle"_s, u"back"_s};

    // A word too wide for the square at 8 points is set smaller rather than
    // cut: 9 characters fit at 8 points, 10 at 7.5, 11 at 7, 12 at 6.5, 13 at 6.
    QTest::newRow("words that fit at 8 points") << u"abcdefghi abcdefghi"_s << 8.0
                                                << QStringList{u"abcdefghi"_s, u"abcdefghi"_s};
    QTest::newRow("word whole at 7.5 points") << u"Abcdefghij"_s << 7.5 << QStringList{u"Abcdefghij"_s};
    QTest::newRow("word whole at 7 points") << u"Go Abcdefghijk now"_s << 7.0
                                            << QStringList{u"Go"_s, u"Abcdefghijk"_s, u"now"_s};
    QTest::newRow("word whole at 6 points") << u"Abcdefghijklm"_s << 6.0 << QStringList{u"Abcdefghijklm"_s};
    // A line may end after a hyphen, so a hyphenated word needs no smaller font.
    QTest::newRow("hyphenated word broken after its hyphen") << u"Custom-fits"_s << 8.0
                                                             << QStringList{u"Custom-"_s, u"fits"_s};
    // Thai runs its words together without spaces; lines break between its words.
    QTest::newRow("Thai broken between words")
        << u"\u0E1B\u0E23\u0E30\u0E0A\u0E38\u0E21\u0E2D\u0E2D\u0E19\u0E44\u0E25\u0E19\u0E4C"_s << 8.0
        << QStringList{u"\u0E1B\u0E23\u0E30\u0E0A\u0E38\u0E21"_s, u"\u0E2D\u0E2D\u0E19\u0E44\u0E25\u0E19\u0E4C"_s};
    // Only a word too wide even at 6 points is cut, at 6 points.
    QTest::newRow("word cut at 6 points") << u"Customercentricity"_s << 6.0
                                          << QStringList{u"Customercentr"_s, u"icity"_s};
    // A part between breaks is a word: "centricity" is whole at 7.5 points.
    QTest::newRow("hyphenated part whole at 7.5 points") << u"Customer-centricity"_s << 7.5
                                                         << QStringList{u"Customer-"_s, u"centricity"_s};
    QTest::newRow("hyphens") << u"Business-to-business"_s << 8.0
                             << QStringList{u"Business-"_s, u"to-"_s, u"business"_s};
    QTest::newRow("hyphens and a slash") << u"Plug-and-play/best-of-breed"_s << 8.0
                                         << QStringList{u"Plug-and-"_s, u"play/"_s, u"best-of-"_s, u"breed"_s};
    QTest::newRow("slashes, a part whole at 7.5 points") << u"slash/separated/words"_s << 7.5
                                                         << QStringList{u"slash/"_s, u"separated/"_s, u"words"_s};
    QTest::newRow("ideographic space not drawn at the break") << u"ideographic\u3000space"_s << 7.0
                                                              << QStringList{u"ideographic"_s, u"space"_s};
    QTest::newRow("zero-width spaces") << u"zero\u200Bwidth\u200Bspaces"_s << 8.0
                                       << QStringList{u"zero"_s, u"width"_s, u"spaces"_s};
    QTest::newRow("soft hyphens drawn where broken") << u"Inter\u00ADopera\u00ADbility"_s << 8.0
                                                     << QStringList{u"Inter-"_s, u"opera-"_s, u"bility"_s};
    QTest::newRow("between ideographs")
        << u"\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D\u4E03\u516B\u4E5D\u5341\u767E\u5343"_s << 8.0
        << QStringList{u"\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D\u4E03\u516B\u4E5D"_s, u"\u5341\u767E\u5343"_s};
    // Each line is drawn on its own: the override goes on after the break.
    QTest::newRow("right-to-left override on both lines") << u"\u202Eleverage synergy\u202C"_s << 8.0
                                                          << QStringList{u"\u202Eleverage"_s, u"\u202Esynergy\u202C"_s};
    // A word that shrinks the square shrinks all of it; the other lines break as before.
    QTest::newRow("long word among short ones") << u"aa bb Abcdefghij cc dd"_s << 7.5
                                                << QStringList{u"aa bb"_s, u"Abcdefghij"_s, u"cc dd"_s};
}

void tst_SquareFit::squareText()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(QStringList, lines);
    RecordingSurface surface;
    const SquareLayout layout = FitSquareText(text, surface);
    QCOMPARE(layout.points, points);
    QCOMPARE(layout.lines, lines);
    QVERIFY(FitsSquare(layout));
    for (qint64 width : layout.roundedWidths)
        QVERIFY2(width < CellSize, qPrintable(QString::number(width)));
    QCOMPARE(surface.Font().size, 8.0); // as it was
}

// The layout of a text that fits at 8 points is the one the breaking always
// gave: its lines, their widths and the block's height at 8 points.
void tst_SquareFit::fittingTextPrintsAsItAlwaysDid()
{
    for (const QString &text : {u"Synergy"_s, u"leverage synergies"_s, u"aaaa bbbb cccc dddd"_s, u" x y z"_s}) {
        RecordingSurface surface;
        const SquareLayout fitted = FitSquareText(text, surface);
        const QStringList plain = SquareLines(text, surface);
        QCOMPARE(fitted.points, 8.0);
        QCOMPARE(fitted.lines, plain);
        QCOMPARE(fitted.blockHeight, SquareBlockHeight(plain, surface));
        for (qsizetype i = 0; i < plain.size(); ++i) {
            QCOMPARE(fitted.roundedWidths.at(i), roundHalfEven(surface.TextWidth(plain.at(i))));
            QCOMPARE(fitted.lineHeights.at(i), surface.TextHeight(plain.at(i)));
        }
    }
}

void tst_SquareFit::shrunkTextPrintsInsideItsSquare()
{
    RecordingSurface surface;
    const double left = 2000, top = 3000;
    PrintSquareLayout(FitSquareText(QString(2000, u'x'), surface), left, top, surface);
    QCOMPARE(surface.calls.size(), 7);
    for (const RecordedCall &call : std::as_const(surface.calls)) {
        QCOMPARE(call.font.size, 5.0);
        const double width = call.text.size() * 5 * 12.5;
        QVERIFY2(call.x >= left && call.x + width <= left + CellSize, qPrintable(call.text));
        QVERIFY2(call.y >= top && call.y + 5 * 25 <= top + CellSize, qPrintable(QString::number(call.y)));
    }
    QCOMPARE(surface.Font().size, 8.0); // back for the next square
}

void tst_SquareFit::line_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("shown");
    // At 10 points a character is 125 twips; the page is 1000 twips wide.
    QTest::newRow("fits exactly") << u"abcdefgh"_s << 10.0 << u"abcdefgh"_s;
    QTest::newRow("empty") << QString() << 10.0 << QString();
    QTest::newRow("shrinks to 8.5 points") << u"abcdefghi"_s << 8.5 << u"abcdefghi"_s;
    // At 6 points, 75 twips a character: 12 and the ellipsis fit.
    QTest::newRow("ends in an ellipsis") << QString(100, u'a') << 6.0 << QString(12, u'a') + QChar(Ellipsis);
    QTest::newRow("no space before the ellipsis")
        << u"aaaaaaaaaaa bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"_s << 6.0 << u"aaaaaaaaaaa"_s + QChar(Ellipsis);
}

void tst_SquareFit::line()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(QString, shown);
    RecordingSurface surface;
    surface.SetFontSize(10);
    const FittedLine fitted = FitLine(text, 1000, SmallestLinePoints, surface);
    QCOMPARE(fitted.points, points);
    QCOMPARE(fitted.text, shown);
    QCOMPARE(surface.Font().size, 10.0);
}

void tst_SquareFit::whitespaceControlsBecomeSpaces()
{
    QCOMPARE(PrintableText(u"a\tb\nc\rd\ve\ff\u0085g\u2028h\u2029i"_s), u"a b c d e f g h i"_s);
    // Other characters stay, no-break spaces and other controls included.
    QCOMPARE(PrintableText(u"a\u00a0b\u0001c"_s), u"a\u00a0b\u0001c"_s);
}

QTEST_GUILESS_MAIN(tst_SquareFit)
#include "tst_squarefit.moc"
