// The preview on the screen it is shown on: where the window the sheet needs
// is larger than the screen's free area, the window takes that area and the
// whole sheet is drawn inside it; every preview has the same size. The test
// runs on several screens (see CMakeLists.txt): the offscreen platform's
// 800 x 600, 1024 x 768 with window frames, and 1920 x 1080 at a scale
// factor of 2.
#include "forms/preview.h"
#include "support/mainwindowfixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

// The smallest rectangle holding every pixel that is not white.
QRect drawnArea(const QImage &image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

QString rectText(const QRect &r)
{
    return u"%1,%2 %3 x %4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class tst_PreviewOnScreen : public QObject
{
    Q_OBJECT
private slots:
    void wholeSheetOnTheScreen();
};

void tst_PreviewOnScreen::wholeSheetOnTheScreen()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList(MainWindowFixture::numberedList(24));
    f.find<QCheckBox>("chkPreview")->setChecked(true);
    QTest::mouseClick(f.find<QPushButton>("btnPrint"), Qt::LeftButton);
    Preview *preview = window.preview();
    QVERIFY(preview && preview->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(preview));

    const QRect room = preview->screen()->availableGeometry();
    QVERIFY2(room.contains(preview->frameGeometry()),
             qPrintable(u"window %1 on a free area of %2"_s.arg(rectText(preview->frameGeometry()), rectText(room))));
    // Everything drawn lies inside the window, and the cards reach down near its bottom.
    const QImage drawn = preview->drawing();
    const QRect area = drawnArea(drawn);
    const QSize inside = preview->size() * drawn.devicePixelRatio();
    QVERIFY2(area.right() < inside.width() && area.bottom() < inside.height(),
             qPrintable(u"drawn %1 in a window of %2 x %3"_s.arg(rectText(area)).arg(inside.width()).arg(inside.height())));
    QVERIFY2(area.bottom() > inside.height() * 0.85,
             qPrintable(u"drawn %1 in a window of %2 x %3"_s.arg(rectText(area)).arg(inside.width()).arg(inside.height())));

    // The next preview has the same size, and so had the first.
    const QRect first = preview->frameGeometry();
    QTest::mouseClick(f.find<QPushButton>("btnPrint"), Qt::LeftButton);
    QCOMPARE(window.preview(), preview);
    QCOMPARE(preview->frameGeometry().size(), first.size());
}

QTEST_MAIN(tst_PreviewOnScreen)
#include "tst_previewonscreen.moc"
