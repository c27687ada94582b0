#pragma once
// A sheet on paper smaller than the sheet: when the printable area cannot
// hold the card block with a header band above it and a footer band below,
// the whole sheet is drawn smaller, by one factor across and down, so that it
// fits and is centred there. Where it fits, nothing changes.

// The factor, at most 1, that makes a sheet whose bands are at least
// `headerBand` high fit a printable area of `scaleWidth` by `scaleHeight` twips.
double PaperScale(double scaleWidth, double scaleHeight, double headerBand);

// The card block as laid out on a printer page, grid lines included, in twips.
double PrinterBlockWidth();
double PrinterBlockHeight();
