// libcups loaded at run time: every function the program calls is found and
// is the real one, and a library that is missing, or lacks a function, is
// reported by name instead of crashing on a null pointer.
#include "output/cupslibrary.h"
#include "cards/drawsurface.h"

#include <QCoreApplication>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_CupsLibrary : public QObject
{
    Q_OBJECT
private slots:
    void resolvesTheRealFunctions()
    {
        const CupsLibrary &cups = CupsLibrary::get();
        // Building and reading an IPP request needs no print server: the
        // functions found must be the real ones, not just something non-null.
        ipp_t *request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        QVERIFY(request);
        cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                          "ipp://localhost/printers/sheets");
        ipp_attribute_t *uri = cups.ippFindAttribute(request, "printer-uri", IPP_TAG_URI);
        QVERIFY(uri);
        QCOMPARE(cups.ippGetString(uri, 0, nullptr), "ipp://localhost/printers/sheets");
        QCOMPARE(cups.ippFindAttribute(request, "job-name", IPP_TAG_ZERO), nullptr);
        cups.ippDelete(request);
        QCOMPARE(&CupsLibrary::get(), &cups); // loaded once
    }

    void reportsWhatIsMissing_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<int>("version");
        QTest::addColumn<OutputProblem::Kind>("kind");
        QTest::addColumn<QString>("missing"); // what the problem's detail names
        QTest::newRow("no such library") << u"quibbleton-no-such-library"_s << 1
                                         << OutputProblem::Kind::PrintLibraryNotLoaded << u"quibbleton-no-such-library"_s;
        // A real library, but not the print system's.
        QTest::newRow("other library") << u"m"_s << 6 << OutputProblem::Kind::PrintLibraryIncomplete
                                       << u"cupsServer, ippPort, cupsEncryption"_s;
    }
    void reportsWhatIsMissing()
    {
        QFETCH(QString, library);
        QFETCH(int, version);
        QFETCH(OutputProblem::Kind, kind);
        QFETCH(QString, missing);
        try {
            CupsLibrary::load(library, version);
            QFAIL("loading did not fail");
        } catch (const SurfaceError &error) {
            QCOMPARE(error.problem().kind, kind);
            QVERIFY2(error.problem().detail.contains(missing), qPrintable(error.problem().detail));
        }
    }
};

QTEST_GUILESS_MAIN(tst_CupsLibrary)
#include "tst_cupslibrary.moc"
