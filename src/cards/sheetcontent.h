#pragma once
// What one sheet shows, whatever it is drawn on: the header and footer lines,
// the list its cards are filled from and the generator that fills them, or
// the cards a game deals for its paper players, each with its number.

#include "cards/cardwords.h"
#include "cards/fillcard.h"

#include <QString>
#include <functional>
#include <optional>

class BuzzwordList;

// A card dealt elsewhere and the short label printed small under it; a
// dealer with no card left has the card filled from the list.
struct DealtCard
{
    CardWords words;
    QString label;
};
using CardDealer = std::function<std::optional<DealtCard>()>;

struct SheetContent
{
    QString header;
    QString footer;
    const BuzzwordList &buzzwords;
    CardRandom &random;
    CardDealer dealer = {}; // none: each card filled from the list
};
