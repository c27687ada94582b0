// The pictures drawn at build time: the window's start-up pictures have them,
// and each is exactly what drawing its SVG at run time gives, so the window
// looks the same whichever way a picture comes.
#include "forms/artpixmap.h"

#include <QApplication>
#include <QDirIterator>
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
        for (int size : {48, 64, 128})
            QTest::addRow("icon %d", size) << u":/art/icon-32.svg"_s << QSize(size, size) << 1;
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

    void otherSizesDrawTheSvg()
    {
        // No pixels for this size or for a fractional ratio: the SVG is drawn.
        QVERIFY(prerenderedArt(u":/art/title-poster.svg"_s, QSize(100, 42), 1).isNull());
        QVERIFY(prerenderedArt(u":/art/title-poster.svg"_s, QSize(249, 105), 1.5).isNull());
        const QPixmap shown = artPixmap(u":/art/title-poster.svg"_s, QSize(249, 105), 1.5);
        QCOMPARE(shown.size(), QSize(374, 158));
        QCOMPARE(shown.toImage(), svgPixmap(u":/art/title-poster.svg"_s, QSize(249, 105), 1.5).toImage());
    }
};

QTEST_MAIN(tst_ArtPixmap)
#include "tst_artpixmap.moc"
