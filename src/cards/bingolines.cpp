/*
 * Works out bingo lines on the card: five rows, five columns and two diagonals, each as five
 * positions. AllBingoLines builds the twelve once, in the order rows, columns, diagonal 0,
 * diagonal 1. CompletedLines and MostMarkedOnALine both count through markedOn, which treats the
 * centre square as marked whatever the marks hold.
 */
#include "cards/bingolines.h"

#include <algorithm>

std::array<int, 5> BingoLine::positions() const
{
    std::array<int, 5> result{};
    for (int i = 0; i < 5; ++i) {
        switch (kind) {
        case Kind::Row: result[i] = CardWords::positionAt(i, index); break;
        case Kind::Column: result[i] = CardWords::positionAt(index, i); break;
        // Diagonal 0 pairs i with i and diagonal 1 pairs i with 4 - i, so for i = 0 the second
        // starts at positionAt(0, 4).
        case Kind::Diagonal: result[i] = CardWords::positionAt(i, index == 0 ? i : 4 - i); break;
        }
    }
    return result;
}

bool BingoLine::contains(int position) const
{
    const std::array<int, 5> onLine = positions();
    return std::find(onLine.begin(), onLine.end(), position) != onLine.end();
}

const std::array<BingoLine, 12> &AllBingoLines()
{
    static const std::array<BingoLine, 12> lines = [] {
        std::array<BingoLine, 12> all{};
        for (int i = 0; i < 5; ++i) {
            all[std::size_t(i)] = {BingoLine::Kind::Row, i};
            all[std::size_t(5 + i)] = {BingoLine::Kind::Column, i};
        }
        all[10] = {BingoLine::Kind::Diagonal, 0};
        all[11] = {BingoLine::Kind::Diagonal, 1};
        return all;
    }();
    return lines;
}

namespace {

int markedOn(const BingoLine &line, const CardMarks &marks)
{
    // A copy, so setting the centre leaves the caller's marks unchanged.
    CardMarks marked = marks;
    marked.set(CentrePosition - 1);
    const std::array<int, 5> onLine = line.positions();
    // Positions start at 1, so position p is bit p - 1.
    return int(std::count_if(onLine.begin(), onLine.end(), [&](int p) { return marked.test(std::size_t(p - 1)); }));
}

} // namespace

QList<BingoLine> CompletedLines(const CardMarks &marks)
{
    QList<BingoLine> lines;
    for (const BingoLine &line : AllBingoLines()) {
        // Five means every position on the line, the centre included.
        if (markedOn(line, marks) == 5)
            lines.append(line);
    }
    return lines;
}

int MostMarkedOnALine(const CardMarks &marks)
{
    int most = 0;
    for (const BingoLine &line : AllBingoLines())
        most = std::max(most, markedOn(line, marks));
    return most;
}
