// A whole sheet through QPrinter into a PDF file, read back with pdftotext:
// the text lands where the layout puts it, in the fonts the squares were
// measured with.
#include "cards/drawsheet.h"
#include "support/sheetcheck.h"
#include "support/testhost.h"
#include "output/printersurface.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Prints into a PDF file instead of the default printer.
class PdfHost : public TestHost
{
public:
    PdfHost(const QString &file, QPageSize paper) : m_file(file), m_paper(paper) {}
    // Builds a high-resolution QPrinter that writes a PDF file at the chosen paper size, notes its
    // printable rectangle, and hands the printer over to the PrinterSurface it returns.
    std::unique_ptr<PrinterPage> openPrinter() override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_file);
        printer->setPageSize(m_paper);
        // In points, the unit the read-back page is measured in, so checkSheet can test word boxes
        // against it directly.
        printable = printer->pageRect(QPrinter::Point);
        return std::make_unique<PrinterSurface>(std::move(printer));
    }
    // Set only when openPrinter runs, so it stays empty until printSheet has opened the printer.
    QRectF printable;

private:
    QString m_file;
    QPageSize m_paper;
};

} // namespace

class tst_PdfSheet : public QObject
{
    Q_OBJECT
private slots:
    void sheetReadsBack_data();
    void sheetReadsBack();
    void longTextsStayInTheirSquares();
};

void tst_PdfSheet::sheetReadsBack_data()
{
    QTest::addColumn<QPageSize>("paper");
    QTest::newRow("A4") << QPageSize(QPageSize::A4);
    QTest::newRow("Letter") << QPageSize(QPageSize::Letter);
}

void tst_PdfSheet::sheetReadsBack()
{
    QFETCH(QPageSize, paper);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(u"sheet.pdf"_s);
    PdfHost host(file, paper);
    host.fillList(30);
    host.footer = u"Footnote"_s;
    // Drawing problems are collected in host.errors instead of failing the call, hence the
    // empty-list check next.
    host.printSheet();
    QCOMPARE(host.errors, QStringList());

    QString error;
    const QList<PdfPage> pages = readPdfWords(file, &error);
    // readPdfWords fills `error` when the PDF cannot be read, so the failure message says why no
    // single page came back.
    QVERIFY2(pages.size() == 1, qPrintable(error));
    // Compared as whole points: A4, for example, reads back as 595 x 842.
    QCOMPARE(pages.first().size.toSize(), paper.size(QPageSize::Point));
    const SheetCheck check = checkSheet(pages.first(), host.printable, u"Quibbleton"_s, u"Footnote"_s);
    QVERIFY2(check.failure.isEmpty(), qPrintable(check.failure));
    // Each card the check found holds 24 words, one for every square except the centre.
    for (const QStringList &card : check.cards)
        QCOMPARE(card.size(), 24);
}

void tst_PdfSheet::longTextsStayInTheirSquares()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(u"long.pdf"_s);
    PdfHost host(file, QPageSize(QPageSize::Letter));
    QStringList entries;
    for (int i = 1; i <= 30; ++i)
        entries.append(u"Lean%1 agile%1 synergy%1 pivot%1"_s.arg(i)); // several lines each
    host.list.ReplaceAll(entries);
    host.header = QString();
    host.printSheet();
    const QList<PdfPage> pages = readPdfWords(file);
    QCOMPARE(pages.size(), 1);
    const SheetCheck check = checkSheet(pages.first(), host.printable, QString(), QString());
    QVERIFY2(check.failure.isEmpty(), qPrintable(check.failure));
}

// Not the guiless main: printing and font measurement need a GUI application object.
QTEST_MAIN(tst_PdfSheet)
#include "tst_pdfsheet.moc"
