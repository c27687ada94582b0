/*
 * Gives windows of the classes frmMain and Preview an accessible interface with the Window role,
 * through a factory Qt consults for objects; any other object gets nullptr from it.
 */
#include "forms/windowaccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface *programWindowInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String("frmMain") && className != QLatin1String("Preview"))
        return nullptr;
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !widget->isWindow())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void announceProgramWindowsAsFrames()
{
    // The static's initializer runs only on the first call, so repeated calls never install the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(programWindowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
