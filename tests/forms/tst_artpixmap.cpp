// The pictures drawn at build time: the window's start-up pictures have them,
// and each is exactly what drawing its SVG at run time gives, so the window
// looks the same whichever way a picture comes.
#include "forms/artpixmap.h"
#include "surface/tileart.h"

#include <QApplication>
#include <QDirIterator>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_ArtPixmap : public QObject
{
    Q_OBJECT
private slots:
    void startUpPicturesArePrerendered_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("ratio");
        for (int ratio : {1, 2}) {
            QTest::addRow("poster @%dx", ratio) << u":/art/title-poster.svg"_s << QSize(249, 105) << ratio;
            QTest::addRow("lettering @%dx", ratio) << u":/art/title-script.svg"_s << QSize(241, 113) << ratio;
            QTest::addRow("bee @%dx", ratio) << u":/art/bee.svg"_s << QSize(60, 57) << ratio;
            QTest::addRow("team @%dx", ratio) << u":/art/about-team.svg"_s << QSize(172, 76) << ratio;
            QTest::addRow("icon 32 @%dx", ratio) << u":/art/icon-32.svg"_s << QSize(32, 32) << ratio;
            QTest::addRow("icon 16 @%dx", ratio) << u":/art/icon-16.svg"_s << QSize(16, 16) << ratio;
        }
        QTest::addRow("icon 48") << u":/art/icon-48.svg"_s << QSize(48, 48) << 1;
        for (int size : {64, 128})
            QTest::addRow("icon %d", size) << u":/art/icon-128.svg"_s << QSize(size, size) << 1;
    }
    void startUpPicturesArePrerendered()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QFETCH(int, ratio);
        const QImage prerendered = prerenderedArt(resource, size, ratio);
        QCOMPARE(prerendered.size(), size * ratio);
        const QPixmap shown = artPixmap(resource, size, ratio);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(size));
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 prerendered.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void prerenderedEqualsTheSvg()
    {
        // Every picture drawn at build time, found by its name: <picture>-<w>x<h>@<ratio>x.rgba
        static const QRegularExpression name(uR"(^(.*)-(\d+)x(\d+)@(\d)x\.rgba$)"_s);
        int checked = 0;
        for (QDirIterator it(u":/art"_s); it.hasNext();) {
            const QRegularExpressionMatch match = name.match(it.next());
            if (!match.hasMatch())
                continue;
            const QString resource = match.captured(1) + u".svg"_s;
            const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
            const int ratio = match.captured(4).toInt();
            const QImage prerendered = prerenderedArt(resource, size, ratio);
            QVERIFY2(!prerendered.isNull(), qPrintable(it.filePath()));
            const QImage drawn = svgPixmap(resource, size, ratio).toImage();
            QVERIFY2(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                         == prerendered.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     qPrintable(it.filePath() + u" differs from its SVG"_s));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // The icon at each size a desktop asks for is drawn for that size: its
    // lines sit on whole pixels, so nearly every pixel is one of the icon's
    // flat colours (or clear). One drawing scaled to another size smears its
    // one-pixel lines into in-between shades.
    void iconIsCrispAtEverySize_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 128})
            QTest::addRow("%d px", size) << size;
    }
    void iconIsCrispAtEverySize()
    {
        QFETCH(int, size);
        const QImage icon = programIcon().pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        const QList<QRgb> flat{qRgb(0xff, 0xff, 0x80), qRgb(0, 0, 0xff), qRgb(0, 0, 0), qRgb(0x80, 0x80, 0x80)};
        int between = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = icon.pixel(x, y);
                if (qAlpha(pixel) != 0 && !(qAlpha(pixel) == 255 && flat.contains(pixel | 0xff000000)))
                    ++between;
            }
        }
        // Only the curved cut and the poster letters' edges are smoothed.
        QVERIFY2(between <= size * size / 8, qPrintable(u"%1 of %2 pixels in between"_s.arg(between).arg(size * size)));
        // Nor is it a smaller drawing blown up into blocks.
        for (int factor : {2, 3, 4}) {
            if (size % factor != 0 || size / factor < 16)
                continue;
            const QImage blocks = icon.scaled(size / factor, size / factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                      .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            QVERIFY2(blocks != icon, qPrintable(u"the %1 px icon is the %2 px one blown up"_s.arg(size).arg(size / factor)));
        }
    }

    void otherSizesDrawTheSvg()
    {
        // No pixels for this size or for a fractional ratio: the SVG is drawn.
        QVERIFY(prerenderedArt(u":/art/title-poster.svg"_s, QSize(100, 42), 1).isNull());
        QVERIFY(prerenderedArt(u":/art/title-poster.svg"_s, QSize(249, 105), 1.5).isNull());
        const QPixmap shown = artPixmap(u":/art/title-poster.svg"_s, QSize(249, 105), 1.5);
        QCOMPARE(shown.size(), QSize(374, 158));
        QCOMPARE(shown.toImage(), svgPixmap(u":/art/title-poster.svg"_s, QSize(249, 105), 1.5).toImage());
    }

    // FREE on its tile as every target draws it (screen, paper at 96 dpi, a
    // printer's resolution, a tile stretched out of square): its letters
    // keep clear of the tile's edges, so none crosses the grey into the
    // next square.
    void freeWordInsideItsTile_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("played card") << QSize(99, 99);
        QTest::newRow("paper at 96 dpi") << QSize(66, 66);
        QTest::newRow("printer at 600 dpi") << QSize(410, 410);
        QTest::newRow("stretched") << QSize(120, 80);
    }
    void freeWordInsideItsTile()
    {
        QFETCH(QSize, size);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            TileArt art;
            art.paint(painter, Picture::Free, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        const int bandX = size.width() / 20;
        const int bandY = size.height() / 20;
        int letters = 0;
        QStringList edge;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (qGray(image.pixel(x, y)) >= 150)
                    continue; // the grey field, or a letter's soft edge
                ++letters;
                if ((x < bandX || x >= size.width() - bandX || y < bandY || y >= size.height() - bandY) && edge.size() < 5)
                    edge.append(u"%1,%2"_s.arg(x).arg(y));
            }
        }
        QVERIFY2(letters > size.width() * size.height() / 20, "FREE is missing");
        QVERIFY2(edge.isEmpty(), qPrintable(u"letters at the tile's edge: "_s + edge.join(u' ')));
    }
};

QTEST_MAIN(tst_ArtPixmap)
#include "tst_artpixmap.moc"
