#pragma once
// The drawing operations over QPainter, shared by the printer page and the
// preview window's drawing memory. The painter works in twips: the concrete
// surface scales it to its device, and all text is laid out in a font sized
// in twips, so both surfaces measure alike.

#include "cards/drawsurface.h"
#include "surface/tileart.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <optional>
#include <vector>

class QPainter;

class PainterSurface : public virtual DrawSurface
{
public:
    explicit PainterSurface(const SurfaceFont &initialFont = {});

    double TextWidth(const QString &text) override;
    double TextHeight(const QString &text) override;

    SurfaceFont Font() const override { return m_font; }
    void SetFontName(const QString &name) override;
    void SetFontSize(double points) override;
    void SetFontBold(bool bold) override;

    void SetCurrentX(double x) override { m_currentX = x; }
    void SetCurrentY(double y) override { m_currentY = y; }
    void Print(const QString &text) override;

    void SetDrawWidth(int width) override;
    void SetDrawStyle(int style) override;
    void Line(double x1, double y1, double x2, double y2, int colour) override;
    void PaintPicture(Picture picture, double x, double y, double width, double height) override;

protected:
    // A painter that is active on the device and maps twips to it. Throws
    // SurfaceError when the device cannot be painted on.
    virtual QPainter &painter() = 0;
    TileArt &tiles() { return m_tiles; }
    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    int drawWidth() const { return m_drawWidth; }
    int drawStyle() const { return m_drawStyle; }

private:
    // Building a font's metrics is costly and a sheet sets name, size and
    // weight one after the other: the font is rebuilt when next used.
    void fontChanged() { m_fontStale = true; }
    const QFontMetricsF &metrics();
    QPen linePen() const;

    SurfaceFont m_font;
    QString m_familyName; // the face name m_family was looked up for
    QString m_family;     // looking a face up is slow: only when the name changes
    QFont m_qfont;
    std::optional<QFontMetricsF> m_metrics;
    double m_lineHeight = 0; // of m_metrics: asked for every line fitted, and not free from Qt
    // Fonts used so far: fitting text tries one size after another, and
    // building a font and its metrics again each time costs more than
    // measuring with them.
    struct KnownFont
    {
        SurfaceFont font;
        QString family;
        QFont qfont;
        QFontMetricsF metrics;
        double lineHeight;
    };
    std::vector<KnownFont> m_knownFonts;
    bool m_fontStale = true;
    double m_currentX = 0;
    double m_currentY = 0;
    int m_drawWidth = 1;
    int m_drawStyle = 0;
    TileArt m_tiles;
};
