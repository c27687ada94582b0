#include "forms/widgetwindow.h"

#include <QApplication>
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

QSize WidgetWindow::frame() const
{
    const QSize own = m_widget.frameGeometry().size() - m_widget.size();
    if (!own.isNull() || !m_widget.isVisible())
        return own;
    // Shown but not framed yet: the window manager adds its frame a moment
    // later, the same frame it gave the program's other windows.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        if (other == &m_widget || !other->isVisible())
            continue;
        if (const QSize theirs = other->frameGeometry().size() - other->size(); !theirs.isNull())
            return theirs;
    }
    return own;
}

double WidgetWindow::Width() const
{
    return (m_widget.width() + frame().width()) * screen().TwipsPerPixelX;
}

double WidgetWindow::Height() const
{
    return (m_widget.height() + frame().height()) * screen().TwipsPerPixelY;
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
    m_widget.resize(int(std::lround(twips / screen().TwipsPerPixelX)) - frame().width(), m_widget.height());
}

void WidgetWindow::SetHeight(double twips)
{
    m_widget.resize(m_widget.width(), int(std::lround(twips / screen().TwipsPerPixelY)) - frame().height());
}
