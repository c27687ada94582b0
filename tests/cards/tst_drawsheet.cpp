// Drawing a sheet on recording printer pages: margins, the order of cards and
// squares, the tiles, the header and footer, failures.
#include "cards/sheetlayout.h"
#include "cards/drawsheet.h"
#include "support/testhost.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QList<RecordedCall> ofKind(const QList<RecordedCall> &calls, RecordedCall::Kind kind)
{
    QList<RecordedCall> result;
    for (const RecordedCall &call : calls) {
        if (call.kind == kind)
            result.append(call);
    }
    return result;
}

// The texts of a sheet's squares: its prints after the header and footer.
QStringList squareTexts(const QList<RecordedCall> &page)
{
    QStringList texts;
    for (const RecordedCall &call : ofKind(page, RecordedCall::Print).mid(2))
        texts.append(call.text);
    return texts;
}

} // namespace

class tst_DrawSheet : public QObject
{
    Q_OBJECT
private slots:
    void margins_data();
    void margins();
    void sheetScaledToSmallPaper_data();
    void sheetScaledToSmallPaper();
    void cardsAndSquaresInOrder();
    void tilesAndTextsInTheirSquares();
    void headerAndFooterCentred();
    void failureHalfWayShowsErrorAndAborts();
    void noPrinterShowsError();
    void unfillableListStillEnds();
    void dealtCardsCarryTheirLabelOutsideTheGrid();
    void cardsFromThePhrasesTaken();
};

void tst_DrawSheet::margins_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("top");
    QTest::newRow("11520 x 15120") << 11520.0 << 15120.0 << qint64(570) << qint64(1355);
    QTest::newRow("halves to even") << 11521.0 << 15121.0 << qint64(570) << qint64(1356);
}

void tst_DrawSheet::margins()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(qint64, left);
    QFETCH(qint64, top);
    const SheetMargins margins = printerMargins(width, height);
    QCOMPARE(margins.left, left);
    QCOMPARE(margins.top, top);
}

void tst_DrawSheet::sheetScaledToSmallPaper_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("scale");
    // The recording page's header band: 3 lines of 200 twips. A sheet needs
    // 10380 twips across and 12410 + 2 x 600 down.
    QTest::newRow("A4, fits") << 11520.0 << 15120.0 << 1.0;
    QTest::newRow("just fits") << 10380.0 << 13610.0 << 1.0;
    QTest::newRow("A5: too narrow") << 7320.0 << 10460.0 << 7320.0 / 10380;
    QTest::newRow("Letter, wide margins") << 7920.0 << 12960.0 << 7920.0 / 10380;
    QTest::newRow("6 x 4 in label: too low") << 8640.0 << 5760.0 << 5760.0 / 13610;
}

// Paper too small for the sheet gets all of it, drawn smaller by one factor:
// everything lies inside the page the drawing sees, which is the paper's
// printable area grown by 1 / factor. Where the sheet fits, nothing changes.
void tst_DrawSheet::sheetScaledToSmallPaper()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, scale);
    QCOMPARE(PaperScale(width, height, 600), scale);

    TestHost host;
    host.fillList(30);
    host.header = QString(200, u'H');
    host.printerWidth = width;
    host.printerHeight = height;
    host.printSheet();
    QVERIFY2(host.errors.isEmpty(), qPrintable(host.errors.join(u'\n')));
    QCOMPARE(host.printedPages.size(), 1);
    const QRectF page(0, 0, width / scale, height / scale);
    for (const RecordedCall &call : host.printedPages.first()) {
        QRectF box;
        if (call.kind == RecordedCall::Print)
            box = QRectF(call.x, call.y, call.text.size() * call.font.size * 12.5, call.font.size * 25);
        else if (call.kind == RecordedCall::Line)
            box = QRectF(QPointF(call.x, call.y), QPointF(call.x2, call.y2));
        else if (call.kind == RecordedCall::PaintPicture)
            box = QRectF(call.x, call.y, call.x2, call.y2);
        else
            continue;
        const QRectF allowed = page.adjusted(-0.01, -0.01, 0.01, 0.01);
        QVERIFY2(allowed.contains(box.topLeft()) && allowed.contains(box.bottomRight()),
                 qPrintable(u"\"%1\" at (%2, %3) %4 x %5"_s.arg(call.text).arg(box.x()).arg(box.y())
                                .arg(box.width()).arg(box.height())));
    }
}

