// The window's Save as PDF and the command line's --pdf draw the same pages
// for the same cards: with the card generator seeded alike before each, in
// one process, every word of every page reads back in the same place, on
// the same paper. The command line takes no seed, so its sheets are made
// here through the code the program runs after making its application.
#include "cards/fillcard.h"
#include "cli/commandline.h"
#include "cli/sheetsrun.h"
#include "support/mainwindowfixture.h"
#include "support/pdfwords.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// Words alone, phrases that break, and phrases long enough to be set smaller.
QByteArray mixedList()
{
    QByteArray bytes;
    for (int i = 1; i <= 30; ++i) {
        QByteArray entry = "Phrase" + QByteArray::number(i);
        if (i % 3 == 1)
            entry += " circle back";
        if (i % 5 == 0)
            entry += " and let us take this offline before the quarterly all-hands";
        bytes += entry + "\r\n";
    }
    return bytes;
}

QString describe(const PdfWord &word)
{
    return u"\"%1\" at %2, %3 (%4 x %5)"_s.arg(word.text)
        .arg(word.box.x())
        .arg(word.box.y())
        .arg(word.box.width())
        .arg(word.box.height());
}

// Where two documents read back differently, a line saying so; empty when alike.
QString firstDifference(const QList<PdfPage> &a, const QList<PdfPage> &b)
{
    if (a.size() != b.size())
        return u"%1 pages against %2"_s.arg(a.size()).arg(b.size());
    for (qsizetype p = 0; p < a.size(); ++p) {
        if (a[p].size != b[p].size)
            return u"page %1: paper %2 x %3 against %4 x %5"_s.arg(p + 1)
                .arg(a[p].size.width())
                .arg(a[p].size.height())
                .arg(b[p].size.width())
                .arg(b[p].size.height());
        for (qsizetype w = 0; w < std::max(a[p].words.size(), b[p].words.size()); ++w) {
            const QString left = w < a[p].words.size() ? describe(a[p].words[w]) : u"nothing"_s;
            const QString right = w < b[p].words.size() ? describe(b[p].words[w]) : u"nothing"_s;
            if (left != right)
                return u"page %1, word %2: %3 against %4"_s.arg(p + 1).arg(w + 1).arg(left, right);
        }
    }
    return {};
}

} // namespace

class tst_SamePdf : public QObject
{
    Q_OBJECT
private slots:
    void windowAndCommandLineDrawTheSamePages();
};

void tst_SamePdf::windowAndCommandLineDrawTheSamePages()
{
    MainWindowFixture f;
    f.startWithList(mixedList());
    auto *header = f.find<QLineEdit>("txtHeader");
    header->selectAll();
    QTest::keyClicks(header, u"Retro"_s);
    QTest::keyClicks(f.find<QLineEdit>("txtFooter"), u"Sprint 42"_s);
    QTest::keyClick(f.find<QWidget>("udNumCopies"), Qt::Key_Up);
    QCOMPARE(f.find<QLineEdit>("txtNumCopies")->text(), u"2"_s);

    constexpr CardRandom::result_type seed = 20261213;
    const QString fromWindow = f.dir.filePath(u"window.pdf"_s);
    f.dialogs.saveFiles = {fromWindow};
    cardRandom().seed(seed);
    QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.dialogs.saveRequests.size(), 1);
    // The window's sheets are drawn from the event loop: all of them before
    // the generator is seeded again for the command line's.
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.dialogs.messages.size(), 0);

    const auto commandLine = [&](const QString &pdf) {
        return parseCommandLine(QStringList{u"quibbleton"_s, u"--list"_s, f.listPath(), u"--copies"_s, u"2"_s,
                                            u"--header"_s, u"Retro"_s, u"--footer"_s, u"Sprint 42"_s, u"--pdf"_s, pdf});
    };
    const QString fromCommand = f.dir.filePath(u"command.pdf"_s);
    const CommandLine command = commandLine(fromCommand);
    QCOMPARE(command.action, CommandLine::Action::SavePdf);
    cardRandom().seed(seed);
    QCOMPARE(makeSheets(command), 0);

    QString error;
    const QList<PdfPage> windowPages = readPdfWords(fromWindow, &error);
    QVERIFY2(windowPages.size() == 2, qPrintable(error));
    const QList<PdfPage> commandPages = readPdfWords(fromCommand, &error);
    QVERIFY2(commandPages.size() == 2, qPrintable(error));
    // Two cards' worth of squares at least on each page, and two different sheets.
    for (const PdfPage &page : windowPages)
        QVERIFY2(page.words.size() > 2 * 24, qPrintable(QString::number(page.words.size())));
    QVERIFY(!firstDifference({windowPages[0]}, {windowPages[1]}).isEmpty());
    const QString difference = firstDifference(windowPages, commandPages);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // The comparison sees the cards: another seed gives other pages.
    const QString otherSeed = f.dir.filePath(u"other.pdf"_s);
    cardRandom().seed(seed + 1);
    QCOMPARE(makeSheets(commandLine(otherSeed)), 0);
    QVERIFY(!firstDifference(windowPages, readPdfWords(otherSeed)).isEmpty());
}

QTEST_MAIN(tst_SamePdf)
#include "tst_samepdf.moc"
