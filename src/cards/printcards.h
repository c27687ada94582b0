#pragma once
// Drawing one sheet: a header line, four freshly filled cards (two across, two
// down) and a footer line, on the printer page or in the preview window.

#include <QString>

class SheetHost;

inline constexpr int CardGapX = 200;
inline constexpr int CardGapY = 200;
inline constexpr int CardsAcross = 2;
inline constexpr int CardsDown = 2;

struct SheetMargins
{
    qint64 left = 0;
    qint64 top = 0;
};
// Margins that centre the card block on a printer's printable area.
SheetMargins printerMargins(double scaleWidth, double scaleHeight);

// Exactly "Printer" prints one sheet; any other target draws in the preview.
// A failure shows the "Error" box with its reason and cancels the printer job;
// nothing is passed to the caller.
void PrintCards(const QString &target, SheetHost &host);
