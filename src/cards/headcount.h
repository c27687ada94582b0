#pragma once
// How many phrases a list really offers a card: the different entries that
// are neither empty nor the centre square's own text. A card needs 24.

class BuzzwordList;

inline constexpr int PhrasesPerCard = 24;

int honestHeadcount(const BuzzwordList &list);
