/*
 * A focusable widget holding two non-focusable, auto-repeating arrow buttons that split its
 * height. Clicks and keys both end in setValue, which clamps to the range and signals only real
 * changes. A child ring drawn over the buttons marks the focus, shown on focus in and hidden on
 * focus out.
 */
#include "forms/updown.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

namespace {

// Drawn over the arrows while the pair has the focus: the arrows themselves
// never take it, so without this nothing would show where the focus is.
class FocusRing : public QWidget
{
public:
    explicit FocusRing(QWidget *parent) : QWidget(parent)
    {
        // Clicks pass through the ring to the arrows beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // A 2-pixel pen inset by one pixel keeps the whole line inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

} // namespace

UpDown::UpDown(int minimum, int maximum, QWidget *parent)
    : QWidget(parent), m_minimum(minimum), m_maximum(maximum), m_value(minimum),
      m_up(new QToolButton(this)), m_down(new QToolButton(this)), m_focusRing(new FocusRing(this))
{
    setFocusPolicy(Qt::StrongFocus);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *arrow : {m_up, m_down}) {
        arrow->setAutoRepeat(true);
        // The arrows never take the focus, so it stays on the pair and its key handling.
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    m_up->setAccessibleName(tr("Up"));
    m_up->setAccessibleDescription(tr("One more"));
    m_down->setAccessibleName(tr("Down"));
    m_down->setAccessibleDescription(tr("One fewer"));
    connect(m_up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::stepUp()
{
    setValue(m_value + 1);
}

void UpDown::stepDown()
{
    setValue(m_value - 1);
}

void UpDown::setValue(int value)
{
    // At a maximum of 10, stepUp asks for 11, clamped back to 10; nothing changed, so nothing is
    // signalled.
    value = std::clamp(value, m_minimum, m_maximum);
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(m_value);
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // The page keys step as the arrows do: one copy at a time.
    case Qt::Key_Up:
    case Qt::Key_PageUp: stepUp(); break;
    case Qt::Key_Down:
    case Qt::Key_PageDown: stepDown(); break;
    // Other keys go to the base class and are not accepted here.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void UpDown::resizeEvent(QResizeEvent *event)
{
    // An odd height gives the spare pixel to the down arrow: at 21, up gets 10 and down 11.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
    m_focusRing->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void UpDown::focusInEvent(QFocusEvent *event)
{
    m_focusRing->show();
    // Raised so the ring stays above both arrows.
    m_focusRing->raise();
    QWidget::focusInEvent(event);
}

void UpDown::focusOutEvent(QFocusEvent *event)
{
    m_focusRing->hide();
    QWidget::focusOutEvent(event);
}
