/*
 * Loads each tile's drawing from the program's resources on first use, keeps one renderer per
 * picture and paints it stretched to a rectangle.
 */
#include "surface/tileart.h"

#include <QPainter>

using namespace Qt::StringLiterals;

TileArt::TileArt() = default;
TileArt::~TileArt() = default;

QString TileArt::resourcePath(Picture picture)
{
    switch (picture) {
    case Picture::B: return u":/art/tile-b.svg"_s;
    case Picture::I: return u":/art/tile-i.svg"_s;
    case Picture::N: return u":/art/tile-n.svg"_s;
    case Picture::G: return u":/art/tile-g.svg"_s;
    case Picture::O: return u":/art/tile-o.svg"_s;
    case Picture::Free: return u":/art/tile-free.svg"_s;
    }
    return {};
}

QSvgRenderer &TileArt::renderer(Picture picture)
{
    // The picture's enum value indexes the six renderers; at() throws for any value outside them.
    auto &renderer = m_renderers.at(std::size_t(picture));
    if (!renderer)
        renderer = std::make_unique<QSvgRenderer>(resourcePath(picture));
    // A drawing that failed to load stays cached and throws again on each later call.
    if (!renderer->isValid())
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::PictureUnreadable, resourcePath(picture)));
    return *renderer;
}

void TileArt::paint(QPainter &painter, Picture picture, const QRectF &target)
{
    QSvgRenderer &svg = renderer(picture);
    svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
    svg.render(&painter, target);
}
