#pragma once
// A window that takes no input for a while (a run of sheets): its controls
// and commands are disabled, so clicks and keys are dropped, not kept for
// later; the windows it owns go on working. Afterwards each gets back what
// it had, and the focus returns where it was.

#include <QList>
#include <QPointer>

class QAction;
class QWidget;

class InputRefusal
{
public:
    void refuse(QWidget &window, const QList<QAction *> &commands);
    void restore();

private:
    QPointer<QWidget> m_window;
    QList<QPointer<QWidget>> m_controls;
    QList<QPointer<QAction>> m_commands;
    QPointer<QWidget> m_focus;
};
