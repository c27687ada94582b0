#include "forms/artpixmap.h"

#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

QPixmap artPixmap(const QString &resource, QSize size, qreal devicePixelRatio)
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
    for (int size : {48, 64, 128})
        icon.addPixmap(artPixmap(u":/art/icon-32.svg"_s, QSize(size, size)));
    return icon;
}
