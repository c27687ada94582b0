#pragma once
// Finding the lines a player has completed on a card: five marked squares in
// a row, a column or a diagonal. The centre square is free and always counts
// as marked. No widgets: the play window asks, this answers.

#include "cards/cardwords.h"

#include <QList>
#include <array>
#include <bitset>

// Marks by card position: bit p - 1 is position p (1 to 25, column by column).
using CardMarks = std::bitset<CardPositions>;

struct BingoLine
{
    enum class Kind { Row, Column, Diagonal };
    Kind kind = Kind::Row;
    // Row or column 0-4 from the top or left; diagonal 0 runs from the
    // top-left corner down to the bottom-right, diagonal 1 from the
    // bottom-left corner up to the top-right.
    int index = 0;

    // The five card positions (1 to 25) on the line.
    std::array<int, 5> positions() const;
    bool contains(int position) const;
    bool operator==(const BingoLine &) const = default;
};

// The twelve lines of a card, rows first (top to bottom), then columns (left
// to right), then the two diagonals.
const std::array<BingoLine, 12> &AllBingoLines();

// Every line of the card whose five squares are marked, in the order above.
QList<BingoLine> CompletedLines(const CardMarks &marks);

// How close a card is to BINGO: the most marked squares on any one line, the
// free centre counting (1 to 5).
int MostMarkedOnALine(const CardMarks &marks);
