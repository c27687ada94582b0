// The preview window keeps what is drawn on it, is drawn over by the next
// preview, and comes back blank with its initial font once closed; any
// target but exactly "Printer" draws there.
#include "forms/preview.h"
#include "support/mainwindowfixture.h"

#include <QCheckBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

bool allWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

QImage region(const QImage &image, QSize size)
{
    return image.copy(QRect(QPoint(0, 0), size * image.devicePixelRatio()));
}

} // namespace

class tst_Preview : public QObject
{
    Q_OBJECT
private slots:
    void opensBlankAtItsInitialSize();
    void keepsTheSheetThroughHideShowAndResize();
    void nextPreviewClearsFirst();
    void closedPreviewComesBackBlank();
    void escapeClosesIt();
};

void tst_Preview::opensBlankAtItsInitialSize()
{
    Preview preview;
    QCOMPARE(preview.size(), QSize(646, 741)); // 9690 x 11115 twips at 15 twips a pixel
    QCOMPARE(preview.surface().Font(), SurfaceFont{});
    QCOMPARE(preview.surface().ScaleWidth(), 9690.0);
    QVERIFY(allWhite(preview.drawing()));
    QVERIFY(preview.testAttribute(Qt::WA_DeleteOnClose));
}

void tst_Preview::keepsTheSheetThroughHideShowAndResize()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList(MainWindowFixture::numberedList(24));
    window.PrintCards(frmMain::PrintTarget::Form);
    Preview *preview = window.preview();
    QVERIFY(preview);
    const QImage drawn = preview->drawing();
    QVERIFY(!allWhite(drawn));

    preview->hide();
    preview->Show();
    QCOMPARE(preview->drawing(), drawn);
    preview->showMinimized();
    preview->showNormal();
    QCOMPARE(preview->drawing(), drawn);

    // Resizing neither redraws nor rescales what is there.
    const QSize before = preview->size();
    preview->resize(before + QSize(200, 150));
    QCOMPARE(region(preview->drawing(), before), region(drawn, before));
    QVERIFY(allWhite(preview->drawing().copy(QRect(QPoint(before.width() + 10, 0), QSize(100, 100)))));
    preview->resize(before - QSize(200, 200));
    preview->resize(before);
    QCOMPARE(region(preview->drawing(), before), region(drawn, before));

    // What is on screen is the drawing memory.
    QImage onScreen = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(region(onScreen, before), region(drawn, before));
}

// A preview drawn twice looks as if drawn once: the second sheet's phrases
// do not land on top of the first one's. It stays a window of its own, so
// either window can be brought to the front.
void tst_Preview::nextPreviewClearsFirst()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList(MainWindowFixture::numberedList(40));
    const CardRandom replay = cardRandom();
    window.PrintCards(frmMain::PrintTarget::Form);
    Preview *first = window.preview();
    QVERIFY(first->isWindow());
    QCOMPARE(first->parentWidget(), nullptr);
    const QImage once = first->drawing();

    // Other cards first, and a scribble outside the sheet.
    window.PrintCards(frmMain::PrintTarget::Form);
    first->surface().Line(9000, 10, 9100, 110, 0);
    QVERIFY(first->drawing() != once);
    // The same cards again: only they show.
    cardRandom() = replay;
    window.PrintCards(frmMain::PrintTarget::Form);
    QCOMPARE(window.preview(), first);
    QVERIFY(first->drawing() == once);
}

void tst_Preview::closedPreviewComesBackBlank()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList(MainWindowFixture::numberedList(24));
    window.showPreview();
    QPointer<Preview> first = window.preview();
    first->surface().SetFontSize(20);
    first->surface().Line(10, 10, 500, 500, 0);
    first->close();
    QTRY_VERIFY(!first);

    window.showPreview();
    QVERIFY(window.preview());
    QCOMPARE(window.preview()->surface().Font(), SurfaceFont{});
    QVERIFY(allWhite(window.preview()->drawing()));
}

void tst_Preview::escapeClosesIt()
{
    MainWindowFixture f;
    frmMain &window = f.startWithList(MainWindowFixture::numberedList(24));
    f.find<QCheckBox>("chkPreview")->setChecked(true);
    QTest::mouseClick(f.find<QPushButton>("btnPrint"), Qt::LeftButton);
    QPointer<Preview> preview = window.preview();
    QVERIFY(preview);
    QVERIFY(QTest::qWaitForWindowActive(preview));
    QTest::keyClick(preview, Qt::Key_Escape);
    QTRY_VERIFY(!preview); // closed, and so deleted
    QVERIFY(window.isVisible());
}

QTEST_MAIN(tst_Preview)
#include "tst_preview.moc"
