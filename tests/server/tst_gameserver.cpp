// The game's server on 127.0.0.1, played by Qt's own clients: the page and
// its headers, joining, marking, BINGO told to everyone, coming back with a
// token, the host's round, removal and end, and every limit a client on the
// network meets.
#include "server/gameserver.h"
#include "server/clientmessage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QWebSocket>
#include <QtTest>

namespace {

// Numbers get two zero-padded digits, so 7 gives "Phrase 07". Every phrase contains the word
// "Phrase", which the page test relies on to find game data.
QStringList phrases(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(QStringLiteral("Phrase %1").arg(i, 2, 10, QLatin1Char('0')));
    return list;
}

// Deals 30 phrases and takes the BingoGame alternative with std::get, which throws
// std::bad_variant_access if Deal returned anything else. Failing to listen ends the whole run
// through qFatal. The unique_ptr lets each test own its server and destroy it at the end of its
// scope.
std::unique_ptr<GameServer> startServer(const ServerLimits &limits = {})
{
    auto dealt = BingoGame::Deal(phrases(30));
    auto server = std::make_unique<GameServer>(std::get<BingoGame>(std::move(dealt)), limits);
    if (!server->listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1: %s", qPrintable(server->errorString()));
    return server;
}

// Keeps the join URL's host and port but switches to the ws scheme and the /ws path. The query is
// replaced only when secret is non-null, so a null secret leaves the join URL's own query, secret
// included, and an empty one sends "k=" with no value.
QUrl socketUrl(const GameServer &server, const QString &secret = {})
{
    QUrl url = server.joinUrl();
    url.setScheme(QStringLiteral("ws"));
    url.setPath(QStringLiteral("/ws"));
    if (!secret.isNull())
        url.setQuery(QStringLiteral("k=") + secret);
    return url;
}

// A player's page as the server sees it: a WebSocket and what came over it.
class Page : public QObject
{
public:
    // The handler is connected before the socket opens, so no early message is lost. A text that
    // is not a JSON object is stored as an empty object.
    explicit Page(const QUrl &url)
    {
        connect(&socket, &QWebSocket::textMessageReceived, this,
                [this](const QString &text) { messages.append(QJsonDocument::fromJson(text.toUtf8()).object()); });
        socket.open(url);
    }
    // Returns at once when already connected; otherwise it runs the event loop for up to 5 s until
    // the socket connects.
    bool opened() { return socket.state() == QAbstractSocket::ConnectedState || QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000); }
    void send(const QByteArray &json) { socket.sendTextMessage(QString::fromUtf8(json)); }
    // The next message of `type` not looked at yet, waiting for it up to
    // `patience` ms (a short wait where none is expected).
    std::optional<QJsonObject> next(const QString &type, int patience = 5000)
    {
        // First waits, running the event loop, until some message not yet looked at has the wanted
        // type.
        const bool came = QTest::qWaitFor([&] {
            for (qsizetype i = seen; i < messages.size(); ++i) {
                if (messages.at(i).value(QLatin1StringView("type")).toString() == type)
                    return true;
            }
            return false;
        }, patience);
        // On timeout, seen is left unchanged, so nothing is skipped.
        if (!came)
            return std::nullopt;
        // Advances seen past every earlier message of another type as well. With [pong, marked]
        // unseen, next("marked") consumes both, and a later next("pong") waits for a new pong.
        for (; seen < messages.size(); ++seen) {
            if (messages.at(seen).value(QLatin1StringView("type")).toString() == type)
                return messages.at(seen++);
        }
        return std::nullopt;
    }
    // Waits up to 5 s for the socket to reach the unconnected state, whichever side closed it.
    bool closed() { return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5000); }

    QWebSocket socket;
    QList<QJsonObject> messages;
    // Index of the first received message that next() has not yet looked at.
    qsizetype seen = 0;
};

// Reads k from the join URL's query; this gives an empty string if there is none.
QString secretOf(const GameServer &server)
{
    return QUrlQuery(server.joinUrl()).queryItemValue(QStringLiteral("k"));
}

// For example, markJson(23) gives {"type":"mark","square":23,"marked":true}.
QByteArray markJson(int square, bool marked = true)
{
    return QStringLiteral(R"({"type":"mark","square":%1,"marked":%2})").arg(square).arg(marked ? QStringLiteral("true") : QStringLiteral("false")).toUtf8();
}

