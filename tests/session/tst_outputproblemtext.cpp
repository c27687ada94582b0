// The sentence a user reads for a sheet that could not be drawn, printed or
// saved: the file or printer named, the system's reason in plain words or as
// the print service gave it, and a drawing failure naming the PDF file it
// kept from being written.
#include "session/outputproblemtext.h"

#include <QMetaEnum>
#include <QtTest>

#include <cerrno>

using namespace Qt::StringLiterals;

class tst_OutputProblemText : public QObject
{
    Q_OBJECT
private slots:
    void sentences_data();
    void sentences();
    void everyKindIsWorded();
};

void tst_OutputProblemText::sentences_data()
{
    using Kind = OutputProblem::Kind;
    QTest::addColumn<OutputProblem>("problem");
    QTest::addColumn<QString>("sentence");
    OutputProblem inFile = OutputProblem::of(Kind::PdfNoFurtherPage);
    inFile.file = u"/w/cards.pdf"_s;

    QTest::newRow("none") << OutputProblem{} << QString();
    QTest::newRow("the list") << OutputProblem::of(Kind::PdfIsTheList, u"/w/Buzzwords.txt"_s)
                              << u"/w/Buzzwords.txt is the buzzword list, so it is not replaced by a PDF file. Choose another name."_s;
    QTest::newRow("not looked at") << OutputProblem::of(Kind::PdfCannotLookAt, u"/w/cards.pdf"_s, EACCES)
                                   << u"/w/cards.pdf could not be looked at (permission denied), so it is not replaced."_s;
    // An errno is worded as the list's file problems are; the system's own words are kept.
    QTest::newRow("not opened, errno") << OutputProblem::of(Kind::PdfCannotOpen, u"/w/cards.pdf"_s, ENOENT)
                                       << u"/w/cards.pdf cannot be written: not found"_s;
    QTest::newRow("not written, the system's words")
        << OutputProblem::of(Kind::PdfNotWritten, u"/w/cards.pdf"_s, u"No space left on device"_s)
        << u"/w/cards.pdf was not written: No space left on device"_s;
    QTest::newRow("a drawing failure in a file") << inFile
                                                 << u"/w/cards.pdf was not written: The PDF file cannot take another page."_s;
    QTest::newRow("a drawing failure in memory") << OutputProblem::of(Kind::PdfIncomplete)
                                                 << u"the PDF document could not be completed"_s;
    QTest::newRow("queue refuses, the service's words")
        << OutputProblem::of(Kind::QueueNotAccepting, u"Office"_s, u"Maintenance until noon"_s)
        << u"The printer Office is not accepting jobs.\nMaintenance until noon"_s;
    QTest::newRow("queue refuses, no words") << OutputProblem::of(Kind::QueueNotAccepting, u"Office"_s)
                                             << u"The printer Office is not accepting jobs."_s;
    QTest::newRow("default missing") << OutputProblem::of(Kind::DefaultPrinterMissing, u"Office"_s)
                                     << u"The default printer Office does not exist."_s;
    QTest::newRow("library incomplete")
        << OutputProblem::of(Kind::PrintLibraryIncomplete, u"/usr/lib/libm.so.6"_s, u"cupsServer, ippPort"_s)
        << u"The print system's library /usr/lib/libm.so.6 lacks cupsServer, ippPort."_s;
    QTest::newRow("not answering") << OutputProblem::of(Kind::NotAnswering) << u"The print service is not answering."_s;
    QTest::newRow("unexpected") << OutputProblem::of(Kind::Unexpected, {}, u"out of paper"_s) << u"out of paper"_s;
}

void tst_OutputProblemText::sentences()
{
    QFETCH(OutputProblem, problem);
    QFETCH(QString, sentence);
    QCOMPARE(outputProblemText(problem), sentence);
}

// A kind added without its sentence would reach the user as an empty box.
void tst_OutputProblemText::everyKindIsWorded()
{
    const QMetaEnum kinds = QMetaEnum::fromType<OutputProblem::Kind>();
    for (int i = 0; i < kinds.keyCount(); ++i) {
        const auto kind = OutputProblem::Kind(kinds.value(i));
        if (kind == OutputProblem::Kind::None)
            continue;
        const OutputProblem problem = OutputProblem::of(kind, u"X"_s, u"why"_s);
        QVERIFY2(!outputProblemText(problem).trimmed().isEmpty(), kinds.key(i));
    }
}

QTEST_GUILESS_MAIN(tst_OutputProblemText)
#include "tst_outputproblemtext.moc"
