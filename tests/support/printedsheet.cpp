/*
 * Computes, in points on the paper, where drawSheet places each card square, the card block and
 * the header and footer lines, and checks a page read back by pdftotext against that. PageGeometry
 * captures the printer's paper, printable area and drawable twip size once; PrintedSheetLayout
 * maps the drawing's twips onto paper points from it; sheetProblems sorts every word into a
 * square, the header or the footer, then compares texts and centres within Tolerance.
 */
#include "support/printedsheet.h"

#include "cards/squaretext.h"
#include "list/buzzwordlist.h"
#include "output/printersurface.h"
#include "surface/screenmetrics.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double PointsPerTwip = 72.0 / TwipsPerInch;

// How far, in points, a text's box may sit from where the drawing put it:
// pdftotext measures glyph boxes from the font's ascent and descent, and the
// printer page rounds its printable area to whole device pixels.
constexpr double Tolerance = 1.5;

QString pointText(const QPointF &point)
{
    return u"(%1, %2)"_s.arg(point.x(), 0, 'f', 1).arg(point.y(), 0, 'f', 1);
}

QRectF unitedBoxes(const QList<PdfWord> &words)
{
    QRectF box;
    // A default QRectF is null, so the first word's box seeds the union instead of being united
    // with an empty rectangle at the origin.
    for (const PdfWord &word : words)
        box = box.isNull() ? word.box : box.united(word.box);
    return box;
}

// Words in reading order: by line (tops within a few points), then from the left.
QString joined(QList<PdfWord> words)
{
    std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
        // Tops more than 2 pt apart are ordered top to bottom; otherwise the words count as one
        // line and are ordered by their left edges.
        if (std::abs(a.box.top() - b.box.top()) > 2)
            return a.box.top() < b.box.top();
        return a.box.left() < b.box.left();
    });
    QStringList texts;
    for (const PdfWord &word : words)
        texts.append(word.text);
    return texts.join(u' ');
}

// A square breaks a text without spaces anywhere, so a broken word reads as
// two: the texts also match when they differ only in spaces.
bool sameText(const QString &found, const QString &expected)
{
    const QString want = expected.simplified();
    // Compares first with the simplified expectation, then with every space removed from both, so
    // "team work" matches "teamwork"; case and all other characters must still match.
    return found == want || QString(found).remove(u' ') == QString(want).remove(u' ');
}

bool near(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) <= Tolerance && std::abs(a.y() - b.y()) <= Tolerance;
}

// A line of text (header or footer): its words, centred at `centre`.
void checkLine(const QString &what, const QList<PdfWord> &words, const QString &expected,
               const QPointF &centre, QStringList &problems)
{
    const QString text = joined(words);
    if (text != expected.simplified()) {
        problems.append(u"the %1 reads \"%2\", not \"%3\""_s.arg(what, text, expected.simplified()));
        return;
    }
    if (words.isEmpty())
        return;
    const QPointF found = unitedBoxes(words).center();
    if (!near(found, centre))
        problems.append(u"the %1 is centred at %2 pt, not at %3 pt"_s.arg(what, pointText(found), pointText(centre)));
}

} // namespace

PageGeometry PageGeometry::of(PrinterSurface &surface)
{
    QPrinter &printer = surface.printer();
    // Qt gives the paper and page rectangles in device pixels; 72 / resolution converts them, e.g.
    // 600 dpi gives 0.12 pt per pixel.
    const double pointsPerPixel = 72.0 / printer.resolution();
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    PageGeometry geometry;
    geometry.paperKey = printer.pageLayout().pageSize().key();
    geometry.paper = paper.size() * pointsPerPixel;
    geometry.printable = QRectF(printable.topLeft() * pointsPerPixel, printable.size() * pointsPerPixel);
    geometry.scaleWidth = surface.ScaleWidth();
    geometry.scaleHeight = surface.ScaleHeight();
    return geometry;
}

PageGeometry PageGeometry::ofDefaultPrinter()
{
    return of(*PrinterSurface::openDefaultPrinter(QString()));
}

PrintedSheetLayout::PrintedSheetLayout(const PageGeometry &page)
    : m_page(page), m_margins(printerMargins(page.scaleWidth, page.scaleHeight))
{
}

// The drawing's twips start at the printable area's top-left corner.
QPointF PrintedSheetLayout::toPaper(double xTwips, double yTwips) const
{
    return m_page.printable.topLeft() + QPointF(xTwips, yTwips) * PointsPerTwip;
}

QRectF PrintedSheetLayout::square(int card, int position) const
{
    // Cards fill columns first: with two cards down, card 1 sits below card 0 and card 3 gives
    // across 1, down 1.
    const int across = card / CardsDown;
    const int down = card % CardsDown;
    // A card is 5 cells wide and 6 tall (the tile row plus five rows of squares), so each step
    // across or down adds that size plus the gap.
    const double cardLeft = double(m_margins.left) + across * (5 * CellSize + CardGapX);
    const double cardTop = double(m_margins.top) + down * (6 * CellSize + CardGapY);
    // Row 0 of a card holds the B I N G O tiles.
    const double left = cardLeft + CardWords::columnOf(position) * CellSize;
    const double top = cardTop + (CardWords::rowOf(position) + 1) * CellSize;
    return QRectF(toPaper(left, top), QSizeF(CellSize, CellSize) * PointsPerTwip);
}

