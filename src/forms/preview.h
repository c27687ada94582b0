#pragma once
// The preview window: an on-screen page one sheet is drawn on. Everything
// drawn goes into a drawing memory from which the window repaints, so
// covering, minimising or resizing it neither loses nor redraws the sheet.
// It is deleted when the user closes it; the next preview starts blank.

#include "forms/widgetwindow.h"
#include "surface/paintersurface.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

class Preview : public QWidget
{
    Q_OBJECT
public:
    explicit Preview(QWidget *parent = nullptr);
    ~Preview() override;

    DrawSurface &surface() { return m_surface; }
    FormWindow &window() { return m_window; }
    void Show();
    // Blank white again, before a new sheet is drawn; the font stays as it was.
    void Clear();
    // What is drawn next is drawn `factor` times its size (at most 1), so a
    // sheet fits a window smaller than the sheet; drawn, not shrunk, it stays sharp.
    void setDrawingScale(double factor);

    // What has been drawn so far, at the screen's device pixel ratio.
    QImage drawing();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override; // Escape closes it
    void resizeEvent(QResizeEvent *event) override;

private:
    class Surface : public PainterSurface
    {
    public:
        explicit Surface(Preview &preview) : m_preview(preview) {}
        double ScaleWidth() const override;
        double ScaleHeight() const override;

    protected:
        QPainter &painter() override;

    private:
        Preview &m_preview;
    };

    void endPainting();
    void growMemory(QSize logicalSize);

    QImage m_memory;
    QPainter m_painter;
    double m_scale = 1;
    Surface m_surface{*this};
    WidgetWindow m_window{*this};
};
