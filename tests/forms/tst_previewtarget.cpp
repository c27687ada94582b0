// Placing the preview window for a sheet, on a recording surface: the header
// band measured in the window's font, the window's size and centring, and a
// second sheet drawn over the first. Also centring any window on the screen.
#include "cards/drawsheet.h"
#include "forms/centerform.h"
#include "recordingpreview.h"
#include "support/testhost.h"

#include <QtTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ScreenMetrics)

namespace {

QList<RecordedCall> lines(const QList<RecordedCall> &calls)
{
    QList<RecordedCall> result;
    for (const RecordedCall &call : calls) {
        if (call.kind == RecordedCall::Line)
            result.append(call);
    }
    return result;
}

bool hasEndDoc(const QList<RecordedCall> &calls)
{
    return std::any_of(calls.cbegin(), calls.cend(), [](const RecordedCall &call) { return call.kind == RecordedCall::EndDoc; });
}

} // namespace

class tst_PreviewTarget : public QObject
{
    Q_OBJECT
private slots:
    void sizedAndCentredForTheSheet();
    void measuresWithTheWindowsFont();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void centerForm_data();
    void centerForm();
};

void tst_PreviewTarget::sizedAndCentredForTheSheet()
{
    TestHost host;
    host.fillList(24);
    RecordingPreview preview(host.screenMetrics);
    QCOMPARE(drawSheet(preview, host.content()), OutputProblem());
    QCOMPARE(preview.shows, 1);
    QVERIFY(!hasEndDoc(preview.page.calls));
    QCOMPARE(lines(preview.page.calls).size(), 120);

    // Header band 3 x 200 in the window's 8-point font; margin 100.
    QCOMPARE(preview.window.width, 10400 + 12 * 15.0);
    QCOMPARE(preview.window.height, 2 * 600 + 12200 + 28 * 15.0);
    QCOMPARE(preview.window.left, (28800 - 10580) / 2.0);
    QCOMPARE(preview.window.top, (16200 - 13820) / 2.0);
    QCOMPARE(lines(preview.page.calls).first().x, 100.0);
    QCOMPARE(lines(preview.page.calls).first().y, 600.0);

    // A second preview draws over the first, without clearing.
    QCOMPARE(drawSheet(preview, host.content()), OutputProblem());
    QCOMPARE(preview.shows, 2);
    QCOMPARE(lines(preview.page.calls).size(), 240);
}

void tst_PreviewTarget::measuresWithTheWindowsFont()
{
    TestHost host;
    host.fillList(24);
    RecordingPreview preview(host.screenMetrics);
    preview.page.SetFontSize(12); // left over from elsewhere: 300 twips a line
    QCOMPARE(drawSheet(preview, host.content()), OutputProblem());
    QCOMPARE(preview.window.height, 2 * 900 + 12200 + 28 * 15.0);
    QCOMPARE(preview.page.Font().size, 8);
}

void tst_PreviewTarget::fitsTheScreen_data()
{
    QTest::addColumn<ScreenMetrics>("screen");
    QTest::addColumn<bool>("fits");
    // Panels take the top 27 pixels. The sheet's window is 10580 by 13820 twips at 15 twips a pixel.
    const auto screen = [](double twipsPerPixel, double width, double height) {
        const double t = twipsPerPixel;
        return ScreenMetrics{t, t, width * t, height * t, 0, 27 * t, width * t, (height - 27) * t};
    };
    QTest::newRow("1920 x 1080") << screen(15, 1920, 1080) << true;
    QTest::newRow("800 x 600") << screen(15, 800, 600) << false;
    QTest::newRow("1024 x 768") << screen(15, 1024, 768) << false;
    QTest::newRow("1920 x 1080 at twice the scale") << screen(15, 960, 540) << false;
    QTest::newRow("1920 x 1080 at 144 dpi") << screen(10, 1920, 1080) << false;
}

// Where the screen is too small for the window the sheet needs, the window
// takes the room the screen has, and the whole sheet is drawn inside it.
void tst_PreviewTarget::fitsTheScreen()
{
    QFETCH(ScreenMetrics, screen);
    QFETCH(bool, fits);
    TestHost host;
    host.fillList(24);
    RecordingPreview preview(screen);
    QCOMPARE(drawSheet(preview, host.content()), OutputProblem());

    if (fits) {
        QCOMPARE(preview.drawingScale, 1.0);
        QCOMPARE(preview.window.width, 10400 + 12 * screen.TwipsPerPixelX);
        QCOMPARE(preview.window.height, 2 * 600 + 12200 + 28 * screen.TwipsPerPixelY);
        return;
    }
    QVERIFY(preview.drawingScale < 1);
    // The window fills the free area along its tighter side and lies inside it.
    const double slack = 1e-6;
    QVERIFY(qFuzzyCompare(preview.window.width, screen.AvailableWidth)
            || qFuzzyCompare(preview.window.height, screen.AvailableHeight));
    QVERIFY(preview.window.left >= screen.AvailableLeft - slack);
    QVERIFY(preview.window.top >= screen.AvailableTop - slack);
    QVERIFY(preview.window.left + preview.window.width <= screen.AvailableLeft + screen.AvailableWidth + slack);
    QVERIFY(preview.window.top + preview.window.height <= screen.AvailableTop + screen.AvailableHeight + slack);
    // Everything drawn, at the drawing scale, lies inside the window, the footer band included.
    for (const RecordedCall &call : std::as_const(preview.page.calls)) {
        if (call.kind == RecordedCall::Line) {
            QVERIFY(call.x2 * preview.drawingScale <= preview.window.width + slack);
            QVERIFY(call.y2 * preview.drawingScale <= preview.window.height + slack);
        }
    }
    QVERIFY((2 * 600 + 12200) * preview.drawingScale <= preview.window.height + slack);

    // The next preview has the same size.
    const double width = preview.window.width, height = preview.window.height;
    QCOMPARE(drawSheet(preview, host.content()), OutputProblem());
    QCOMPARE(preview.window.width, width);
    QCOMPARE(preview.window.height, height);
}

void tst_PreviewTarget::centerForm_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::newRow("fits") << 10000.0 << 6000.0 << 9400.0 << 5100.0;
    QTest::newRow("taller than the screen") << 10000.0 << 20000.0 << 9400.0 << 0.0;
    QTest::newRow("wider than the screen") << 30000.0 << 6000.0 << -600.0 << 5100.0;
}

void tst_PreviewTarget::centerForm()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, left);
    QFETCH(double, top);
    RecordingWindow window;
    window.width = width;
    window.height = height;
    CenterForm(window, ScreenMetrics{15, 15, 28800, 16200});
    QCOMPARE(window.left, left);
    QCOMPARE(window.top, top);
}

QTEST_GUILESS_MAIN(tst_PreviewTarget)
#include "tst_previewtarget.moc"