QRectF PrintedSheetLayout::cardBlock() const
{
    const double width = CardsAcross * 5 * CellSize + (CardsAcross - 1) * CardGapX;
    const double height = CardsDown * 6 * CellSize + (CardsDown - 1) * CardGapY;
    return QRectF(toPaper(double(m_margins.left), double(m_margins.top)), QSizeF(width, height) * PointsPerTwip);
}

QPointF PrintedSheetLayout::headerCentre() const
{
    // Half the drawable width, halfway down the top margin; the footer mirrors it, the same top
    // margin measured up from the drawable bottom.
    return toPaper(m_page.scaleWidth / 2, double(m_margins.top) / 2);
}

QPointF PrintedSheetLayout::footerCentre() const
{
    return toPaper(m_page.scaleWidth / 2, m_page.scaleHeight - double(m_margins.top) / 2);
}

QList<CardWords> cardsDrawnWith(const BuzzwordList &list, CardRandom random)
{
    QList<CardWords> cards;
    CardWords words;
    // One FillCard call per card, in card order, each drawing from `random`; the same CardWords is
    // refilled and a copy appended each time.
    for (int card = 0; card < CardsAcross * CardsDown; ++card) {
        FillCard(words, list.entries(), random);
        cards.append(words);
    }
    return cards;
}

QStringList sheetProblems(const PdfPage &page, const PageGeometry &geometry, const ExpectedSheet &expected)
{
    const PrintedSheetLayout layout(geometry);
    const QRectF block = layout.cardBlock();
    constexpr int Cards = CardsAcross * CardsDown;

    QList<PdfWord> header, footer;
    // One bucket per square at card * CardPositions + position - 1, because positions start at 1;
    // with 25 positions, card 1 square 1 is index 25.
    QList<QList<PdfWord>> squares(Cards * CardPositions);
    QStringList problems;
    for (const PdfWord &word : page.words) {
        const QPointF centre = word.box.center();
        bool placed = false;
        for (int card = 0; card < Cards && !placed; ++card) {
            for (int position = 1; position <= CardPositions && !placed; ++position) {
                // A word goes to the first square containing its box's centre, so a word
                // straddling squares is placed by centre only and is reported later when its box
                // sticks out.
                if (layout.square(card, position).contains(centre)) {
                    squares[card * CardPositions + position - 1].append(word);
                    placed = true;
                }
            }
        }
        if (placed)
            continue;
        // Unplaced words above the card block are the header and those below it the footer; one in
        // between lies in a gap and is reported.
        if (centre.y() < block.top())
            header.append(word);
        else if (centre.y() > block.bottom())
            footer.append(word);
        else
            problems.append(u"\"%1\" at %2 pt is in no square"_s.arg(word.text, pointText(centre)));
    }

    checkLine(u"header"_s, header, expected.header, layout.headerCentre(), problems);
    checkLine(u"footer"_s, footer, expected.footer, layout.footerCentre(), problems);

    for (int card = 0; card < Cards; ++card) {
        QSet<QString> seen;
        for (int position = 1; position <= CardPositions; ++position) {
            const QList<PdfWord> &words = squares.at(card * CardPositions + position - 1);
            const QString text = joined(words);
            const QString where = u"card %1, square %2"_s.arg(card + 1).arg(position);
            if (position == CentrePosition) {
                if (!words.isEmpty())
                    problems.append(u"%1 (the FREE square) holds \"%2\""_s.arg(where, text));
                continue;
            }
            // Known cards are compared square by square; any card beyond them only has to hold
            // list entries, each at most once, since `seen` starts empty for every card.
            if (card < expected.cards.size()) {
                const QString want = expected.cards.at(card)[position];
                if (!sameText(text, want)) {
                    problems.append(u"%1 reads \"%2\", not \"%3\""_s.arg(where, text, want.simplified()));
                    continue;
                }
            } else {
                const auto entry = std::find_if(expected.entries.cbegin(), expected.entries.cend(),
                                                [&text](const QString &e) { return sameText(text, e); });
                if (entry == expected.entries.cend()) {
                    problems.append(u"%1 reads \"%2\", which is not in the list"_s.arg(where, text));
                    continue;
                }
                // Repeats are keyed by the matched list entry, so two spellings that differ only
                // in spaces still count as the same.
                if (seen.contains(*entry)) {
                    problems.append(u"%1 repeats \"%2\""_s.arg(where, text));
                    continue;
                }
                seen.insert(*entry);
            }
            if (words.isEmpty())
                continue;
            const QRectF square = layout.square(card, position);
            const QRectF box = unitedBoxes(words);
            // Sticking out is checked before centring, so a square gets at most one placement
            // problem; containment is exact, and only the centre allows Tolerance.
            if (!square.contains(box))
                problems.append(u"%1: \"%2\" sticks out of its square"_s.arg(where, text));
            else if (!near(box.center(), square.center()))
                problems.append(u"%1: \"%2\" is centred at %3 pt, not at %4 pt"_s.arg(
                    where, text, pointText(box.center()), pointText(square.center())));
        }
    }
    return problems;
}
