#pragma once
// Answers the next real QMessageBox that opens, with a mouse click on one of
// its buttons, as a user would; keeps what the box said. For the paths where
// a box shows while the program runs, beyond what the dialog seam can see
// (a box blocked by another window would never be clicked).

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

class MessageBoxClicker : public QObject
{
public:
    explicit MessageBoxClicker(QMessageBox::StandardButton button) : m_button(button)
    {
        // Looks for the box from the event loop until it shows.
        connect(&m_look, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->button(m_button))
                return;
            m_look.stop();
            text = box->text();
            detail = box->informativeText();
            title = box->windowTitle();
            QTest::mouseClick(box->button(m_button), Qt::LeftButton);
            clicked = true;
        });
        m_look.start(20);
    }

    QString title;
    QString text;
    QString detail;
    bool clicked = false;

private:
    QMessageBox::StandardButton m_button;
    QTimer m_look;
};
