/*
 * Takes input away from a window and gives it back. refuse disables the window's direct child
 * widgets and the given actions, recording only the ones it turned off. restore re-enables those
 * still alive, empties both lists, and puts focus back if the old focus widget is still inside the
 * window.
 */
#include "forms/inputrefusal.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

void InputRefusal::refuse(QWidget &window, const QList<QAction *> &commands)
{
    m_window = &window;
    m_focus = QApplication::focusWidget();
    for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Child windows are skipped so owned windows keep working; already disabled controls are
        // skipped so restore never enables them.
        if (!child->isWindow() && child->isEnabled()) {
            child->setEnabled(false);
            m_controls.append(child);
        }
    }
    for (QAction *command : commands) {
        if (command->isEnabled()) {
            command->setEnabled(false);
            m_commands.append(command);
        }
    }
}

void InputRefusal::restore()
{
    for (const QPointer<QWidget> &control : std::exchange(m_controls, {})) {
        if (control)
            control->setEnabled(true);
    }
    for (const QPointer<QAction> &command : std::exchange(m_commands, {})) {
        if (command)
            command->setEnabled(true);
    }
    if (m_focus && m_window && m_window->isAncestorOf(m_focus))
        m_focus->setFocus();
}
