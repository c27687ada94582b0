#pragma once
// The "BINGO!" banner under a card played on screen. To screen readers it is
// an alert: they speak its text as it appears, and announce() makes it
// appear afresh for every further line.

#include <QWidget>

class QLabel;

class BingoBanner : public QWidget
{
    Q_OBJECT
public:
    explicit BingoBanner(QWidget *parent = nullptr);
    QString text() const;
    // Shows the banner, or shows it again when it is already up.
    void announce();

private:
    QLabel *m_text;
};
