// Which address a game is offered on, from the machine's interfaces and its
// route table as the kernel shows them; nothing here listens anywhere.
#include "server/hostaddress.h"

#include <QtTest>

// Lets QList<HostInterface> serve as a QTest data column.
Q_DECLARE_METATYPE(QList<HostInterface>)

namespace {

// Builds an interface from its name, up and loopback flags, parsing each address string into a
// QHostAddress.
HostInterface interface(const char *name, bool up, bool loopback, const QStringList &addresses)
{
    HostInterface result{QString::fromLatin1(name), up, loopback, {}};
    for (const QString &address : addresses)
        result.addresses.append(QHostAddress(address));
    return result;
}

// The heading line of the kernel's route table, which the parser has to skip before reading any
// route.
const QByteArray RouteHeading = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

} // namespace

class tst_HostAddress : public QObject
{
    Q_OBJECT
private slots:
    void defaultRoute_data();
    void defaultRoute();
    void offered_data();
    void offered();
};

void tst_HostAddress::defaultRoute_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("interface");
    // Only the wlp2s0 row has an all-zero destination and mask, so it is the default route; the
    // docker0 row is a narrower route.
    QTest::newRow("wifi carries the default route")
        << RouteHeading + "docker0\t000011AC\t00000000\t0001\t0\t0\t0\t0000FFFF\t0\t0\t0\n"
                          "wlp2s0\t00000000\t0100A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
        << QStringLiteral("wlp2s0");
    // A table whose only route has a non-zero destination names no interface and gives an empty
    // string.
    QTest::newRow("no default route") << RouteHeading + "eth0\t0000A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n" << QString();
    QTest::newRow("empty table") << QByteArray() << QString();
    // A table with only its heading holds no routes, so the result is the same empty string.
    QTest::newRow("heading only") << RouteHeading << QString();
}

void tst_HostAddress::defaultRoute()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, interface);
    QCOMPARE(DefaultRouteInterface(table), interface);
}

void tst_HostAddress::offered_data()
{
    QTest::addColumn<QList<HostInterface>>("interfaces");
    QTest::addColumn<QString>("defaultRoute");
    QTest::addColumn<QStringList>("offered");

    const HostInterface lo = interface("lo", true, true, {QStringLiteral("127.0.0.1"), QStringLiteral("::1")});
    const HostInterface docker = interface("docker0", true, false, {QStringLiteral("172.17.0.1")});
    const HostInterface wifi = interface("wlp2s0", true, false,
                                         {QStringLiteral("fe80::1"), QStringLiteral("192.168.1.20"), QStringLiteral("192.168.1.21")});
    // Its false up flag marks eth0 as down.
    const HostInterface cable = interface("eth0", false, false, {QStringLiteral("10.0.0.5")});

    QTest::newRow("the default route's first IPv4 address first")
        << QList<HostInterface>{lo, docker, wifi} << QStringLiteral("wlp2s0")
        << QStringList{QStringLiteral("192.168.1.20"), QStringLiteral("172.17.0.1"), QStringLiteral("192.168.1.21")};
    QTest::newRow("no default route: in the interfaces' order")
        << QList<HostInterface>{lo, docker, wifi} << QString()
        << QStringList{QStringLiteral("172.17.0.1"), QStringLiteral("192.168.1.20"), QStringLiteral("192.168.1.21")};
    // The default route names eth0, but eth0 is down, so nothing of it is offered, not even first.
    QTest::newRow("an interface that is down is not offered")
        << QList<HostInterface>{cable, wifi} << QStringLiteral("eth0")
        << QStringList{QStringLiteral("192.168.1.20"), QStringLiteral("192.168.1.21")};
    QTest::newRow("loopback only: nothing to offer") << QList<HostInterface>{lo} << QStringLiteral("lo") << QStringList{};
}

void tst_HostAddress::offered()
{
    QFETCH(QList<HostInterface>, interfaces);
    QFETCH(QString, defaultRoute);
    QFETCH(QStringList, offered);
    QStringList got;
    // Addresses are turned into strings so that the order and values compare directly with the
    // expected list.
    for (const QHostAddress &address : OfferedHostAddresses(interfaces, defaultRoute))
        got.append(address.toString());
    QCOMPARE(got, offered);
}

QTEST_APPLESS_MAIN(tst_HostAddress)
#include "tst_hostaddress.moc"
