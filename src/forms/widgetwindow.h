#pragma once
// A top-level widget as the drawing code moves it: outer size (frame
// included) and position in twips, through the screen's pixel metrics.

#include "forms/formwindow.h"
#include "surface/screenmetrics.h"

#include <QPoint>
#include <QSize>

class QWidget;

class WidgetWindow : public FormWindow
{
public:
    explicit WidgetWindow(QWidget &widget) : m_widget(widget) {}

    double Left() const override;
    double Top() const override;
    double Width() const override;
    double Height() const override;
    void SetLeft(double twips) override;
    void SetTop(double twips) override;
    void SetWidth(double twips) override;
    void SetHeight(double twips) override;

private:
    ScreenMetrics screen() const { return ScreenMetrics::primary(); }
    // Shown, but the window manager has not framed it yet.
    bool awaitsFrame() const;
    // What the frame adds to the inner size, in pixels.
    QSize frame() const;
    // Where the inner corner will sit inside the frame, for a window not framed yet.
    QPoint unframedInset() const;
    QWidget &m_widget;
};