// Joins as `name` and gives back the card message.
QJsonObject joinAs(Page &page, const QString &name)
{
    // Uses qFatal because QVERIFY returns from the function it is in, which cannot happen in a
    // helper that returns a value.
    if (!page.opened())
        qFatal("the page's WebSocket did not open");
    page.send(QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("join")}, {QStringLiteral("name"), name}}).toJson(QJsonDocument::Compact));
    const auto card = page.next(QStringLiteral("card"));
    if (!card)
        qFatal("no card came for %s", qPrintable(name));
    return *card;
}

} // namespace

class tst_GameServer : public QObject
{
    Q_OBJECT
private slots:
    void page_data();
    void page();
    void wrongSecretGetsNoSocket_data();
    void wrongSecretGetsNoSocket();
    void playToBingo();
    void rejoinWithToken();
    void hostRoundRemoveEnd();
    void refusedMessagesCloseTheConnection_data();
    void refusedMessagesCloseTheConnection();
    void connectionsPerAddress();
    void requestHeaderLimits_data();
    void requestHeaderLimits();
    void silentConnectionClosed();
};

void tst_GameServer::page_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("withSecret");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("type");

    // Only the page itself needs the secret; the script, style and icon are served without it.
    QTest::newRow("page") << QStringLiteral("/") << true << 200 << QByteArray("text/html; charset=utf-8");
    QTest::newRow("page without the secret") << QStringLiteral("/") << false << 404 << QByteArray();
    QTest::newRow("script") << QStringLiteral("/play.js") << false << 200 << QByteArray("text/javascript; charset=utf-8");
    QTest::newRow("style") << QStringLiteral("/play.css") << false << 200 << QByteArray("text/css; charset=utf-8");
    QTest::newRow("icon") << QStringLiteral("/icon.svg") << false << 200 << QByteArray("image/svg+xml");
    // Paths outside the served set answer 404 even with the secret, including one that climbs with
    // "..".
    QTest::newRow("a file of the host") << QStringLiteral("/etc/passwd") << true << 404 << QByteArray();
    QTest::newRow("a way up") << QStringLiteral("/../../etc/passwd") << true << 404 << QByteArray();
    QTest::newRow("a resource not served") << QStringLiteral("/page/index.html") << true << 404 << QByteArray();
}

void tst_GameServer::page()
{
    QFETCH(QString, path);
    QFETCH(bool, withSecret);
    QFETCH(int, status);
    QFETCH(QByteArray, type);
    const auto server = startServer();
    QUrl url = server->joinUrl();
    url.setPath(path);
    // Clearing the query removes the k parameter, so the request carries no secret.
    if (!withSecret)
        url.setQuery(QString());
    QNetworkAccessManager network;
    // The unique_ptr owns the reply, so it is deleted even when a QCOMPARE below returns early.
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    // Headers and body are checked only on success; the 404 rows need only the status.
    if (status != 200)
        return;
    QCOMPARE(reply->rawHeader("Content-Type"), type);
    QCOMPARE(reply->rawHeader("Content-Security-Policy"), QByteArray("default-src 'self'"));
    QCOMPARE(reply->rawHeader("X-Content-Type-Options"), QByteArray("nosniff"));
    QCOMPARE(reply->rawHeader("Cache-Control"), QByteArray("no-store"));
    const QByteArray body = reply->readAll();
    QVERIFY(!body.isEmpty());
    // Every dealt phrase contains "Phrase", so its absence shows the card text is not in the
    // served page.
    QVERIFY2(!body.contains("Phrase"), "the page itself carries no game data");
}

void tst_GameServer::wrongSecretGetsNoSocket_data()
{
    QTest::addColumn<QString>("secret");
    QTest::newRow("none") << QString();
    QTest::newRow("empty") << QStringLiteral("");
    QTest::newRow("wrong") << QStringLiteral("AAAAAAAAAAAAAAAA");
    QTest::newRow("the secret and more") << QStringLiteral("*"); // replaced below by the secret plus one letter
}

void tst_GameServer::wrongSecretGetsNoSocket()
{
    QFETCH(QString, secret);
    const auto server = startServer();
    // The secret exists only once a server is started, so the marker row is resolved here.
    if (secret == QLatin1String("*"))
        secret = secretOf(*server) + QLatin1Char('x');
    QUrl url = socketUrl(*server, secret);
    // For a null secret, socketUrl left the join URL's query with the real secret in it, so it is
    // cleared here to send none.
    if (secret.isNull())
        url.setQuery(QString());
    Page page(url);
    QVERIFY(page.closed());
    QVERIFY(page.messages.isEmpty());
    // The refused upgrade must leave no connection counted by the server.
    QCOMPARE(server->connectionCount(), 0);
}

