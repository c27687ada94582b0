#pragma once
// How many buzzwords a list really offers a card: the different texts that
// show something (not empty, not only white space) and are not the centre's
// hidden "Bite Me", compared exactly as the card filling compares them.
// Repeats, a blank line or "Bite Me" count as entries of the list but can
// never fill a square.

class BuzzwordList;

inline constexpr int MinimumBuzzwords = 24;

// The number of such texts, counted up to `enough` at most (counting stops there).
int UsableBuzzwordCount(const BuzzwordList &list, int enough = MinimumBuzzwords);
