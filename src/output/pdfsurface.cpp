/*
 * Draws onto a QPdfWriter in twips. The painter starts on the first painter() call, scaled so that
 * one unit is one twip times the drawing scale. newPage() adds a page only once drawing has begun.
 */
#include "output/pdfsurface.h"

#include "surface/screenmetrics.h"

#include <QCoreApplication>
#include <QPageLayout>

PdfSurface::PdfSurface(QIODevice &device, const QPageLayout &page, const QString &title) : m_writer(&device)
{
    m_writer.setPageLayout(page);
    m_writer.setTitle(title);
    m_writer.setCreator(QCoreApplication::applicationName());
}

PdfSurface::~PdfSurface()
{
    if (m_painter.isActive())
        m_painter.end();
}

double PdfSurface::ScaleWidth() const
{
    // The paint rectangle in points becomes twips at TwipsPerInch/72 per point, then is divided by
    // the scale. A 468-point width is 6.5 inches, so it gives 6.5 × TwipsPerInch at scale 1 and
    // half that at scale 2.
    return m_writer.pageLayout().paintRect(QPageLayout::Point).width() * TwipsPerInch / 72 / m_scale;
}

double PdfSurface::ScaleHeight() const
{
    return m_writer.pageLayout().paintRect(QPageLayout::Point).height() * TwipsPerInch / 72 / m_scale;
}

void PdfSurface::SetDrawingScale(double factor)
{
    m_scale = factor;
    if (m_painter.isActive())
        scalePainter();
}

void PdfSurface::scalePainter()
{
    // Resolution is device units per inch, so this gives device units per twip. Resetting first
    // keeps repeated scale changes from compounding.
    const double devicePerTwip = m_writer.resolution() / TwipsPerInch * m_scale;
    m_painter.resetTransform();
    m_painter.scale(devicePerTwip, devicePerTwip);
}

QPainter &PdfSurface::painter()
{
    if (m_painter.isActive())
        return m_painter;
    if (!m_painter.begin(&m_writer))
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::PdfCannotDraw));
    scalePainter();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    return m_painter;
}

void PdfSurface::newPage()
{
    if (m_painter.isActive() && !m_writer.newPage())
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::PdfNoFurtherPage));
}

bool PdfSurface::finish()
{
    // A document never drawn on has no painter to end, so it counts as finished.
    return !m_painter.isActive() || m_painter.end();
}