void tst_GameServer::playToBingo()
{
    const auto server = startServer();
    QSignalSpy bingos(server.get(), &GameServer::bingoCalled);
    Page dana(socketUrl(*server, secretOf(*server)));
    Page lee(socketUrl(*server, secretOf(*server)));
    const QJsonObject card = joinAs(dana, QStringLiteral("Dana"));
    // The second page joins under the same name, and the server renames it "Dana (2)", as checked
    // below.
    joinAs(lee, QStringLiteral("Dana"));
    QCOMPARE(card.value(QLatin1StringView("name")).toString(), QStringLiteral("Dana"));
    QCOMPARE(card.value(QLatin1StringView("round")).toInt(), 1);
    const QJsonArray squares = card.value(QLatin1StringView("squares")).toArray();
    QCOMPARE(squares.size(), 25);
    // Index 12 is the centre of the 5 by 5 card read row by row (2 × 5 + 2).
    QCOMPARE(squares.at(12).toString(), QString()); // the centre's hidden text never leaves
    QVERIFY(phrases(30).contains(squares.at(0).toString()));
    QCOMPARE(server->game().players().size(), 2);
    QCOMPARE(server->game().player(server->game().players().at(1))->name, QStringLiteral("Dana (2)"));

    // The middle row through the free centre: squares 3, 8, 18, 23.
    for (const int square : {3, 8, 18}) {
        dana.send(markJson(square));
        const auto marked = dana.next(QStringLiteral("marked"));
        QVERIFY(marked);
        QCOMPARE(marked->value(QLatin1StringView("square")).toInt(), square);
        QVERIFY(marked->value(QLatin1StringView("marked")).toBool());
    }
    QCOMPARE(server->game().bestLine(server->game().players().at(0)), 4);
    QVERIFY(bingos.isEmpty());
    // The fifth square completes the line, which must produce exactly one BINGO.
    dana.send(markJson(23));
    const auto own = dana.next(QStringLiteral("bingo"));
    const auto told = lee.next(QStringLiteral("bingo"));
    QVERIFY(own && told);
    // The caller's own BINGO carries own true; the copy told to the other page carries false.
    QVERIFY(own->value(QLatin1StringView("own")).toBool());
    QVERIFY(!told->value(QLatin1StringView("own")).toBool());
    QCOMPARE(told->value(QLatin1StringView("name")).toString(), QStringLiteral("Dana"));
    // The winning squares include the centre, 13, though it was never marked by hand.
    QCOMPARE(told->value(QLatin1StringView("squares")).toArray(), (QJsonArray{3, 8, 13, 18, 23}));
    // Square 3 is array index 2 of the card, so squares are numbered from 1 while the card's array
    // starts at 0.
    QCOMPARE(told->value(QLatin1StringView("phrases")).toArray().at(0).toString(), squares.at(2).toString());
    QCOMPARE(bingos.size(), 1);
    // Lee's marks went to nobody else.
    QVERIFY(!lee.next(QStringLiteral("marked"), 300));
}

void tst_GameServer::rejoinWithToken()
{
    const auto server = startServer();
    QByteArray token;
    QJsonArray squares;
    {
        // The scope's end destroys the page and closes its socket, as a sleeping phone would.
        Page first(socketUrl(*server, secretOf(*server)));
        const QJsonObject card = joinAs(first, QStringLiteral("Dana"));
        // Kept as Latin-1 bytes so it can be spliced into the raw JSON sent below.
        token = card.value(QLatin1StringView("token")).toString().toLatin1();
        squares = card.value(QLatin1StringView("squares")).toArray();
        // Square 1 is index 0 of the marks array, which is checked after the rejoin.
        first.send(markJson(1));
        QVERIFY(first.next(QStringLiteral("marked")));
    } // the phone sleeps

    Page again(socketUrl(*server, secretOf(*server)));
    QVERIFY(again.opened());
    again.send(R"({"type":"rejoin","token":")" + token + R"("})");
    const auto card = again.next(QStringLiteral("card"));
    QVERIFY(card);
    QCOMPARE(card->value(QLatin1StringView("squares")).toArray(), squares);
    QVERIFY(card->value(QLatin1StringView("marks")).toArray().at(0).toBool());
    // Rejoining takes back the existing card and adds no player.
    QCOMPARE(server->game().players().size(), 1);

    Page stranger(socketUrl(*server, secretOf(*server)));
    QVERIFY(stranger.opened());
    // 22 letters form a well-formed token, so the message parses and gets a refusal with a reason
    // instead of closing the connection.
    stranger.send(R"({"type":"rejoin","token":"AAAAAAAAAAAAAAAAAAAAAA"})");
    const auto refused = stranger.next(QStringLiteral("refused"));
    QVERIFY(refused);
    QCOMPARE(refused->value(QLatin1StringView("reason")).toString(), QStringLiteral("unknown"));
    // Marking without a card does nothing to anyone's card.
    stranger.send(markJson(2));
    // The short wait is enough because no reply is expected here.
    QVERIFY(!stranger.next(QStringLiteral("marked"), 300));
    // Bit 1 is square 2, following the same 1-to-0 shift, and it stays clear on Dana's card, the
    // first player.
    QVERIFY(!server->game().player(server->game().players().at(0))->marks.test(1));
}

