#include "server/connectiongate.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace {

struct RequestHead
{
    QByteArrayView target;
    bool upgrade = false;
};

// The request line's target, and whether any header asks for a WebSocket.
RequestHead readHead(QByteArrayView head)
{
    RequestHead request;
    qsizetype lineEnd = head.indexOf("\r\n");
    const QByteArrayView requestLine = head.first(lineEnd < 0 ? head.size() : lineEnd);
    const qsizetype firstSpace = requestLine.indexOf(' ');
    const qsizetype lastSpace = requestLine.lastIndexOf(' ');
    if (firstSpace > 0 && lastSpace > firstSpace)
        request.target = requestLine.sliced(firstSpace + 1, lastSpace - firstSpace - 1);
    while (lineEnd >= 0) {
        const qsizetype start = lineEnd + 2;
        lineEnd = head.indexOf("\r\n", start);
        const QByteArrayView line = head.sliced(start, (lineEnd < 0 ? head.size() : lineEnd) - start);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        if (line.first(colon).trimmed().compare("upgrade", Qt::CaseInsensitive) == 0
            && line.sliced(colon + 1).toByteArray().toLower().contains("websocket"))
            request.upgrade = true;
    }
    return request;
}

// Ends a connection that broke a limit, before anyone else reads from it.
void shut(QTcpSocket *socket)
{
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    socket->abort();
}

} // namespace

ConnectionGate::ConnectionGate(const ServerLimits &limits, std::function<bool(QByteArrayView)> upgradeAllowed,
                               QObject *parent)
    : QTcpServer(parent), m_limits(limits), m_upgradeAllowed(std::move(upgradeAllowed))
{
}

void ConnectionGate::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    const QHostAddress address = socket->peerAddress();
    if (m_open.value(address) >= m_limits.connectionsPerAddress) {
        socket->abort();
        delete socket;
        return;
    }
    ++m_open[address];
    // A mark is a few bytes: sent at once, not held back to gather more.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Counted off once, when the connection ends or its socket goes,
    // whoever holds it then.
    auto counted = std::make_shared<bool>(true);
    const auto countOff = [this, address, counted] {
        if (!*counted)
            return;
        *counted = false;
        if (--m_open[address] <= 0)
            m_open.remove(address);
    };
    connect(socket, &QTcpSocket::disconnected, this, countOff);
    connect(socket, &QObject::destroyed, this, countOff);
    // The HTTP server gets the connection once its first request is known
    // not to be a WebSocket upgrade; this sees every request's bytes first.
    watchHeaders(socket);
}

void ConnectionGate::watchHeaders(QTcpSocket *socket)
{
    // Runs while a request's headers are arriving: from the connection's
    // start, and again whenever bytes of a next request wait unanswered.
    auto *deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    deadline->setInterval(m_limits.requestHeaderTime);
    connect(deadline, &QTimer::timeout, socket, [socket] { shut(socket); });
    deadline->start();

    auto handed = std::make_shared<bool>(false); // to the HTTP server
    connect(socket, &QTcpSocket::readyRead, deadline, [this, socket, deadline, handed] {
        // Whoever reads the request next finds it still there: this only peeks.
        const QByteArray waiting = socket->peek(m_limits.requestHeaderBytes + 4);
        const qsizetype end = waiting.indexOf("\r\n\r\n");
        if (end >= 0) {
            deadline->stop();
            headComplete(socket, QByteArrayView(waiting).first(end + 2), *handed);
            return;
        }
        if (waiting.size() > m_limits.requestHeaderBytes) {
            shut(socket);
            return;
        }
        if (!deadline->isActive())
            deadline->start();
    });
}

void ConnectionGate::headComplete(QTcpSocket *socket, QByteArrayView head, bool &handed)
{
    const RequestHead request = readHead(head);
    if (!request.upgrade) {
        if (!handed) {
            handed = true;
            // The HTTP server takes it on at once, then reads what waits.
            addPendingConnection(socket);
            emit socket->readyRead();
        }
        return;
    }
    if (handed) {
        // An upgrade on a connection the HTTP server already serves: it would
        // upgrade it whatever it answered. Browsers open a new one.
        shut(socket);
        return;
    }
    disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    if (m_upgradeAllowed(request.target)) {
        emit webSocketRequest(socket);
        return;
    }
    socket->readAll();
    socket->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}
