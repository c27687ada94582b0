#pragma once
// How many buzzwords a list really offers a card: the different phrases that
// show something (ShowsOnCard) and are not the centre's hidden "Bite Me",
// told apart as the card filling tells them apart (DrawnKey). Repeats
// (" Synergy " beside "Synergy" too), a blank line or "Bite Me" count as
// entries of the list but can never fill a square of their own.

#include <QStringList>

inline constexpr int MinimumBuzzwords = 24;

// The number of such texts among a list's entries, counted up to `enough` at
// most (counting stops there).
int UsableBuzzwordCount(const QStringList &entries, int enough = MinimumBuzzwords);
