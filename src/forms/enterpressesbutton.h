#pragma once
// Enter and Return on a focused push button press it, as Space does. Qt's
// buttons outside a dialog take only Space.

#include <QObject>

class QWidget;

class EnterPressesButton : public QObject
{
    Q_OBJECT
public:
    // Watches every push button under `window`; the filter is owned by `window`.
    static void installOn(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
