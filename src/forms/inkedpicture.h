#pragma once
// A one-colour picture (the script lettering of the title) drawn in the
// palette's text colour, so it stays readable on a dark window as on a light
// one; redrawn whenever the palette changes.

#include <QLabel>
#include <QString>

class InkedPicture : public QLabel
{
    Q_OBJECT
public:
    InkedPicture(const QString &resource, QSize size, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void redraw();
    QString m_resource;
    QSize m_size;
};
