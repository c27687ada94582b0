/*
 * Reads a PDF page's words back against the sheet's layout. It derives the printer margins from
 * the printable area, takes the header and footer bands from the top margin, and finds each
 * remaining word's square on one of four cards. Only the first fault found is kept, and each
 * card's words are collected in reading order.
 */
#include "sheetcheck.h"

#include "cards/pagetarget.h"
#include "cards/drawsheet.h"

#include <QSet>
#include <cmath>

namespace {
constexpr double TwipsPerPoint = 20;
constexpr double Tolerance = 1.0; // points: glyph boxes reach a little past the line
} // namespace

SheetCheck checkSheet(const PdfPage &page, const QRectF &printable, const QString &header, const QString &footer)
{
    SheetCheck result;
    result.cards.resize(4);
    // printerMargins works in twips, so the printable area in points is scaled by 20; the top
    // margin in points then sets the height of both the header and the footer band.
    const SheetMargins margins = printerMargins(printable.width() * TwipsPerPoint, printable.height() * TwipsPerPoint);
    const double band = double(margins.top) / TwipsPerPoint;
    const double centreX = printable.center().x();
    // Only the first failure is kept; later ones are dropped so the message names the earliest
    // fault.
    const auto fail = [&](const QString &why) {
        if (result.failure.isEmpty())
            result.failure = why;
    };

    // An empty header or footer counts as already seen, so its absence is not reported.
    bool headerSeen = header.isEmpty(), footerSeen = footer.isEmpty();
    QList<QSet<QString>> seen(4);
    for (const PdfWord &word : page.words) {
        const QRectF &box = word.box;
        if (box.bottom() <= printable.top() + band + Tolerance) {
            if (word.text != header)
                fail(QStringLiteral("unexpected word in the header band: ") + word.text);
            if (std::abs(box.center().x() - centreX) > Tolerance)
                fail(QStringLiteral("header not centred: %1 against %2").arg(box.center().x()).arg(centreX));
            headerSeen = true;
            continue;
        }
        if (box.top() >= printable.bottom() - band - Tolerance) {
            if (word.text != footer)
                fail(QStringLiteral("unexpected word in the footer band: ") + word.text);
            if (std::abs(box.center().x() - centreX) > Tolerance)
                fail(QStringLiteral("footer not centred: %1 against %2").arg(box.center().x()).arg(centreX));
            footerSeen = true;
            continue;
        }
        // Which square holds the word's centre?
        bool placed = false;
        for (int card = 0; card < 4 && !placed; ++card) {
            // Cards sit two across and two down: card / 2 picks the card column and card % 2 the
            // card row. For card 3, left = margins.left + 5000 + CardGapX and top = margins.top +
            // 6000 + CardGapY twips.
            const double cardLeft = double(margins.left) + card / 2 * (5 * 1000 + CardGapX);
            const double cardTop = double(margins.top) + card % 2 * (6 * 1000 + CardGapY);
            for (int column = 0; column < 5 && !placed; ++column) {
                // Rows start at 1, so row 0 of a card is never a body square. A square of 1000
                // twips is 50 points, which matches the 50 x 50 rectangle.
                for (int row = 1; row <= 5 && !placed; ++row) {
                    const QRectF square(printable.left() + (cardLeft + column * 1000) / TwipsPerPoint,
                                        printable.top() + (cardTop + row * 1000) / TwipsPerPoint, 50, 50);
                    if (!square.contains(box.center()))
                        continue;
                    placed = true;
                    // Column 2, row 3 is the middle of the 5 x 5 grid, which must stay empty.
                    if (column == 2 && row == 3)
                        fail(QStringLiteral("text in the free square: ") + word.text);
                    // The centre decides the square; the whole box may reach past it by at most
                    // Tolerance on each side.
                    if (!square.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(box))
                        fail(QStringLiteral("%1 reaches out of its square").arg(word.text));
                    if (seen[card].contains(word.text))
                        fail(QStringLiteral("%1 twice on card %2").arg(word.text).arg(card + 1));
                    seen[card].insert(word.text);
                    result.cards[card].append(word.text);
                }
            }
        }
        if (!placed)
            fail(QStringLiteral("%1 lies outside every square").arg(word.text));
    }
    if (!headerSeen)
        fail(QStringLiteral("no header"));
    if (!footerSeen)
        fail(QStringLiteral("no footer"));
    return result;
}
