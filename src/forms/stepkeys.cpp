/*
 * Installs a filter on a field that resends the four step keys to the arrows and swallows them, so
 * the field never sees them. The filter is a child of the field; the QPointer lets it pass keys on
 * only while the arrows still exist.
 */
#include "forms/stepkeys.h"

#include "forms/updown.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

class StepKeyForwarder : public QObject
{
public:
    StepKeyForwarder(QWidget *field, UpDown *arrows) : QObject(field), m_arrows(arrows) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !m_arrows)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The same event object goes to the arrows, whose keyPressEvent steps as if the key
            // were typed there.
            QCoreApplication::sendEvent(m_arrows, key);
            return true;
        default:
            return false;
        }
    }

private:
    QPointer<UpDown> m_arrows;
};

} // namespace

void forwardStepKeys(QWidget *field, UpDown *arrows)
{
    field->installEventFilter(new StepKeyForwarder(field, arrows));
}
