#pragma once
// Reading a printed sheet back: where the sheet drawing puts the header, the
// footer and every square on a printer page, and whether the words of the
// printed PDF (support/pdfwords.h) are there.

#include "cards/cardwords.h"
#include "cards/fillcard.h"
#include "cards/pagetarget.h"
#include "cards/drawsheet.h"
#include "support/pdfwords.h"

#include <QList>
#include <QRectF>
#include <QStringList>

class BuzzwordList;
class PrinterSurface;

// A printer page as Qt set it up: the paper and its printable area in points,
// the drawable size in twips.
struct PageGeometry
{
    QString paperKey; // "A4", "Letter", ...
    QSizeF paper;
    QRectF printable;
    double scaleWidth = 0;
    double scaleHeight = 0;

    // Read before anything is drawn: reading begins no job.
    static PageGeometry of(PrinterSurface &surface);
    // The page a sheet printed now gets (throws SurfaceError without a default
    // printer); for tests where the program opens the printer itself.
    static PageGeometry ofDefaultPrinter();
};

// Where drawSheet puts the parts of a sheet on such a page, in points.
class PrintedSheetLayout
{
public:
    explicit PrintedSheetLayout(const PageGeometry &page);

    SheetMargins margins() const { return m_margins; }
    // Card 0-3 in drawing order (top-left, bottom-left, top-right, bottom-right);
    // position 1-25 as in CardWords.
    QRectF square(int card, int position) const;
    // The four cards' squares, tiles included.
    QRectF cardBlock() const;
    // Centres of the header and footer lines.
    QPointF headerCentre() const;
    QPointF footerCentre() const;

private:
    QPointF toPaper(double xTwips, double yTwips) const;

    PageGeometry m_page;
    SheetMargins m_margins;
};

struct ExpectedSheet
{
    QString header;
    QString footer;
    // The texts of the four cards in drawing order, when known...
    QList<CardWords> cards;
    // ... else each square holds one of these, none twice on a card (the
    // program's own generator cannot be replayed).
    QStringList entries;
};

// The four cards drawSheet draws from `random`, a copy of the host's generator
// taken before printing.
QList<CardWords> cardsDrawnWith(const BuzzwordList &list, CardRandom random);

// What is wrong with the printed page: texts missing, out of place or off centre,
// and words that belong nowhere. Empty when the sheet is right.
QStringList sheetProblems(const PdfPage &page, const PageGeometry &geometry, const ExpectedSheet &expected);
