#pragma once
// The program's pictures (compiled-in SVG) as pixmaps for the widgets,
// sharp at the screen's device pixel ratio.

#include <QIcon>
#include <QPixmap>
#include <QString>

QPixmap artPixmap(const QString &resource, QSize size, qreal devicePixelRatio = 1.0);
// The window icon of every window, drawn for 16 and 32 pixels and scaled up from 32.
QIcon programIcon();
