#pragma once
// The card tiles, vector drawings compiled into the program, drawn at any
// resolution without any window.

#include "cards/drawsurface.h"
#include <QSvgRenderer>
#include <array>
#include <memory>

class QPainter;
class QRectF;

class TileArt
{
public:
    TileArt();
    ~TileArt();
    void paint(QPainter &painter, Picture picture, const QRectF &target);
    // Loads the picture; throws SurfaceError when it cannot be read.
    QSvgRenderer &renderer(Picture picture);
    static QString resourcePath(Picture picture);

private:
    std::array<std::unique_ptr<QSvgRenderer>, 6> m_renderers;
};
