/*
 * Serves one bingo game to players' browsers. The connection gate accepts sockets: plain requests
 * go to the HTTP server, which hands out the page only to holders of the join secret, and allowed
 * upgrades go to the WebSocket server. Each WebSocket gets a Connection record with a silence
 * timer and a per-second message count, and its messages are parsed and applied to the BingoGame,
 * whose results go back to the pages of the player concerned or to everyone. m_connections maps
 * each live socket to its record, and m_playerSockets maps each player to every socket showing
 * their card, so one player can have several pages open.
 */
#include "server/gameserver.h"
#include "server/clientmessage.h"
#include "server/connectiongate.h"
#include "server/servermessage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>
#include <array>

namespace {

// 96 random bits: a stranger on the network can't guess their way into a game.
constexpr int JoinSecretBytes = 12;
// The query key of the secret, used alike in the join URL, the page's route and the WebSocket
// target.
const auto SecretKey = QStringLiteral("k");

QString newSecret()
{
    // 12 bytes fill three 32-bit words, and 12 bytes in unpadded URL-safe base64 come out as 16
    // characters.
    std::array<quint32, JoinSecretBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words.data()), JoinSecretBytes)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QHttpServerResponse resource(const QString &path, const QByteArray &mimeType)
{
    QFile file(path);
    // A resource that cannot be opened answers 404 rather than an empty page.
    if (!file.open(QIODevice::ReadOnly))
        return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
    return QHttpServerResponse(mimeType, file.readAll());
}

} // namespace

struct GameServer::Connection
{
    // Made a child of this server when taken; the record only points to it.
    QWebSocket *socket = nullptr;
    PlayerId player = 0;
    // Restarted by every message; if it runs out, the socket is closed.
    QTimer silence;
    // Marks the start of the one-second window that messagesThisSecond counts in.
    QElapsedTimer second;
    int messagesThisSecond = 0;
};

GameServer::GameServer(BingoGame game, const ServerLimits &limits, QObject *parent)
    : QObject(parent), m_game(std::move(game)), m_limits(limits), m_secret(newSecret()),
      m_gate(new ConnectionGate(
          limits, [this](QByteArrayView target) { return webSocketAllowed(target); }, this)),
      m_http(new QHttpServer(this)),
      m_webSockets(new QWebSocketServer(QStringLiteral("Quibbleton"), QWebSocketServer::NonSecureMode, this))
{
    routePage();
    // The WebSocket handshake gets the same time limit as request headers at the gate.
    m_webSockets->setHandshakeTimeout(limits.requestHeaderTime);
    connect(m_gate, &ConnectionGate::webSocketRequest, this, [this](QTcpSocket *socket) {
        m_webSockets->handleConnection(socket);
        // The request waits in the socket already: no new bytes will say so.
        emit socket->readyRead();
    });
    connect(m_webSockets, &QWebSocketServer::newConnection, this, &GameServer::takeWebSockets);
}

bool GameServer::webSocketAllowed(QByteArrayView target) const
{
    // The target is a path with a query, such as /ws?k=..., read as a relative URL; both the path
    // and the secret must match exactly.
    const QUrl url(QString::fromLatin1(target));
    return url.path() == QLatin1String("/ws") && secretMatches(QUrlQuery(url).queryItemValue(SecretKey));
}

GameServer::~GameServer()
{
    // Ending the game first tells every page and closes the gate before anything is deleted.
    endGame();
    // The players' WebSockets go before the gate: each still uses the
    // connection the gate accepted, and the gate deletes those with itself.
    m_connections.clear();
    m_playerSockets.clear();
    // Each player socket was parented to this server when taken, so this deletes every one that
    // remains.
    qDeleteAll(findChildren<QWebSocket *>(Qt::FindDirectChildrenOnly));
}

bool GameServer::listen(const QHostAddress &address, quint16 port)
{
    // Another address: the players already in stay connected on the old one.
    m_gate->close();
    if (!m_gate->listen(address, port))
        return false;
    // The HTTP server is bound to the gate only once, on the first listen that succeeds; a later
    // listen reuses that binding.
    if (!m_boundToHttp) {
        m_http->bind(m_gate);
        m_boundToHttp = true;
    }
    return true;
}

QString GameServer::errorString() const
{
    return m_gate->errorString();
}

QUrl GameServer::joinUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_gate->serverAddress().toString());
    url.setPort(m_gate->serverPort());
    url.setPath(QStringLiteral("/"));
    // The secret travels as the k query item, so the URL is only useful once listen has succeeded.
    url.setQuery(QStringLiteral("%1=%2").arg(SecretKey, m_secret));
    return url;
}