void tst_GameServer::hostRoundRemoveEnd()
{
    const auto server = startServer();
    Page dana(socketUrl(*server, secretOf(*server)));
    Page lee(socketUrl(*server, secretOf(*server)));
    const QJsonObject first = joinAs(dana, QStringLiteral("Dana"));
    const QJsonObject leeCard = joinAs(lee, QStringLiteral("Lee"));
    // Square 4 is marks index 3, which must be clear on the next round's card.
    dana.send(markJson(4));
    QVERIFY(dana.next(QStringLiteral("marked")));

    // A new round sends each connected player a fresh card with round 2, the same token and no
    // marks.
    server->newRound();
    const auto round2 = dana.next(QStringLiteral("card"));
    QVERIFY(round2);
    QCOMPARE(round2->value(QLatin1StringView("round")).toInt(), 2);
    QCOMPARE(round2->value(QLatin1StringView("token")), first.value(QLatin1StringView("token")));
    QVERIFY(!round2->value(QLatin1StringView("marks")).toArray().at(3).toBool());
    QVERIFY(lee.next(QStringLiteral("card")));

    // Lee joined second, so Lee is the player at index 1.
    const PlayerId leeId = server->game().players().at(1);
    server->removePlayer(leeId);
    QVERIFY(lee.next(QStringLiteral("removed")));
    QVERIFY(lee.closed());
    Page leeAgain(socketUrl(*server, secretOf(*server)));
    QVERIFY(leeAgain.opened());
    // A removed player's token is refused with the reason "removed", distinct from the "unknown"
    // of a token never issued.
    leeAgain.send(R"({"type":"rejoin","token":")" + leeCard.value(QLatin1StringView("token")).toString().toLatin1() + R"("})");
    const auto refused = leeAgain.next(QStringLiteral("refused"));
    QVERIFY(refused);
    QCOMPARE(refused->value(QLatin1StringView("reason")).toString(), QStringLiteral("removed"));

    // After the end, connected pages are told and closed, and a fresh socket is closed at once.
    server->endGame();
    QVERIFY(dana.next(QStringLiteral("ended")));
    QVERIFY(dana.closed());
    Page late(socketUrl(*server, secretOf(*server)));
    QVERIFY(late.closed());
}

void tst_GameServer::refusedMessagesCloseTheConnection_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("binary");
    // Each row is a protocol breach that closes the connection, unlike a refused rejoin: cut-off
    // JSON, an unknown type, a name of 4000 letters, or a binary frame even when its content would
    // be a valid ping.
    QTest::newRow("malformed") << QByteArray("{\"type\":") << false;
    QTest::newRow("unknown type") << QByteArray(R"({"type":"win"})") << false;
    QTest::newRow("oversized") << QByteArray(R"({"type":"join","name":")") + QByteArray(4000, 'x') + QByteArray(R"("})") << false;
    QTest::newRow("binary") << QByteArray(R"({"type":"ping"})") << true;
}

void tst_GameServer::refusedMessagesCloseTheConnection()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, binary);
    const auto server = startServer();
    Page page(socketUrl(*server, secretOf(*server)));
    // Joining first lets the test show that the card outlives the closed connection.
    joinAs(page, QStringLiteral("Dana"));
    if (binary)
        page.socket.sendBinaryMessage(message);
    else
        page.send(message);
    QVERIFY(page.closed());
    // Polls because the server notices the close through its own events, after the client does.
    QTRY_COMPARE(server->connectionCount(), 0);
    QCOMPARE(server->game().players().size(), 1); // the card stays for the token
}

