// Line detection on a played card: which rows, columns and diagonals are
// complete for a pattern of marks, the free centre always counting as marked.
#include "cards/bingolines.h"

#include <QtTest>

using Kind = BingoLine::Kind;

namespace {

// A pattern drawn as five rows of five characters, top to bottom: 'x' is a
// marked square, '.' an unmarked one, the centre is free whatever it shows.
CardMarks marksOf(const char *pattern)
{
    // Each 'x' sets bit position − 1; positions run column by column, so row 1, column 2 is
    // position 12 and bit 11.
    CardMarks marks;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            if (pattern[row * 5 + column] == 'x')
                marks.set(std::size_t(CardWords::positionAt(column, row) - 1));
        }
    }
    return marks;
}

} // namespace

// Lets QList<BingoLine> serve as a data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<BingoLine>)

class tst_BingoLines : public QObject
{
    Q_OBJECT
private slots:
    void completedLines_data();
    void completedLines();
    void linePositions();
    void brokenAgain();
    void mostMarked_data();
    void mostMarked();
};

void tst_BingoLines::completedLines_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QList<BingoLine>>("expected");

    // Expected lists are compared whole, so their order matters: rows first, then columns, then
    // diagonals, each by index, as the "all marked" row shows.
    QTest::newRow("none") << QByteArray("....." "....." "....." "....." ".....") << QList<BingoLine>{};
    QTest::newRow("free centre alone") << QByteArray("....." "....." "..x.." "....." ".....") << QList<BingoLine>{};
    QTest::newRow("four of a row") << QByteArray("xxxx." "....." "....." "....." ".....") << QList<BingoLine>{};
    // Five marks, one per row and column, yet no line is complete: each diagonal holds at most one
    // mark besides the centre.
    QTest::newRow("scattered, one in every row and column")
        << QByteArray("x...." "..x.." "....x" ".x..." "...x.") << QList<BingoLine>{};
    // One data row per full row: row 2 marks pattern indices 10 to 14, the centre among them.
    for (int row = 0; row < 5; ++row) {
        QByteArray pattern(25, '.');
        for (int column = 0; column < 5; ++column)
            pattern[row * 5 + column] = 'x';
        QTest::addRow("row %d", row) << pattern << QList<BingoLine>{{Kind::Row, row}};
    }
    for (int column = 0; column < 5; ++column) {
        QByteArray pattern(25, '.');
        for (int row = 0; row < 5; ++row)
            pattern[row * 5 + column] = 'x';
        QTest::addRow("column %d", column) << pattern << QList<BingoLine>{{Kind::Column, column}};
    }
    // Diagonal 0 runs from top-left to bottom-right, diagonal 1 from top-right to bottom-left.
    QTest::newRow("diagonal down") << QByteArray("x...." ".x..." "..x.." "...x." "....x")
                                   << QList<BingoLine>{{Kind::Diagonal, 0}};
    QTest::newRow("diagonal up") << QByteArray("....x" "...x." "..x.." ".x..." "x....")
                                 << QList<BingoLine>{{Kind::Diagonal, 1}};
    // The centre shows '.', yet row 2 completes because the free square counts as marked.
    QTest::newRow("middle row through the unmarked free centre")
        << QByteArray("....." "....." "xx.xx" "....." ".....") << QList<BingoLine>{{Kind::Row, 2}};
    QTest::newRow("middle column through the free centre")
        << QByteArray("..x.." "..x.." "....." "..x.." "..x..") << QList<BingoLine>{{Kind::Column, 2}};
    QTest::newRow("both diagonals through the free centre")
        << QByteArray("x...x" ".x.x." "....." ".x.x." "x...x")
        << QList<BingoLine>{{Kind::Diagonal, 0}, {Kind::Diagonal, 1}};
    QTest::newRow("a row and a column crossing")
        << QByteArray(".x..." ".x..." ".x..." "xxxxx" ".x...")
        << QList<BingoLine>{{Kind::Row, 3}, {Kind::Column, 1}};
    QTest::newRow("two rows") << QByteArray("xxxxx" "....." "....." "....." "xxxxx")
                              << QList<BingoLine>{{Kind::Row, 0}, {Kind::Row, 4}};
    QTest::newRow("all marked")
        << QByteArray("xxxxx" "xxxxx" "xxxxx" "xxxxx" "xxxxx")
        << QList<BingoLine>{{Kind::Row, 0},    {Kind::Row, 1},    {Kind::Row, 2},      {Kind::Row, 3},
                            {Kind::Row, 4},    {Kind::Column, 0}, {Kind::Column, 1},   {Kind::Column, 2},
                            {Kind::Column, 3}, {Kind::Column, 4}, {Kind::Diagonal, 0}, {Kind::Diagonal, 1}};
}

