#include "forms/widgetwindow.h"

#include <QApplication>
#include <QWidget>
#include <cmath>

double WidgetWindow::Left() const
{
    return (m_widget.frameGeometry().x() - unframedInset().x()) * screen().TwipsPerPixelX;
}

double WidgetWindow::Top() const
{
    return (m_widget.frameGeometry().y() - unframedInset().y()) * screen().TwipsPerPixelY;
}

namespace {

// Another shown window's frame, which the window manager will give this one too.
const QWidget *framedSibling(const QWidget &window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        if (other != &window && other->isVisible() && other->frameGeometry().size() != other->size())
            return other;
    }
    return nullptr;
}

} // namespace

bool WidgetWindow::awaitsFrame() const
{
    return m_widget.isVisible() && m_widget.frameGeometry().size() == m_widget.size();
}

QSize WidgetWindow::frame() const
{
    // Shown but not framed yet: the window manager adds its frame a moment
    // later, the same frame it gave the program's other windows.
    if (awaitsFrame()) {
        if (const QWidget *other = framedSibling(m_widget))
            return other->frameGeometry().size() - other->size();
    }
    return m_widget.frameGeometry().size() - m_widget.size();
}

QPoint WidgetWindow::unframedInset() const
{
    if (!awaitsFrame())
        return {};
    const QWidget *other = framedSibling(m_widget);
    return other ? other->geometry().topLeft() - other->frameGeometry().topLeft() : QPoint();
}

double WidgetWindow::Width() const
{
    return (m_widget.width() + frame().width()) * screen().TwipsPerPixelX;
}

double WidgetWindow::Height() const
{
    return (m_widget.height() + frame().height()) * screen().TwipsPerPixelY;
}

// QWidget::move places a framed top-level window by its frame, and one not
// framed yet by its inner corner, where the window manager keeps it when it
// adds the frame: that one is moved in by the frame it will get.
void WidgetWindow::SetLeft(double twips)
{
    m_widget.move(int(std::lround(twips / screen().TwipsPerPixelX)) + unframedInset().x(), m_widget.pos().y());
}

void WidgetWindow::SetTop(double twips)
{
    m_widget.move(m_widget.pos().x(), int(std::lround(twips / screen().TwipsPerPixelY)) + unframedInset().y());
}

void WidgetWindow::SetWidth(double twips)
{
    m_widget.resize(int(std::lround(twips / screen().TwipsPerPixelX)) - frame().width(), m_widget.height());
}

void WidgetWindow::SetHeight(double twips)
{
    m_widget.resize(m_widget.width(), int(std::lround(twips / screen().TwipsPerPixelY)) - frame().height());
}
