#include "cards/bingolines.h"

#include <algorithm>

std::array<int, 5> BingoLine::positions() const
{
    std::array<int, 5> result{};
    for (int i = 0; i < 5; ++i) {
        switch (kind) {
        case Kind::Row: result[i] = CardWords::positionAt(i, index); break;
        case Kind::Column: result[i] = CardWords::positionAt(index, i); break;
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

QList<BingoLine> CompletedLines(const CardMarks &marks)
{
    CardMarks marked = marks;
    marked.set(CentrePosition - 1);
    QList<BingoLine> lines;
    const auto check = [&](BingoLine line) {
        const std::array<int, 5> onLine = line.positions();
        if (std::all_of(onLine.begin(), onLine.end(), [&](int p) { return marked.test(std::size_t(p - 1)); }))
            lines.append(line);
    };
    for (int row = 0; row < 5; ++row)
        check({BingoLine::Kind::Row, row});
    for (int column = 0; column < 5; ++column)
        check({BingoLine::Kind::Column, column});
    for (int diagonal = 0; diagonal < 2; ++diagonal)
        check({BingoLine::Kind::Diagonal, diagonal});
    return lines;
}