void tst_BingoLines::completedLines()
{
    QFETCH(QByteArray, pattern);
    QFETCH(QList<BingoLine>, expected);
    QCOMPARE(CompletedLines(marksOf(pattern.constData())), expected);
}

void tst_BingoLines::linePositions()
{
    // Positions run column by column: the top row is 1, 6, 11, 16, 21.
    QCOMPARE((BingoLine{Kind::Row, 0}.positions()), (std::array<int, 5>{1, 6, 11, 16, 21}));
    // A column is five consecutive positions: column 1 is 6 to 10.
    QCOMPARE((BingoLine{Kind::Column, 1}.positions()), (std::array<int, 5>{6, 7, 8, 9, 10}));
    QCOMPARE((BingoLine{Kind::Diagonal, 0}.positions()), (std::array<int, 5>{1, 7, 13, 19, 25}));
    // Diagonal 1 is listed from position 5, the bottom-left square, up to 21, the top-right one,
    // passing the centre at 13.
    QCOMPARE((BingoLine{Kind::Diagonal, 1}.positions()), (std::array<int, 5>{5, 9, 13, 17, 21}));
    QVERIFY((BingoLine{Kind::Diagonal, 1}.contains(CentrePosition)));
    // Position 2 is row 1 of column 0, so it lies outside the top row.
    QVERIFY(!(BingoLine{Kind::Row, 0}.contains(2)));
}

void tst_BingoLines::brokenAgain()
{
    // Two lines share the top-left corner; taking that mark away breaks both,
    // taking another away breaks only its own line, and marking again restores it.
    CardMarks marks = marksOf("xxxxx" "x...." "x...." "x...." "x....");
    const QList<BingoLine> both{{Kind::Row, 0}, {Kind::Column, 0}};
    QCOMPARE(CompletedLines(marks), both);

    // positionAt(0, 0) is position 1, which both row 0 and column 0 need.
    marks.reset(CardWords::positionAt(0, 0) - 1);
    QCOMPARE(CompletedLines(marks), QList<BingoLine>{});

    marks.set(CardWords::positionAt(0, 0) - 1);
    // positionAt(4, 0) is the top-right square, position 21; of the two lines only row 0 needs it.
    marks.reset(CardWords::positionAt(4, 0) - 1);
    QCOMPARE(CompletedLines(marks), (QList<BingoLine>{{Kind::Column, 0}}));

    marks.set(CardWords::positionAt(4, 0) - 1);
    QCOMPARE(CompletedLines(marks), both);
}

void tst_BingoLines::mostMarked_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<int>("most");

    // The free centre alone already puts one mark on its lines, so the count never falls below 1.
    QTest::newRow("nothing marked: the free centre alone") << QByteArray("....." "....." "....." "....." ".....") << 1;
    QTest::newRow("off the diagonals") << QByteArray("....." "x...." "....." "....." ".....") << 1;
    QTest::newRow("a corner, on a diagonal with the centre") << QByteArray("x...." "....." "....." "....." ".....") << 2;
    QTest::newRow("beside the centre counts it") << QByteArray("....." "....." ".x..." "....." ".....") << 2;
    QTest::newRow("four of the top row") << QByteArray("xxxx." "....." "....." "....." ".....") << 4;
    // The centre is left '.', yet it counts: four marked squares plus the free one make 5 on
    // diagonal 0.
    QTest::newRow("a diagonal's four with the centre") << QByteArray("x...." ".x..." "....." "...x." "....x") << 5;
    // Column 0 holds two marks; diagonal 0, with the corner and the centre, also reaches 2, so 2
    // is the most.
    QTest::newRow("scattered, two on a column") << QByteArray("x...." "....." "x...." "....." "...x.") << 2;
}

void tst_BingoLines::mostMarked()
{
    QFETCH(QByteArray, pattern);
    QFETCH(int, most);
    const CardMarks marks = marksOf(pattern.constData());
    QCOMPARE(MostMarkedOnALine(marks), most);
    // Five on a line is exactly a completed line.
    QCOMPARE(most == 5, !CompletedLines(marks).isEmpty());
}

// Runs the tests without creating an application object; the moc include that follows is needed
// for the Q_OBJECT class defined in this file.
QTEST_APPLESS_MAIN(tst_BingoLines)
#include "tst_bingolines.moc"
