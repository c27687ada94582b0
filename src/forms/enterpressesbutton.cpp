/*
 * Turns Return or Enter, with no modifier but the keypad's, on an enabled push button into one
 * click. installOn hangs a single filter, owned by the window, on each button already under it,
 * and eventFilter swallows the key, held repeats included.
 */
#include "forms/enterpressesbutton.h"

#include <QKeyEvent>
#include <QPushButton>

void EnterPressesButton::installOn(QWidget *window)
{
    auto *filter = new EnterPressesButton(window);
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->installEventFilter(filter);
}

bool EnterPressesButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // The keypad's Enter carries KeypadModifier, which is masked off; Ctrl+Return or Shift+Enter
    // pass through untouched.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || !button->isEnabled())
        return false;
    // A held key must not repeat the command (a print run, a removal).
    if (!key->isAutoRepeat())
        button->click();
    return true;
}
