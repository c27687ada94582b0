#pragma once
// The program's pictures (compiled-in SVG) as pixmaps for the widgets,
// sharp at the screen's device pixel ratio.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// The picture, from the pixels drawn at build time where there are some for this
// size and ratio, else drawn from the SVG now.
QPixmap artPixmap(const QString &resource, QSize size, qreal devicePixelRatio = 1.0);
// The pixels drawn from the SVG at build time for this size and ratio (see
// art/CMakeLists.txt); a null image when there are none.
QImage prerenderedArt(const QString &resource, QSize size, qreal devicePixelRatio);
// The picture drawn from the SVG now.
QPixmap svgPixmap(const QString &resource, QSize size, qreal devicePixelRatio = 1.0);
// The window icon of every window, drawn for 16 and 32 pixels and scaled up from 32.
QIcon programIcon();
