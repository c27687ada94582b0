#pragma once
// What one sheet shows, whatever it is drawn on: the header and footer lines,
// the list its cards are filled from, the generator that fills them, and the
// screen's pixel size, which places the tiles one screen pixel inside their
// outlines on every target.

#include "cards/fillcard.h"
#include "surface/screenmetrics.h"

#include <QString>

class BuzzwordList;

struct SheetContent
{
    QString header;
    QString footer;
    const BuzzwordList &buzzwords;
    CardRandom &random;
    ScreenMetrics screen;
};
