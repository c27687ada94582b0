#pragma once
// Checks a printed sheet read back from a PDF: the header centred in the top
// band, the footer in the bottom band, and every other word inside one body
// square of one of the four cards, no word twice on a card.

#include "pdfwords.h"

#include <QStringList>

struct SheetCheck
{
    QString failure;            // empty when the sheet is right
    QList<QStringList> cards;   // the words found on each card, cards in drawing order
};

// `printable`: the printable area on the page, in points.
SheetCheck checkSheet(const PdfPage &page, const QRectF &printable, const QString &header, const QString &footer);
