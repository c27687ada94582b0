/*
 * A drawing surface over a QPainter that keeps the current font as a SurfaceFont and builds the
 * QFont and its metrics only when text is measured or drawn. The font setters call fontChanged;
 * metrics() rebuilds while m_fontStale is set, resolving the family and reusing a font already
 * built for the same settings. Line draws outline rectangles with a pen made from the width and
 * style settings.
 */
#include "surface/paintersurface.h"
#include "surface/surfacefont.h"

#include <QPainter>

#include <algorithm>

PainterSurface::PainterSurface(const SurfaceFont &initialFont) : m_font(initialFont)
{
}

// The family is resolved again only when the name has changed. A font built before is found in
// m_knownFonts by a linear search; that list only grows.
const QFontMetricsF &PainterSurface::metrics()
{
    if (m_fontStale) {
        if (m_family.isEmpty() || m_familyName != m_font.name) {
            m_familyName = m_font.name;
            m_family = resolveFontFamily(m_font.name);
        }
        const auto known = std::find_if(m_knownFonts.cbegin(), m_knownFonts.cend(), [this](const KnownFont &k) {
            return k.font == m_font && k.family == m_family;
        });
        if (known != m_knownFonts.cend()) {
            m_qfont = known->qfont;
            m_metrics.emplace(known->metrics);
            m_lineHeight = known->lineHeight;
        } else {
            m_qfont = twipsFont(m_font, m_family);
            m_metrics.emplace(m_qfont);
            m_lineHeight = m_metrics->height();
            m_knownFonts.push_back({m_font, m_family, m_qfont, *m_metrics, m_lineHeight});
        }
        m_fontStale = false;
    }
    return *m_metrics;
}

double PainterSurface::TextWidth(const QString &text)
{
    return metrics().horizontalAdvance(text);
}

// Every text gets the font's line height, whatever its content.
double PainterSurface::TextHeight(const QString &)
{
    metrics();
    return m_lineHeight;
}

void PainterSurface::SetFontName(const QString &name)
{
    m_font.name = name;
    fontChanged();
}

void PainterSurface::SetFontSize(double points)
{
    m_font.size = points;
    fontChanged();
}

void PainterSurface::SetFontBold(bool bold)
{
    m_font.bold = bold;
    fontChanged();
}

void PainterSurface::Print(const QString &text)
{
    // metrics() runs first so that m_qfont is current. The y position is the top of the text,
    // moved down by the ascent to the baseline.
    const double ascent = metrics().ascent();
    QPainter &p = painter();
    p.setFont(m_qfont);
    p.setPen(Qt::black);
    p.drawText(QPointF(m_currentX, m_currentY + ascent), text);
}

void PainterSurface::SetDrawWidth(int width)
{
    m_drawWidth = width;
}

void PainterSurface::SetDrawStyle(int style)
{
    m_drawStyle = style;
}

QPen PainterSurface::linePen() const
{
    // A width of 1 is one device pixel: a cosmetic pen, whatever the scaling.
    QPen pen(Qt::black, m_drawWidth <= 1 ? 0 : m_drawWidth);
    pen.setCosmetic(true);
    pen.setStyle(m_drawStyle == 0 ? Qt::SolidLine : Qt::DashLine);
    return pen;
}

void PainterSurface::Line(double x1, double y1, double x2, double y2, int colour)
{
    QPainter &p = painter();
    QPen pen = linePen();
    // Colours are 0xBBGGRR, as the drawing code has always named them.
    pen.setColor(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Outlines one device pixel wide stay crisp; smoothing would blur them to grey.
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Draws the rectangle spanned by the two corners, not a line between them; the antialiasing
    // setting is restored after it.
    p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    p.setRenderHint(QPainter::Antialiasing, smooth);
}

void PainterSurface::PaintPicture(Picture picture, double x, double y, double width, double height)
{
    m_tiles.paint(painter(), picture, QRectF(x, y, width, height));
}
