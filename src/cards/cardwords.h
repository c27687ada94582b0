#pragma once
// The 25 texts of one card, positions 1 to 25 column by column: positions 1-5
// are the first column from top to bottom, 6-10 the second, and so on.
// Position 13 is the centre square, which shows the FREE tile.

#include "cards/visiblephrase.h"

#include <QString>
#include <array>

inline constexpr int CardPositions = 25;
inline constexpr int CentrePosition = 13;
// Held at the centre position; never drawn, it only takes part in the
// no-repeat test, so a list entry "Bite Me" can only land before the centre.
inline constexpr auto CentreText = "Bite Me";

class CardWords
{
public:
    // Position p (1 to 25) in the card body: column 0-4 from the left, row 0-4 from the top.
    static constexpr int columnOf(int position) { return (position - 1) / 5; }
    static constexpr int rowOf(int position) { return (position - 1) % 5; }
    static constexpr int positionAt(int column, int row) { return 5 * column + row + 1; }

    QString &operator[](int position) { return m_words.at(position - 1); }
    const QString &operator[](int position) const { return m_words.at(position - 1); }
    void clear();

private:
    std::array<QString, CardPositions> m_words;
};
