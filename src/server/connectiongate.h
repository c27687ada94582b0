#pragma once
// The door of the game's server: the listening socket handed to the HTTP
// server. It adds what the HTTP server (a technology preview in Qt 6.4)
// lacks: it turns away an address that already holds its share of
// connections, closes a connection whose request headers grow too large or
// take too long, and decides WebSocket upgrades itself, since the HTTP server
// upgrades a request even after answering it with a refusal. A connection
// reaches the HTTP server only once its first request is a plain one; an
// upgrade the caller allows goes to `webSocketRequest` instead, any other is
// answered 403 and closed.

#include "server/serverlimits.h"

#include <QByteArrayView>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <functional>

class ConnectionGate : public QTcpServer
{
    Q_OBJECT
public:
    // `upgradeAllowed` is asked with the request's target ("/ws?k=...").
    ConnectionGate(const ServerLimits &limits, std::function<bool(QByteArrayView target)> upgradeAllowed,
                   QObject *parent = nullptr);

    // Connections open now from `address`.
    int openFrom(const QHostAddress &address) const { return m_open.value(address); }

signals:
    // An allowed WebSocket upgrade, its request still unread in `socket`.
    void webSocketRequest(QTcpSocket *socket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void watchHeaders(QTcpSocket *socket);
    void headComplete(QTcpSocket *socket, QByteArrayView head, bool &handed);

    ServerLimits m_limits;
    std::function<bool(QByteArrayView)> m_upgradeAllowed;
    QHash<QHostAddress, int> m_open;
};
