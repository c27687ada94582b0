#pragma once
// A drawing surface for tests: exact, simple metrics (a character is 12.5
// twips per point wide, so 100 twips at 8 points; a line is 25 twips per
// point high) and a record of every drawing call in order.

#include "cards/drawsurface.h"

#include <QList>
#include <optional>

struct RecordedCall
{
    enum Kind { Print, Line, PaintPicture, EndDoc, Abort };
    explicit RecordedCall(Kind kind, double x = 0, double y = 0, double x2 = 0, double y2 = 0)
        : kind(kind), x(x), y(y), x2(x2), y2(y2) {}
    Kind kind;
    double x = 0, y = 0, x2 = 0, y2 = 0; // Line: corners; PaintPicture: x, y, width, height
    QString text;
    Picture picture = Picture::B;
    SurfaceFont font;
};

class RecordingSurface : public virtual DrawSurface
{
public:
    RecordingSurface(double scaleWidth = 11520, double scaleHeight = 15120) : m_width(scaleWidth), m_height(scaleHeight) {}

    double ScaleWidth() const override { return m_width; }
    double ScaleHeight() const override { return m_height; }
    double TextWidth(const QString &text) override { return double(text.size()) * m_font.size * 12.5; }
    double TextHeight(const QString &) override { return m_font.size * 25.0; }
    SurfaceFont Font() const override { return m_font; }
    void SetFontName(const QString &name) override { m_font.name = name; }
    void SetFontSize(double points) override { m_font.size = points; }
    void SetFontBold(bool bold) override { m_font.bold = bold; }
    void SetCurrentX(double x) override { m_x = x; }
    void SetCurrentY(double y) override { m_y = y; }
    void Print(const QString &text) override;
    void SetDrawWidth(int width) override { drawWidth = width; }
    void SetDrawStyle(int style) override { drawStyle = style; }
    void Line(double x1, double y1, double x2, double y2, int colour) override;
    void PaintPicture(Picture picture, double x, double y, double width, double height) override;

    void setScale(double width, double height) { m_width = width; m_height = height; }
    // The n-th drawing call from now (1 = the next one) throws SurfaceError.
    void failAtCall(int n) { m_failIn = n; }

    QList<RecordedCall> calls;
    int drawWidth = -1;
    int drawStyle = -1;

protected:
    void record(RecordedCall call);

private:
    double m_width, m_height;
    SurfaceFont m_font;
    double m_x = 0, m_y = 0;
    std::optional<int> m_failIn;
};

// A printer page whose calls are handed to `pages` when the page is let go.
class RecordingPrinter : public RecordingSurface, public PrinterPage
{
public:
    RecordingPrinter(double width, double height, QList<QList<RecordedCall>> &pages)
        : RecordingSurface(width, height), m_pages(pages) {}
    ~RecordingPrinter() override { m_pages.append(calls); }
    void EndDoc() override { record(RecordedCall(RecordedCall::EndDoc)); }
    void Abort() override { record(RecordedCall(RecordedCall::Abort)); }
    void SetDrawingScale(double factor) override { drawingScale = factor; }
    double ScaleWidth() const override { return RecordingSurface::ScaleWidth() / drawingScale; }
    double ScaleHeight() const override { return RecordingSurface::ScaleHeight() / drawingScale; }

    double drawingScale = 1;

private:
    QList<QList<RecordedCall>> &m_pages;
};