bool GameServer::secretMatches(const QString &given) const
{
    // The same time whatever the given text shares with the secret.
    if (given.size() != m_secret.size())
        return false;
    // Differences are ORed together rather than returned at the first mismatch, so the loop always
    // walks the whole string.
    char difference = 0;
    for (qsizetype i = 0; i < given.size(); ++i)
        difference |= char(given.at(i).unicode() ^ m_secret.at(i).unicode());
    return difference == 0;
}

void GameServer::routePage()
{
    m_http->route(QStringLiteral("/"), [this](const QHttpServerRequest &request) {
        // Only the page itself needs the secret; a wrong or missing one gets a 404, the same
        // answer as a missing resource.
        if (!secretMatches(request.query().queryItemValue(SecretKey)))
            return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
        return resource(QStringLiteral(":/page/index.html"), QByteArrayLiteral("text/html; charset=utf-8"));
    });
    // The script, style and icon are served without the secret.
    m_http->route(QStringLiteral("/play.js"), [] {
        return resource(QStringLiteral(":/page/play.js"), QByteArrayLiteral("text/javascript; charset=utf-8"));
    });
    m_http->route(QStringLiteral("/play.css"), [] {
        return resource(QStringLiteral(":/page/play.css"), QByteArrayLiteral("text/css; charset=utf-8"));
    });
    m_http->route(QStringLiteral("/icon.svg"), [] {
        return resource(QStringLiteral(":/page/icon.svg"), QByteArrayLiteral("image/svg+xml"));
    });
    // Added to every response, refusals included: the page may load nothing from elsewhere, and no
    // Referer header or cache carries its URL, secret and all, onward.
    m_http->afterRequest([](QHttpServerResponse &&response) {
        response.setHeader("Content-Security-Policy", "default-src 'self'");
        response.setHeader("X-Content-Type-Options", "nosniff");
        response.setHeader("Referrer-Policy", "no-referrer");
        response.setHeader("Cache-Control", "no-store");
        return std::move(response);
    });
}

void GameServer::takeWebSockets()
{
    // Drains every pending connection, since one newConnection signal may stand for several.
    while (QWebSocket *socket = m_webSockets->nextPendingConnection()) {
        socket->setParent(this);
        // A page that arrives after the game has ended still gets the ended message before it is
        // closed.
        if (m_game.ended()) {
            socket->sendTextMessage(ServerMessage::ended());
            socket->close();
            socket->deleteLater();
            continue;
        }
        // Any larger message or frame is refused by the socket itself, matching the parser's own
        // limit.
        socket->setMaxAllowedIncomingMessageSize(quint64(ClientMessageLimit));
        socket->setMaxAllowedIncomingFrameSize(quint64(ClientMessageLimit));

        // Held by shared_ptr, so drop can keep the record alive while it erases it from the map.
        auto connection = std::make_shared<Connection>();
        connection->socket = socket;
        connection->silence.setSingleShot(true);
        connection->silence.setInterval(m_limits.silence);
        connect(&connection->silence, &QTimer::timeout, socket, [socket] { socket->close(); });
        connection->silence.start();
        connection->second.start();
        m_connections.insert(socket, connection);

        connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString &message) {
            // A socket that has already been dropped finds no record, and its late messages are
            // ignored.
            const auto found = m_connections.constFind(socket);
            if (found != m_connections.cend())
                received(**found, message.toUtf8());
        });
        // Players send only text; any binary message closes the socket.
        connect(socket, &QWebSocket::binaryMessageReceived, socket,
                [socket] { socket->close(QWebSocketProtocol::CloseCodeDatatypeNotSupported); });
        // Every way a socket closes, whether by the timer, a limit or the peer, ends here and
        // removes it from both maps.
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { drop(socket); });
    }
}

void GameServer::drop(QWebSocket *socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    // The copy keeps the record, and its timer, alive until this function returns.
    const std::shared_ptr<Connection> connection = *found;
    m_connections.erase(found);
    // Only this socket's pair goes; the player's other pages stay.
    if (connection->player)
        m_playerSockets.remove(connection->player, socket);
    connection->silence.stop();
    // Deleted later, since this runs from the socket's own signal.
    socket->deleteLater();
}

