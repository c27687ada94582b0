#pragma once
// What one sheet shows, whatever it is drawn on: the header and footer lines,
// the list its cards are filled from and the generator that fills them.

#include "cards/fillcard.h"

#include <QString>

class BuzzwordList;

struct SheetContent
{
    QString header;
    QString footer;
    const BuzzwordList &buzzwords;
    CardRandom &random;
};
