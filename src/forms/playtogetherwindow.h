#pragma once
// "Play together": the host's window of a game the meeting plays from their
// phones. It shows the join code and address, the players as they join with
// how close each is, and every BINGO with the winner's line; the host deals
// new cards for everyone, takes a player out, or ends the game. Closing the
// window ends the game and its server.

#include "game/bingogame.h"

#include <QHostAddress>
#include <QList>
#include <QWidget>

class GameServer;
class JoinCodeView;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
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

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void serveOn(int offeredIndex);
    void showPlayers();
    void showCall(const BingoCall &call);
    void removeSelectedPlayer();
    void endGame();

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
};