void tst_DrawSheet::cardsAndSquaresInOrder()
{
    TestHost host;
    host.fillList(30);
    host.printSheet();
    QVERIFY2(host.errors.isEmpty(), qPrintable(host.errors.join(u'\n')));
    QCOMPARE(host.printedPages.size(), 1);
    const QList<RecordedCall> &calls = host.printedPages.first();
    QCOMPARE(calls.last().kind, RecordedCall::EndDoc);

    // Cards top-left, bottom-left, top-right, bottom-right; squares column by
    // column from the left, each column from the top.
    const QList<RecordedCall> boxes = ofKind(calls, RecordedCall::Line);
    QCOMPARE(boxes.size(), 4 * 30);
    for (int n = 0; n < boxes.size(); ++n) {
        const int card = n / 30, column = n % 30 / 6, row = n % 6;
        const double left = 570 + card / 2 * 5200 + column * 1000;
        const double top = 1355 + card % 2 * 6200 + row * 1000;
        QCOMPARE(boxes[n].x, left);
        QCOMPARE(boxes[n].y, top);
        QCOMPARE(boxes[n].x2, left + 1000);
        QCOMPARE(boxes[n].y2, top + 1000);
    }
}

void tst_DrawSheet::tilesAndTextsInTheirSquares()
{
    TestHost host;
    host.fillList(30);
    host.list.AddItem(QString::fromLatin1(CentreText)); // an entry like the centre text is still drawn
    host.printSheet();
    const QList<RecordedCall> &calls = host.printedPages.first();

    const QList<RecordedCall> tiles = ofKind(calls, RecordedCall::PaintPicture);
    QCOMPARE(tiles.size(), 4 * 6);
    const QList<Picture> perCard{Picture::B, Picture::I, Picture::N, Picture::Free, Picture::G, Picture::O};
    for (int n = 0; n < tiles.size(); ++n)
        QCOMPARE(tiles[n].picture, perCard[n % 6]);

    // Every call after a box belongs to that box: tiles fill it one screen
    // pixel inside the outline, texts lie within it.
    int squareTexts = 0;
    QSet<QString> cardWords;
    const RecordedCall *box = nullptr;
    int boxes = 0;
    for (const RecordedCall &call : calls) {
        if (call.kind == RecordedCall::Line) {
            box = &call;
            if (boxes++ % 30 == 0)
                cardWords.clear();
        } else if (call.kind == RecordedCall::PaintPicture) {
            QVERIFY(box);
            QCOMPARE(call.x, box->x + 15);
            QCOMPARE(call.y, box->y + 15);
            QCOMPARE(call.x2, 985.0);
            QCOMPARE(call.y2, 985.0);
        } else if (call.kind == RecordedCall::Print && box) {
            QCOMPARE(call.font.size, 8);
            QVERIFY(!call.font.bold);
            QVERIFY(call.x >= box->x && call.x + call.text.size() * 100 <= box->x + 1000);
            QVERIFY(call.y >= box->y && call.y + 200 <= box->y + 1000);
            QVERIFY2(!cardWords.contains(call.text), qPrintable(call.text));
            cardWords.insert(call.text);
            ++squareTexts;
        }
    }
    QCOMPARE(squareTexts, 4 * 24); // every entry fits on one line here
    QCOMPARE(host.errors, QStringList());
}

void tst_DrawSheet::headerAndFooterCentred()
{
    TestHost host;
    host.fillList(24);
    host.footer = u"Footer!"_s;
    host.printSheet();
    const QList<RecordedCall> prints = ofKind(host.printedPages.first(), RecordedCall::Print);
    QCOMPARE(prints[0].text, u"Quibbleton"_s);
    QCOMPARE(prints[0].font, (SurfaceFont{QString::fromLatin1(SheetFontName), 10, true}));
    QCOMPARE(prints[0].x, (11520 - 10 * 125) / 2.0);
    QCOMPARE(prints[0].y, (1355 - 250) / 2.0);
    QCOMPARE(prints[1].text, u"Footer!"_s);
    QCOMPARE(prints[1].x, (11520 - 7 * 125) / 2.0);
    QCOMPARE(prints[1].y, 15120 - (1355 + 250) / 2.0);
}

void tst_DrawSheet::failureHalfWayShowsErrorAndAborts()
{
    TestHost host;
    host.fillList(30);
    host.failPrinterAtCall = 40;
    host.printSheet();
    QCOMPARE(host.errors, QStringList{u"JobNotFinished test surface"_s});
    QCOMPARE(host.printedPages.size(), 1);
    const QList<RecordedCall> &calls = host.printedPages.first();
    QCOMPARE(calls.size(), 40);
    QCOMPARE(calls.last().kind, RecordedCall::Abort);
    QVERIFY(ofKind(calls, RecordedCall::EndDoc).isEmpty());

    // The next sheet prints normally.
    host.failPrinterAtCall = 0;
    host.printSheet();
    QCOMPARE(host.printedPages.size(), 2);
    QCOMPARE(host.printedPages.last().last().kind, RecordedCall::EndDoc);
}

