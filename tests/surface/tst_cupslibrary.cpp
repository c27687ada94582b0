// libcups loaded at run time: every function the program calls is found and
// is the real one, and a library that is missing, or lacks a function, is
// reported by name instead of crashing on a null pointer.
#include "surface/cupslibrary.h"
#include "surface/drawsurface.h"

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
        QVERIFY(cups.cupsGetNamedDest);
        QVERIFY(cups.cupsFreeDests);
        // cupsGetOption needs no print server: it must find the option by name.
        cups_option_t options[] = {{const_cast<char *>("media"), const_cast<char *>("A4")},
                                   {const_cast<char *>("sides"), const_cast<char *>("one-sided")}};
        QCOMPARE(cups.cupsGetOption("sides", 2, options), "one-sided");
        QCOMPARE(cups.cupsGetOption("copies", 2, options), nullptr);
        QCOMPARE(&CupsLibrary::get(), &cups); // loaded once
    }

    void reportsWhatIsMissing_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such library") << u"quibbleton-no-such-library"_s << 1
                                         << u"The print system's library could not be loaded"_s;
        // A real library, but not the print system's.
        QTest::newRow("other library") << u"m"_s << 6 << u"lacks cupsGetNamedDest, cupsGetOption, cupsFreeDests"_s;
    }
    void reportsWhatIsMissing()
    {
        QFETCH(QString, library);
        QFETCH(int, version);
        QFETCH(QString, reason);
        try {
            CupsLibrary::load(library, version);
            QFAIL("loading did not fail");
        } catch (const SurfaceError &error) {
            QVERIFY2(error.reason().contains(reason), qPrintable(error.reason()));
        }
    }
};

QTEST_GUILESS_MAIN(tst_CupsLibrary)
#include "tst_cupslibrary.moc"
