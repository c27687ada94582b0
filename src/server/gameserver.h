#pragma once
// The game's server on the meeting's network: the players' page, its assets,
// and one WebSocket a player carrying small JSON messages both ways. It runs
// while its game is open and ends with it.
//
// Qt HTTP Server 6.4 is a technology preview whose interface has changed
// since; it is used here and nowhere else, for the page and its assets. It is
// given our own listening socket (ConnectionGate), which adds the limits it
// lacks and hands WebSocket upgrades to Qt WebSockets' own server instead.

#include "game/bingogame.h"
#include "server/serverlimits.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QUrl>
#include <memory>

class ConnectionGate;
class QHttpServer;
class QWebSocket;
class QWebSocketServer;

class GameServer : public QObject
{
    Q_OBJECT
public:
    explicit GameServer(BingoGame game, const ServerLimits &limits = {}, QObject *parent = nullptr);
    ~GameServer() override;

    // Listens on `address`, on `port` or, given 0, a free one, instead of
    // where it listened before. False when the address can't be had
    // (errorString says why).
    bool listen(const QHostAddress &address, quint16 port = 0);
    QString errorString() const;
    // What players open: the page's address with the join secret.
    QUrl joinUrl() const;

    const BingoGame &game() const { return m_game; }
    // A card of this game for a paper player, numbered.
    const PaperCard &addPaperCard() { return m_game.addPaperCard(); }
    void newRound();
    void removePlayer(PlayerId player);
    // Tells every page, closes every connection, and stops listening.
    void endGame();

    // Pages connected now.
    int connectionCount() const { return int(m_connections.size()); }

signals:
    // A player joined, left the game, or came closer to BINGO.
    void playersChanged();
    // A square of a player's card set or cleared, once the game has it.
    void markChanged(PlayerId player, int square, bool marked);
    void bingoCalled(const BingoCall &call);

private:
    struct Connection;
    void routePage();
    void takeWebSockets();
    void received(Connection &connection, const QByteArray &message);
    void playerJoined(Connection &connection, PlayerId player);
    void sendToPlayer(PlayerId player, const QString &message);
    void sendCard(PlayerId player);
    void drop(QWebSocket *socket);
    bool secretMatches(const QString &given) const;
    bool webSocketAllowed(QByteArrayView target) const;

    BingoGame m_game;
    ServerLimits m_limits;
    QString m_secret;
    bool m_boundToHttp = false;
    ConnectionGate *m_gate = nullptr;
    QHttpServer *m_http = nullptr;
    QWebSocketServer *m_webSockets = nullptr;
    QHash<QWebSocket *, std::shared_ptr<Connection>> m_connections;
    QMultiHash<PlayerId, QWebSocket *> m_playerSockets;
};
