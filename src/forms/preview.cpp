/*
 * Draws a sheet into an off-screen RGB32 image held by the window and copies the exposed part of
 * that image to the screen on each paint. Surface::painter begins one shared QPainter on the image
 * on first use, scaled from twips to pixels by m_scale, and asks for a repaint. Clearing, reading,
 * replacing or destroying the image, changing the scale and painting to the screen first end that
 * painter with endPainting, so the next drawing call begins it again at the current scale. The
 * image only grows, keeping its old contents at the top left.
 */
#include "forms/preview.h"

#include "surface/screenmetrics.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <cmath>

namespace {
// First window size in twips, turned into pixels by the primary screen; at 15 twips per pixel,
// 9690 by 11115 becomes 646 by 741 pixels.
constexpr double InitialWidthTwips = 9690;
constexpr double InitialHeightTwips = 11115;
} // namespace

Preview::Preview(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(tr("Quibbleton Preview"));
    setAttribute(Qt::WA_DeleteOnClose);
    // paintEvent copies the image over the whole exposed area, so Qt need not fill the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    const ScreenMetrics screen = ScreenMetrics::primary();
    resize(int(std::lround(InitialWidthTwips / screen.TwipsPerPixelX)),
           int(std::lround(InitialHeightTwips / screen.TwipsPerPixelY)));
    // The image exists before the first paint, so paintEvent always has something to copy from.
    growMemory(size());
}

Preview::~Preview()
{
    endPainting();
}

void Preview::Show()
{
    show();
    raise();
}

void Preview::Clear()
{
    endPainting();
    // The painter is ended before the fill, and the next drawing begins it again.
    m_memory.fill(Qt::white);
    update();
}

void Preview::setDrawingScale(double factor)
{
    // An equal factor leaves the running painter and its transform as they are.
    if (factor == m_scale)
        return;
    endPainting(); // the painter is begun again at the new scale
    m_scale = factor;
}

void Preview::growMemory(QSize logicalSize)
{
    const qreal ratio = devicePixelRatioF();
    // Physical pixels needed: 646 by 741 logical pixels at a ratio of 1.5 need 969 by 1112.
    const QSize needed(int(std::ceil(logicalSize.width() * ratio)), int(std::ceil(logicalSize.height() * ratio)));
    // The image never shrinks, so a window made smaller and then larger again still shows what was
    // drawn.
    if (!m_memory.isNull() && m_memory.width() >= needed.width() && m_memory.height() >= needed.height())
        return;
    // The painter is bound to the old image and must end before that image is replaced.
    endPainting();
    // expandedTo keeps each side at least its old size, so growing one way never crops the other.
    QImage grown(needed.expandedTo(m_memory.size()), QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(Qt::white);
    if (!m_memory.isNull()) {
        QPainter copy(&grown);
        copy.drawImage(QPointF(0, 0), m_memory);
    }
    m_memory = std::move(grown);
}

void Preview::endPainting()
{
    if (m_painter.isActive())
        m_painter.end();
}

QImage Preview::drawing()
{
    endPainting();
    return m_memory;
}

void Preview::paintEvent(QPaintEvent *event)
{
    // Ending the painter first means the image read below is complete.
    endPainting();
    QPainter painter(this);
    // The source rectangle is the exposed rectangle in image pixels: exposed (10, 20, 100×50) at
    // ratio 2 reads (20, 40, 200×100).
    painter.drawImage(event->rect().topLeft(), m_memory, QRectF(event->rect().topLeft() * m_memory.devicePixelRatio(),
                                                                QSizeF(event->rect().size()) * m_memory.devicePixelRatio()));
}

void Preview::keyPressEvent(QKeyEvent *event)
{
    // Only a plain Escape closes; with WA_DeleteOnClose this also deletes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Preview::resizeEvent(QResizeEvent *event)
{
    // Growing keeps what is drawn where it is; nothing is redrawn or rescaled.
    growMemory(size());
    QWidget::resizeEvent(event);
}

double Preview::Surface::ScaleWidth() const
{
    // Inner width in drawing units: 646 pixels at 15 twips per pixel and scale 0.5 gives 19380.
    return m_preview.width() * ScreenMetrics::primary().TwipsPerPixelX / m_preview.m_scale;
}

double Preview::Surface::ScaleHeight() const
{
    return m_preview.height() * ScreenMetrics::primary().TwipsPerPixelY / m_preview.m_scale;
}

QPainter &Preview::Surface::painter()
{
    QPainter &painter = m_preview.m_painter;
    if (painter.isActive())
        return painter;
    // A painter that cannot begin on the image becomes a SurfaceError for the caller.
    if (!painter.begin(&m_preview.m_memory))
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::PreviewCannotDraw));
    const ScreenMetrics screen = ScreenMetrics::primary();
    // The memory image carries the device pixel ratio: the painter works in
    // logical pixels, scaled here to twips.
    painter.scale(m_preview.m_scale / screen.TwipsPerPixelX, m_preview.m_scale / screen.TwipsPerPixelY);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The drawing shows once control returns to the event loop.
    m_preview.update();
    return painter;
}
