#pragma once
// Where one sheet's parts go on what it is drawn on: the size of the card
// block, the header and footer bands, the margins that centre the block, the
// factor the whole sheet is drawn at and how far the tiles sit inside their
// outlines. Paper, a page of a PDF file and the preview window each get their
// sheet's layout from here, so they place a sheet alike.

#include <QtGlobal>

struct SheetMargins
{
    qint64 left = 0; // left edge of the card block
    qint64 top = 0;  // top edge of the card block: the height of the header band
};

// Tiles start one pixel of the target inside their outlines. Paper and PDF
// files have no pixels the sheet could know of: they take a pixel at 96 dots
// per inch, whatever the screen, so every page of a sheet is drawn alike.
inline constexpr double PaperTileInset = 15; // twips

struct SheetLayout
{
    SheetMargins margins;
    // The sheet is drawn this many times its size (at most 1); the margins
    // are in the sheet's own twips, before this factor.
    double scale = 1;
    double tileInsetX = PaperTileInset;
    double tileInsetY = PaperTileInset;
};

// A sheet on a page whose drawable area is `width` by `height` twips: the
// card block centred, its header and footer bands at least `headerBand`
// high. Paper too small for the sheet gets it smaller, by one factor across
// and down, so that it fits and is centred there; where it fits, nothing
// changes.
SheetLayout PageSheetLayout(double width, double height, double headerBand);

// The factor, at most 1, that makes a sheet whose bands are at least
// `headerBand` high fit a drawable area of `scaleWidth` by `scaleHeight` twips.
double PaperScale(double scaleWidth, double scaleHeight, double headerBand);

// Margins that centre the card block on a page's drawable area (in the sheet's twips).
SheetMargins printerMargins(double scaleWidth, double scaleHeight);

// The card block as laid out on a page, grid lines included, in twips.
double PrinterBlockWidth();
double PrinterBlockHeight();
