/*
 * Makes pixmaps from the program's SVG resources. artPixmap() first looks for raw pixels stored
 * beside the SVG for that exact size and ratio, and renders the SVG only when none fit.
 */
#include "forms/artpixmap.h"

#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <cmath>

using namespace Qt::StringLiterals;

QImage prerenderedArt(const QString &resource, QSize size, qreal devicePixelRatio)
{
    const qreal ratio = std::round(devicePixelRatio);
    // Only whole ratios have stored pixels, so a ratio of 1.5 gives a null image and the caller
    // draws the SVG.
    if (!resource.endsWith(u".svg"_s) || ratio < 1 || std::abs(devicePixelRatio - ratio) > 1e-6)
        return {};
    const QResource raster(u"%1-%2x%3@%4x.rgba"_s.arg(resource.chopped(4))
                               .arg(size.width())
                               .arg(size.height())
                               .arg(int(ratio)));
    // Stored uncompressed, the bytes are the program's own and stay for its whole run.
    if (!raster.isValid() || raster.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const QSize pixels = size * int(ratio);
    // Four bytes per pixel: 32x32 pixels need exactly 4096 bytes, and any other resource size is
    // refused.
    if (raster.size() != qint64(pixels.width()) * pixels.height() * 4)
        return {};
    // The image wraps the resource bytes without copying them.
    QImage image(raster.data(), pixels.width(), pixels.height(), pixels.width() * 4,
                 QImage::Format_RGBA8888_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

QPixmap artPixmap(const QString &resource, QSize size, qreal devicePixelRatio)
{
    if (const QImage prerendered = prerenderedArt(resource, size, devicePixelRatio); !prerendered.isNull())
        return QPixmap::fromImage(prerendered);
    return svgPixmap(resource, size, devicePixelRatio);
}

QPixmap svgPixmap(const QString &resource, QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon programIcon()
{
    QIcon icon;
    icon.addPixmap(artPixmap(u":/art/icon-16.svg"_s, QSize(16, 16)));
    icon.addPixmap(artPixmap(u":/art/icon-32.svg"_s, QSize(32, 32)));
    icon.addPixmap(artPixmap(u":/art/icon-48.svg"_s, QSize(48, 48)));
    // The two larger sizes are drawn from the 128-pixel SVG.
    for (int size : {64, 128})
        icon.addPixmap(artPixmap(u":/art/icon-128.svg"_s, QSize(size, size)));
    return icon;
}
