#pragma once
// "Quibbleton Bingo": one card dealt from the buzzword list to play on
// screen, opening beside the main window, or a step on from the card opened
// before it (playplacement.h). N deals a new card (asking first when squares
// are marked), Escape closes the window. Each window holds its own card and remembers nothing
// once closed; several can be open at once.

#include <QPointer>
#include <QWidget>

class BingoBanner;
class BuzzwordList;
class CardView;
class Dialogs;

class PlayWindow : public QWidget
{
    Q_OBJECT
public:
    // Deals the first card at once; the caller has made sure the list is
    // long enough. `lastCard` is the card window opened before, if still open.
    PlayWindow(const BuzzwordList &list, Dialogs &dialogs, QWidget *parent = nullptr,
               const QWidget *lastCard = nullptr);

    CardView *card() const { return m_card; }
    BingoBanner *banner() const { return m_banner; }

public slots:
    // A new card from the list, after a Yes when squares are marked.
    void dealNewCard();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void deal();
    // Beside the main window or on from the last card, on the main window's screen.
    void placeOnScreen();
    void linesChanged(int added);

    const BuzzwordList &m_list;
    Dialogs &m_dialogs;
    CardView *m_card;
    BingoBanner *m_banner;
    QPointer<const QWidget> m_lastCard;
};
