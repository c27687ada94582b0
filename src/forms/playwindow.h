#pragma once
// "Quibbleton Bingo": one card dealt from the buzzword list to play on
// screen, opening centred over the main window. N deals a new card (asking first when squares are marked), Escape
// closes the window. Each window holds its own card and remembers nothing
// once closed; several can be open at once.

#include <QWidget>

class BingoBanner;
class BuzzwordList;
class CardView;
class Dialogs;

class PlayWindow : public QWidget
{
    Q_OBJECT
public:
    // Deals the first card at once; the caller has made sure the list is long enough.
    PlayWindow(const BuzzwordList &list, Dialogs &dialogs, QWidget *parent = nullptr);

    CardView *card() const { return m_card; }
    BingoBanner *banner() const { return m_banner; }

public slots:
    // A new card from the list, after a Yes when squares are marked.
    void dealNewCard();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void deal();
    // Centres the window over the main window, on that window's screen.
    void centerOverParent();
    void linesChanged(int added);

    const BuzzwordList &m_list;
    Dialogs &m_dialogs;
    CardView *m_card;
    BingoBanner *m_banner;
};
