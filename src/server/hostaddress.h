#pragma once
// Which of the machine's addresses the game is served on: phones in the
// meeting reach the host through the network that carries its default route,
// so that interface's first IPv4 address comes first; the other usable
// addresses are offered too (a second network card, a hotspot).

#include <QHostAddress>
#include <QList>
#include <QString>

struct HostInterface
{
    QString name;
    bool up = false;
    bool loopback = false;
    QList<QHostAddress> addresses;
};

// The interface of the IPv4 default route in the kernel's route table
// (/proc/net/route: a destination and mask of 00000000); empty when none.
QString DefaultRouteInterface(const QByteArray &routeTable);

// The addresses a game may be served on, best first: IPv4 addresses of
// interfaces that are up and not loopback, the default route's first.
QList<QHostAddress> OfferedHostAddresses(const QList<HostInterface> &interfaces, const QString &defaultRoute);

// The same for this machine.
QList<QHostAddress> MachineHostAddresses();
