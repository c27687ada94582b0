// A PDF file is put in place whole or not at all: a cancel that comes
// while it is written leaves an earlier file at its place as it was.
// Sheets saved as a PDF file are laid out as on paper: on every page size
// and shape the whole sheet lies inside the page less its margins, scaled
// down where the paper is small and filling the page along its tighter side;
// and the words of a square are never cut where a smaller font keeps them
// whole. Saved as the window and the command line save them (a run of
// sheets to one PDF document) and read back with pdftotext.
#include "cards/sheetlayout.h"
#include "output/pdfsheets.h"
#include "support/pdfrun.h"
#include "support/pdfwords.h"
#include "support/testhost.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QPageLayout page(const QPageSize &paper, double margin, QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    return QPageLayout(paper, orientation, QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

} // namespace

class tst_PdfSheets : public QObject
{
    Q_OBJECT
private slots:
    void sheetFitsItsPage_data();
    void sheetFitsItsPage();
    void longWordsStayWhole();
    void longHeaderAndFooterKeepTheCardsMargins_data();
    void longHeaderAndFooterKeepTheCardsMargins();
    void cancelDuringTheWriteKeepsTheEarlierFile_data();
    void cancelDuringTheWriteKeepsTheEarlierFile();
};

void tst_PdfSheets::sheetFitsItsPage_data()
{
    QTest::addColumn<QPageLayout>("layout");
    QTest::newRow("A4") << page(QPageSize(QPageSize::A4), 6.35);
    QTest::newRow("Letter") << page(QPageSize(QPageSize::Letter), 6.35);
    QTest::newRow("A5") << page(QPageSize(QPageSize::A5), 6.35);
    QTest::newRow("A6") << page(QPageSize(QPageSize::A6), 6.35);
    QTest::newRow("A4 landscape") << page(QPageSize(QPageSize::A4), 6.35, QPageLayout::Landscape);
    QTest::newRow("2.25 x 1.25 in label")
        << page(QPageSize(QSizeF(2.25, 1.25), QPageSize::Inch, u"Label"_s, QPageSize::ExactMatch), 1.5);
    QTest::newRow("A4, wide margins") << page(QPageSize(QPageSize::A4), 30);
}

void tst_PdfSheets::sheetFitsItsPage()
{
    QFETCH(QPageLayout, layout);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(u"sheets.pdf"_s);
    TestHost host;
    host.fillList(30);
    host.header = u"Quarterly Synergy Bingo"_s;
    host.footer = u"Footnote"_s;
    const PdfRunResult saved = runPdfSheets({file, layout, {}}, 2, host.content());
    QCOMPARE(saved.failure, QString());
    QCOMPARE(saved.sent, 2);

    QString error;
    const QList<PdfPage> pages = readPdfWords(file, &error);
    QVERIFY2(pages.size() == 2, qPrintable(error));
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    for (const PdfPage &sheet : pages) {
        QCOMPARE(sheet.size.toSize(), layout.fullRect(QPageLayout::Point).size().toSize());
        const QStringList outside = wordsOutside(sheet, printable);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u'\n')));
        const QStringList overlapping = overlappingWords(sheet);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(u'\n')));

        QStringList texts;
        QRectF cards; // what the words of the card squares span
        for (const PdfWord &word : sheet.words) {
            texts.append(word.text);
            if (word.text.startsWith(u'w'))
                cards = cards.isNull() ? word.box : cards.united(word.box);
        }
        for (const QString &expected : {u"Quarterly"_s, u"Synergy"_s, u"Bingo"_s, u"Footnote"_s})
            QVERIFY2(texts.contains(expected), qPrintable(expected + u" is missing"_s));
        // Four cards of 24 squares each.
        QCOMPARE(std::count_if(texts.cbegin(), texts.cend(), [](const QString &t) { return t.startsWith(u'w'); }),
                 96);
        // The cards are as large as the page allows along its tighter side:
        // the words of the outer squares reach well over half way across or
        // down (a sheet drawn a quarter of its size would reach a sixth).
        const double filled = std::max(cards.width() / printable.width(), cards.height() / printable.height());
        QVERIFY2(filled > 0.6, qPrintable(u"the cards fill %1 of the page"_s.arg(filled)));
    }
}