void tst_GameServer::connectionsPerAddress()
{
    ServerLimits limits;
    // Small limits let the test reach them with few sockets and few messages.
    limits.connectionsPerAddress = 3;
    limits.messagesPerSecond = 5;
    const auto server = startServer(limits);
    std::vector<std::unique_ptr<Page>> pages;
    for (int i = 0; i < 3; ++i) {
        pages.push_back(std::make_unique<Page>(socketUrl(*server, secretOf(*server))));
        QVERIFY(pages.back()->opened());
    }
    Page fourth(socketUrl(*server, secretOf(*server)));
    QVERIFY(fourth.closed());
    // One going frees its place.
    pages.pop_back();
    QTRY_COMPARE(server->connectionCount(), 2);
    Page again(socketUrl(*server, secretOf(*server)));
    QVERIFY(again.opened());

    // Too many messages in a second close the connection.
    for (int i = 0; i < limits.messagesPerSecond + 1; ++i)
        again.send(R"({"type":"ping"})");
    QVERIFY(again.closed());
}

void tst_GameServer::requestHeaderLimits_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("answer"); // empty: closed unanswered

    const QByteArray upgrade = "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                               "Sec-WebSocket-Version: 13\r\n\r\n";
    // A plain request for a served file gets a full 200 answer.
    QTest::newRow("a request") << QByteArray("GET /play.css HTTP/1.1\r\nHost: x\r\n\r\n") << QByteArray("HTTP/1.1 200 OK\r\n");
    // 9000 bytes of one header with no ending blank line must be dropped without any answer.
    QTest::newRow("headers over the limit")
        << QByteArray("GET / HTTP/1.1\r\nHost: x\r\nX-Fill: ") + QByteArray(9000, 'a') << QByteArray();
    // The headers never end, so after requestHeaderTime the server closes without answering.
    QTest::newRow("headers never ending") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n") << QByteArray();
    QTest::newRow("upgrade with a wrong secret")
        << QByteArray("GET /ws?k=guess HTTP/1.1\r\nHost: x\r\n") + upgrade << QByteArray("HTTP/1.1 403 Forbidden\r\n");
    QTest::newRow("upgrade elsewhere") << QByteArray("GET /play.js HTTP/1.1\r\nHost: x\r\n") + upgrade
                                       << QByteArray("HTTP/1.1 403 Forbidden\r\n");
    // SECRET is replaced with the real secret once the server exists.
    QTest::newRow("upgrade with the secret") << QByteArray("GET /ws?k=SECRET HTTP/1.1\r\nHost: x\r\n") + upgrade
                                             << QByteArray("HTTP/1.1 101 Switching Protocols\r\n");
}

void tst_GameServer::requestHeaderLimits()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, answer);
    ServerLimits limits;
    // 500 ms lets the never-ending row time out well inside the 5 s wait below.
    limits.requestHeaderTime = std::chrono::milliseconds(500);
    const auto server = startServer(limits);
    sent.replace("SECRET", secretOf(*server).toLatin1());
    QTcpSocket socket;
    // A raw TCP socket sends the bytes exactly as written, with nothing added by an HTTP client.
    socket.connectToHost(QHostAddress::LocalHost, server->joinUrl().port());
    QVERIFY(socket.waitForConnected(5000));
    socket.write(sent);
    QByteArray received;
    // Gathers replies until the server closes or a complete header block, ending in a blank line,
    // has arrived; it reads only while the socket is still open.
    QVERIFY(QTest::qWaitFor([&] {
        if (socket.isOpen())
            received += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState || received.contains("\r\n\r\n");
    }, 5000));
    if (answer.isEmpty())
        QVERIFY2(received.isEmpty(), received.constData());
    else
        QVERIFY2(received.startsWith(answer), received.constData());
    // Refused means refused: no upgrade follows the refusal.
    QCOMPARE(received.contains("101 Switching"), answer.contains("101"));
}

void tst_GameServer::silentConnectionClosed()
{
    ServerLimits limits;
    // With 400 ms of allowed silence, the pings below come every 200 ms.
    limits.silence = std::chrono::milliseconds(400);
    const auto server = startServer(limits);
    Page page(socketUrl(*server, secretOf(*server)));
    joinAs(page, QStringLiteral("Dana"));
    // A ping keeps it open past the silence...
    for (int i = 0; i < 4; ++i) {
        // Four pings span about 800 ms, twice the silence, yet no gap reaches 400 ms, so each ping
        // resets the timer.
        QTest::qWait(200);
        page.send(R"({"type":"ping"})");
        QVERIFY(page.next(QStringLiteral("pong")));
    }
    QCOMPARE(page.socket.state(), QAbstractSocket::ConnectedState);
    // ...and silence closes it.
    QVERIFY(page.closed());
    // Closing for silence keeps the player's card.
    QCOMPARE(server->game().players().size(), 1);
}

// Creates a QCoreApplication, whose event loop the sockets and timers need.
QTEST_GUILESS_MAIN(tst_GameServer)
#include "tst_gameserver.moc"
