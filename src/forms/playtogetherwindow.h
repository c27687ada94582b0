#pragma once
// "Play together": the host's window of a game the meeting plays from their
// phones. It shows the join code and address, the players as they join with
// how close each is, and every BINGO with the winner's line; the host deals
// new cards for everyone, takes a player out, or ends the game. Cards for
// paper players are printed numbered, and a number called out shows that
// card as printed, in a window of its own where the host marks the squares
// the player calls and sees the line complete. Closing the window ends the
// game and its server.

#include "cards/sheetcontent.h"
#include "game/bingogame.h"

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QWidget>

class GameServer;
class JoinCodeView;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;

class PlayTogetherWindow : public QWidget
{
    Q_OBJECT
public:
    // Serves `game` on the first of `offered` (the machine's addresses best
    // first); the others can be chosen in the window.
    PlayTogetherWindow(BingoGame game, const QList<QHostAddress> &offered, QWidget *parent = nullptr);
    ~PlayTogetherWindow() override;

    GameServer &server() const { return *m_server; }
    // Deals this game's paper cards, each labelled with its number; once the
    // window is gone, ordinary cards unnumbered.
    CardDealer paperCardDealer() const;

signals:
    // The host asked for this game's paper cards on the printer or in a PDF file.
    void printPaperCardsRequested();
    void savePaperCardsRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void serveOn(int offeredIndex);
    void showPlayers();
    void showCall(const BingoCall &call);
    void removeSelectedPlayer();
    void endGame();
    void showPaperCard();

    GameServer *m_server;
    QList<QHostAddress> m_offered;
    JoinCodeView *imgJoinCode;
    QLabel *lblJoinAddress;
    QComboBox *cboAddress;
    QTreeWidget *lstPlayers;
    QListWidget *lstBingos;
    QPushButton *btnNewRound;
    QPushButton *btnRemovePlayer;
    QPushButton *btnEndGame;
    QPushButton *btnPrintPaperCards;
    QPushButton *btnSavePaperCards;
    QSpinBox *txtCardNumber;
    QPushButton *btnCheckCard;
    QLabel *lblPaperCard;
    QPointer<QWidget> m_paperCard; // the window of the card checked last
};
