/*
 * Shows a picture resource recoloured to the palette's text colour. The constructor and every
 * palette change call redraw, which reloads the pixmap at the widget's device pixel ratio and
 * fills it with the text colour while keeping each pixel's alpha.
 */
#include "forms/inkedpicture.h"

#include "forms/artpixmap.h"

#include <QEvent>
#include <QPainter>

InkedPicture::InkedPicture(const QString &resource, QSize size, QWidget *parent)
    : QLabel(parent), m_resource(resource), m_size(size)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    redraw();
}

void InkedPicture::changeEvent(QEvent *event)
{
    // Redrawn before the base handler runs, so the label already holds the newly coloured pixmap.
    if (event->type() == QEvent::PaletteChange)
        redraw();
    QLabel::changeEvent(event);
}

void InkedPicture::redraw()
{
    QPixmap pixmap = artPixmap(m_resource, m_size, devicePixelRatioF());
    {
        // Keep the drawing's coverage (its soft edges too), take the ink from the palette.
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRect(QPoint(0, 0), m_size), palette().color(QPalette::WindowText));
    }
    setPixmap(pixmap);
}