void GameServer::received(Connection &connection, const QByteArray &message)
{
    connection.silence.start();
    // A fixed window: with messagesPerSecond at 10, the 11th message within 1000 ms of the
    // window's start closes the socket, and the first message after that starts a new window at 1.
    // The rate is checked before parsing, so a flood is cut off unparsed.
    if (connection.second.elapsed() >= 1000) {
        connection.second.restart();
        connection.messagesThisSecond = 0;
    }
    if (++connection.messagesThisSecond > m_limits.messagesPerSecond) {
        connection.socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        return;
    }

    const ClientMessage parsed = ParseClientMessage(message);
    // A malformed message ends the connection rather than being skipped.
    if (std::holds_alternative<BadMessage>(parsed)) {
        connection.socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        return;
    }
    if (std::holds_alternative<PingMessage>(parsed)) {
        connection.socket->sendTextMessage(ServerMessage::pong());
        return;
    }
    if (const auto *join = std::get_if<JoinMessage>(&parsed)) {
        // A page that already holds a card gets it again rather than joining as a second player.
        if (connection.player) {
            sendCard(connection.player);
            return;
        }
        const auto joined = m_game.join(join->name);
        if (const auto *id = std::get_if<PlayerId>(&joined)) {
            playerJoined(connection, *id);
            return;
        }
        // After a refusal the socket stays open, so the page can try again.
        connection.socket->sendTextMessage(ServerMessage::refused(std::get<BingoGame::JoinRefusal>(joined)));
        return;
    }
    if (const auto *rejoin = std::get_if<RejoinMessage>(&parsed)) {
        const auto back = m_game.rejoin(rejoin->token);
        if (const auto *id = std::get_if<PlayerId>(&back)) {
            // Rejoining as someone else moves this socket off the old player's list before
            // playerJoined adds it to the new one's.
            if (connection.player && connection.player != *id)
                m_playerSockets.remove(connection.player, connection.socket);
            playerJoined(connection, *id);
            return;
        }
        connection.socket->sendTextMessage(ServerMessage::refused(std::get<BingoGame::RejoinRefusal>(back)));
        return;
    }
    const MarkMessage mark = std::get<MarkMessage>(parsed);
    if (!connection.player)
        return; // a page marks only after it has a card: nothing to act on
    const auto result = m_game.mark(connection.player, mark.square, mark.marked);
    const auto *calls = std::get_if<QList<BingoCall>>(&result);
    if (!calls)
        return; // the free centre: a page of ours never sends it
    // Every page of the player sees the mark and their best line; the host's side learns of it
    // through the signals.
    sendToPlayer(connection.player, ServerMessage::marked(mark.square, mark.marked, m_game.bestLine(connection.player)));
    emit markChanged(connection.player, mark.square, mark.marked);
    emit playersChanged();
    // Each call this mark made is sent to every page with a card, each told whether the bingo is
    // its own.
    for (const BingoCall &call : *calls) {
        const QString name = m_game.player(call.player)->name;
        for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
            if ((*it)->player)
                it.key()->sendTextMessage(ServerMessage::bingo(call, name, (*it)->player == call.player));
        }
        emit bingoCalled(call);
    }
}

void GameServer::playerJoined(Connection &connection, PlayerId player)
{
    // Inserting only on a change keeps one pair per socket when a page rejoins as the player it
    // already is.
    if (connection.player != player)
        m_playerSockets.insert(player, connection.socket);
    connection.player = player;
    connection.socket->sendTextMessage(ServerMessage::card(m_game, *m_game.player(player)));
    emit playersChanged();
}

void GameServer::sendToPlayer(PlayerId player, const QString &message)
{
    const auto sockets = m_playerSockets.values(player);
    for (QWebSocket *socket : sockets)
        socket->sendTextMessage(message);
}

void GameServer::sendCard(PlayerId player)
{
    sendToPlayer(player, ServerMessage::card(m_game, *m_game.player(player)));
}

void GameServer::newRound()
{
    m_game.newRound();
    // Each player's pages get their new card; pages with no player get nothing.
    for (const PlayerId player : m_game.players())
        sendCard(player);
    emit playersChanged();
}

void GameServer::removePlayer(PlayerId player)
{
    // The sockets are taken before the game forgets the player; if the game refuses the removal,
    // nothing here changes.
    const auto sockets = m_playerSockets.values(player);
    if (!m_game.removePlayer(player))
        return;
    m_playerSockets.remove(player);
    for (QWebSocket *socket : sockets) {
        if (const auto found = m_connections.find(socket); found != m_connections.end())
            (*found)->player = 0;
        socket->sendTextMessage(ServerMessage::removed());
        socket->close();
    }
    emit playersChanged();
}

void GameServer::endGame()
{
    // A second call sends nothing again, but the gate is closed on every call, so no new
    // connection arrives afterwards.
    if (!m_game.ended()) {
        m_game.end();
        // A copy of the keys, since closing may lead to drops that change the map.
        const auto sockets = m_connections.keys();
        for (QWebSocket *socket : sockets) {
            socket->sendTextMessage(ServerMessage::ended());
            socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        }
    }
    m_gate->close();
}