void tst_DrawSheet::noPrinterShowsError()
{
    TestHost host;
    host.fillList(30);
    host.noPrinter = true;
    host.printSheet();
    QCOMPARE(host.errors, QStringList{u"NoDefaultPrinter"_s});
    QVERIFY(host.printedPages.isEmpty());
}

void tst_DrawSheet::unfillableListStillEnds()
{
    TestHost host;
    host.list.ReplaceAll(QStringList(24, u"same"_s));
    host.printSheet();
    const QList<RecordedCall> prints = ofKind(host.printedPages.first(), RecordedCall::Print);
    // Header, footer, and "same" once on each card; the other squares stay empty.
    QCOMPARE(prints.size(), 2 + 4);
    QCOMPARE(host.printedPages.first().last().kind, RecordedCall::EndDoc);
}

// A game's paper cards: each card as dealt, its label small under its right
// corner in the gap below the grid; once the dealer has none, cards are
// filled from the list and carry no label.
void tst_DrawSheet::dealtCardsCarryTheirLabelOutsideTheGrid()
{
    TestHost host;
    host.fillList(30);
    QList<DealtCard> deck;
    for (int number = 1; number <= 3; ++number) {
        DealtCard card{{}, u"Card %1"_s.arg(number)};
        for (int position = 1; position <= CardPositions; ++position)
            card.words[position] = u"c%1p%2"_s.arg(number).arg(position);
        card.words[CentrePosition] = QString::fromLatin1(CentreText);
        deck.append(card);
    }
    host.dealer = [&deck]() -> std::optional<DealtCard> {
        if (deck.isEmpty())
            return std::nullopt;
        return deck.takeFirst();
    };
    host.printSheet();
    QCOMPARE(host.errors, QStringList());
    const QList<RecordedCall> prints = ofKind(host.printedPages.first(), RecordedCall::Print);

    QStringList labels;
    QList<QStringList> squares(4);
    int texts = 0; // one a square: every text here fits on one line
    for (const RecordedCall &call : prints.mid(2)) { // after the header and footer
        if (!call.text.startsWith(u"Card "_s)) {
            QVERIFY(texts < 4 * 24);
            squares[texts++ / 24].append(call.text);
            continue;
        }
        const int card = texts / 24 - 1; // the card just drawn
        QVERIFY(card >= 0 && texts % 24 == 0);
        labels.append(call.text);
        const double cardLeft = 570 + card / 2 * 5200, cardTop = 1355 + card % 2 * 6200;
        QCOMPARE(call.font.size, 7);
        QCOMPARE(call.x + call.text.size() * 7 * 12.5, cardLeft + 5000); // right-aligned with the grid
        QVERIFY(call.y >= cardTop + 6000);                              // below the grid
        QVERIFY(call.y + 7 * 25 <= cardTop + 6200);                     // above the next card
    }
    QCOMPARE(labels, (QStringList{u"Card 1"_s, u"Card 2"_s, u"Card 3"_s}));
    for (int dealt = 0; dealt < 3; ++dealt) {
        QCOMPARE(squares[dealt].size(), 24);
        for (const QString &text : std::as_const(squares[dealt]))
            QVERIFY2(text.startsWith(u"c%1p"_s.arg(dealt + 1)), qPrintable(text));
    }
    QCOMPARE(squares[3].size(), 24);
    for (const QString &text : std::as_const(squares[3]))
        QVERIFY2(text.startsWith(u'w'), qPrintable(text)); // from the list
}

// A sheet's cards come from the phrases its content was given, as the list
// was then: the list read again afterwards changes none of them. Content
// taken after the change, drawn on the same target, has the new phrases: the
// target works its card phrases out again rather than keep the old ones.
void tst_DrawSheet::cardsFromThePhrasesTaken()
{
    TestHost host;
    host.fillList(30);
    const QStringList asked = host.list.entries();
    const SheetContent content = host.content();
    QStringList readAgain;
    for (int i = 1; i <= 30; ++i)
        readAgain.append(u"r%1"_s.arg(i, 2, 10, QLatin1Char('0')));
    host.list.ReplaceAll(readAgain);

    PageTarget printer([&host] { return host.openPrinter(); });
    QCOMPARE(drawSheet(printer, content), OutputProblem());
    QCOMPARE(drawSheet(printer, host.content()), OutputProblem());
    QCOMPARE(host.printedPages.size(), 2);
    const QStringList first = squareTexts(host.printedPages.at(0));
    const QStringList second = squareTexts(host.printedPages.at(1));
    QCOMPARE(first.size(), 4 * 24);
    QCOMPARE(second.size(), 4 * 24);
    for (const QString &text : first)
        QVERIFY2(asked.contains(text), qPrintable(text));
    for (const QString &text : second)
        QVERIFY2(readAgain.contains(text), qPrintable(text));
}

QTEST_MAIN(tst_DrawSheet)
#include "tst_drawsheet.moc"
