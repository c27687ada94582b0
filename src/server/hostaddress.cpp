/*
 * Works out which of this machine's addresses a game is offered on. MachineHostAddresses copies
 * each network interface's name, state and addresses into HostInterface values, reads the kernel's
 * route table, and passes both to two functions that look at nothing else, so they can be given
 * made-up tables and interfaces. DefaultRouteInterface names the interface of the default route.
 * OfferedHostAddresses keeps the usable IPv4 addresses, each once, and puts the default route's
 * first address in front.
 */
#include "server/hostaddress.h"

#include <QFile>
#include <QNetworkInterface>
#include <optional>

QString DefaultRouteInterface(const QByteArray &routeTable)
{
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ..., one route a line after a heading.
    const QList<QByteArray> lines = routeTable.split('\n');
    // Starts at 1 to skip the heading line; an empty table splits into one empty line, so nothing
    // matches and the result is empty.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
        // Fewer than 8 fields (a trailing empty line) is skipped; of several default routes the
        // first listed wins.
        if (fields.size() >= 8 && fields.at(1) == "00000000" && fields.at(7) == "00000000")
            return QString::fromLocal8Bit(fields.at(0));
    }
    return {};
}

QList<QHostAddress> OfferedHostAddresses(const QList<HostInterface> &interfaces, const QString &defaultRoute)
{
    QList<QHostAddress> offered;
    std::optional<QHostAddress> preferred;
    for (const HostInterface &interface : interfaces) {
        if (!interface.up || interface.loopback)
            continue;
        for (const QHostAddress &address : interface.addresses) {
            if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLoopback())
                continue;
            // Only the first address of the default route's interface is preferred; later ones
            // keep their place.
            if (interface.name == defaultRoute && !preferred)
                preferred = address;
            // An address on two interfaces is offered once, where it was first seen.
            if (!offered.contains(address))
                offered.append(address);
        }
    }
    if (preferred) {
        offered.removeOne(*preferred);
        offered.prepend(*preferred);
    }
    return offered;
}

QList<QHostAddress> MachineHostAddresses()
{
    QList<HostInterface> interfaces;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &machine : all) {
        HostInterface interface;
        interface.name = machine.name();
        // An interface that is up but not running counts as down.
        interface.up = machine.flags().testFlag(QNetworkInterface::IsUp)
                       && machine.flags().testFlag(QNetworkInterface::IsRunning);
        interface.loopback = machine.flags().testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry &entry : machine.addressEntries())
            interface.addresses.append(entry.ip());
        interfaces.append(interface);
    }
    QFile routes(QStringLiteral("/proc/net/route"));
    // Where the route file can't be opened, the empty table prefers no interface, and addresses
    // stay in interface order.
    const QByteArray table = routes.open(QIODevice::ReadOnly) ? routes.readAll() : QByteArray();
    return OfferedHostAddresses(interfaces, DefaultRouteInterface(table));
}
