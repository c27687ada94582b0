#pragma once
// What one sheet shows, whatever it is drawn on: the header and footer lines,
// the phrases its cards are filled from and the generator that fills them, or
// the cards a game deals for its paper players, each with its number. The
// phrases are a copy taken when the sheet or run was asked for: the list
// may be edited or read again meanwhile, and the cards keep to the copy.

#include "cards/cardwords.h"
#include "cards/fillcard.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A card dealt elsewhere and the short label printed small under it; a
// dealer with no card left has the card filled from the phrases.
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
    QStringList phrases; // the list's entries when the sheet or run was asked for
    CardRandom &random;
    CardDealer dealer = {}; // none: each card filled from the phrases
};
