#pragma once
// Card filling: 24 different entries drawn at random around the fixed centre.

#include "cards/cardwords.h"

#include <QStringList>
#include <random>

class CardPhrases;

// The program's one random generator, seeded once from the system's entropy source.
using CardRandom = std::mt19937_64;
CardRandom &cardRandom();

// Rewrites all 25 positions. Each position takes an entry drawn uniformly from
// those acceptable there: no position takes a text that shows nothing
// (ShowsOnCard); later positions refuse a text that looks the same on a card
// (DrawnKey) as one at positions 1 to j, so "Bite Me" is refused after the
// centre. When no entry is acceptable the fill stops and the remaining
// positions stay empty.
void FillCard(CardWords &words, const CardPhrases &phrases, CardRandom &random = cardRandom());
// The same for one card from a list's entries: only the entries drawn are looked at.
void FillCard(CardWords &words, const QStringList &entries, CardRandom &random = cardRandom());
