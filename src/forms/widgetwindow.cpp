#include "forms/widgetwindow.h"

#include <QWidget>
#include <cmath>

double WidgetWindow::Left() const
{
    return m_widget.frameGeometry().x() * screen().TwipsPerPixelX;
}

double WidgetWindow::Top() const
{
    return m_widget.frameGeometry().y() * screen().TwipsPerPixelY;
}

double WidgetWindow::Width() const
{
    return m_widget.frameGeometry().width() * screen().TwipsPerPixelX;
}

double WidgetWindow::Height() const
{
    return m_widget.frameGeometry().height() * screen().TwipsPerPixelY;
}

// QWidget::move places a top-level window by its frame.
void WidgetWindow::SetLeft(double twips)
{
    m_widget.move(int(std::lround(twips / screen().TwipsPerPixelX)), m_widget.pos().y());
}

void WidgetWindow::SetTop(double twips)
{
    m_widget.move(m_widget.pos().x(), int(std::lround(twips / screen().TwipsPerPixelY)));
}

void WidgetWindow::SetWidth(double twips)
{
    const int frame = m_widget.frameGeometry().width() - m_widget.width();
    m_widget.resize(int(std::lround(twips / screen().TwipsPerPixelX)) - frame, m_widget.height());
}

void WidgetWindow::SetHeight(double twips)
{
    const int frame = m_widget.frameGeometry().height() - m_widget.height();
    m_widget.resize(m_widget.width(), int(std::lround(twips / screen().TwipsPerPixelY)) - frame);
}