// Jargon a little wider than a square at 8 points: each prints whole in a
// smaller font, never as "Productizatio" and "n".
void tst_PdfSheets::longWordsStayWhole()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(u"long.pdf"_s);
    const QStringList words{u"Productization"_s,     u"Interoperability"_s,  u"Customer-centric"_s,
                            u"Operationalize"_s, u"Disintermediation"_s, u"Personalization"_s,
                            u"Incentivization"_s,    u"Intrapreneurship"_s,  u"Microservices"_s,
                            u"Omnichannel"_s,        u"Gamification"_s,      u"Stakeholders"_s,
                            u"Deliverables"_s,       u"Actionable"_s,        u"Thought-leader"_s,
                            u"Best-of-breed"_s,      u"Mission-critical"_s,  u"Decentralization"_s,
                            u"Rightsizing"_s,        u"Evangelization"_s,    u"Monetization"_s,
                            u"Synergization"_s,      u"Globalization"_s,     u"Transformational"_s,
                            u"\u0E01\u0E32\u0E23\u0E1B\u0E23\u0E30\u0E0A\u0E38\u0E21"_s}; // Thai: "meeting"
    TestHost host;
    host.list.ReplaceAll(words);
    host.header = QString();
    const PdfRunResult saved = runPdfSheets({file, page(QPageSize(QPageSize::A4), 6.35), {}}, 3, host.content());
    QCOMPARE(saved.failure, QString());
    QCOMPARE(saved.sent, 3);

    // A line may end after a hyphen: the parts of a hyphenated word, the
    // hyphen kept with the first, are whole too.
    QStringList parts = words;
    QStringList firstParts;
    for (const QString &word : words) {
        if (const qsizetype hyphen = word.indexOf(u'-'); hyphen > 0) {
            firstParts << word.left(hyphen + 1);
            parts << word.left(hyphen + 1) << word.mid(hyphen + 1);
        }
    }
    const QList<PdfPage> pages = readPdfWords(file);
    QCOMPARE(pages.size(), 3);
    QStringList pieces;
    for (const PdfPage &sheet : pages) {
        for (const PdfWord &word : sheet.words) {
            if (!parts.contains(word.text) && !pieces.contains(word.text))
                pieces.append(word.text);
        }
    }
    QVERIFY2(pieces.isEmpty(), qPrintable(u"pieces of words: "_s + pieces.join(u", "_s)));
    for (const PdfPage &sheet : pages) {
        const auto broken = std::count_if(sheet.words.cbegin(), sheet.words.cend(),
                                          [&](const PdfWord &word) { return firstParts.contains(word.text); });
        QCOMPARE(sheet.words.size() - broken, 96);
    }
}

void tst_PdfSheets::longHeaderAndFooterKeepTheCardsMargins_data()
{
    QTest::addColumn<QPageLayout>("layout");
    // A printer without margins, or none at all, gives a page drawn to its edges.
    QTest::newRow("A4, no margins") << page(QPageSize(QPageSize::A4), 0);
    QTest::newRow("Letter, no margins") << page(QPageSize(QPageSize::Letter), 0);
    QTest::newRow("A4, usual margins") << page(QPageSize(QPageSize::A4), 6.35);
}

// Header and footer far wider than the page get smaller and end in "…"
// within the width of the cards, never out to the paper's edge.
void tst_PdfSheets::longHeaderAndFooterKeepTheCardsMargins()
{
    QFETCH(QPageLayout, layout);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(u"long-header.pdf"_s);
    TestHost host;
    host.fillList(30);
    host.header = QStringList(40, u"Headline"_s).join(u' ');
    host.footer = QStringList(40, u"Footline"_s).join(u' ');
    const PdfRunResult saved = runPdfSheets({file, layout, {}}, 1, host.content());
    QCOMPARE(saved.failure, QString());
    QCOMPARE(saved.sent, 1);

    QString error;
    const QList<PdfPage> pages = readPdfWords(file, &error);
    QVERIFY2(pages.size() == 1, qPrintable(error));
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    const double cardsWidth = PrinterBlockWidth() / 20; // points; these pages take the sheet at its size
    const double left = printable.center().x() - cardsWidth / 2;
    const double right = printable.center().x() + cardsWidth / 2;
    int headline = 0;
    int footline = 0;
    for (const PdfWord &word : pages.first().words) {
        const bool header = word.text.startsWith(u"Head"_s);
        const bool footer = word.text.startsWith(u"Foot"_s);
        if (!header && !footer)
            continue;
        (header ? headline : footline) += 1;
        QVERIFY2(word.box.left() >= left - 0.5 && word.box.right() <= right + 0.5,
                 qPrintable(u"\"%1\" spans %2 to %3 pt; the cards %4 to %5 pt"_s.arg(word.text)
                                .arg(word.box.left()).arg(word.box.right()).arg(left).arg(right)));
    }
    // Most of each line is there: cut short, not dropped.
    QVERIFY2(headline > 5 && footline > 5, qPrintable(u"%1 header and %2 footer words"_s.arg(headline).arg(footline)));
}

void tst_PdfSheets::cancelDuringTheWriteKeepsTheEarlierFile_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("cancelled") << true;
    QTest::newRow("not cancelled") << false;
}

void tst_PdfSheets::cancelDuringTheWriteKeepsTheEarlierFile()
{
    QFETCH(bool, cancelled);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(u"cards.pdf"_s);
    const QByteArray earlier = "%PDF-1.4\n% an earlier file\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    TestHost host;
    host.fillList(30);
    const PdfRunResult made = runPdfSheets({QString(), page(QPageSize(QPageSize::A4), 6.35), {}}, 2, host.content());
    QCOMPARE(made.failure, QString());
    const QByteArray document = made.document;
    QVERIFY(document.startsWith("%PDF-"));

    PdfFileWrite write(path, {});
    QCOMPARE(write.open(), OutputProblem());
    const std::atomic<bool> cancel(cancelled);
    QCOMPARE(write.put(document, &cancel), OutputProblem());
    QCOMPARE(write.written(), !cancelled);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), cancelled ? earlier : document);
    // Nothing left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{u"cards.pdf"_s});
}

QTEST_MAIN(tst_PdfSheets)
#include "tst_pdfsheets.moc"
