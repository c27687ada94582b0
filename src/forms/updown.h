#pragma once
// A pair of up and down arrows beside a field, stepping a whole number
// between two ends and stopping there. It owns no text: each change is
// announced and the field beside it shows the value.

#include <QWidget>

class QToolButton;

class UpDown : public QWidget
{
    Q_OBJECT
public:
    UpDown(int minimum, int maximum, QWidget *parent = nullptr);
    int value() const { return m_value; }

public slots:
    void stepUp();
    void stepDown();

signals:
    void valueChanged(int value);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setValue(int value);
    int m_minimum;
    int m_maximum;
    int m_value;
    QToolButton *m_up;
    QToolButton *m_down;
    QWidget *m_focusRing;
};
