// The messages a page may send, against every shape that is not one of them.
#include "server/clientmessage.h"

#include <QtTest>

Q_DECLARE_METATYPE(ClientMessage)

namespace {

// Turns a parsed message into one string so each data row can state its expected result as text.
// For a mark, the square and the boolean go through arg, so square 7 marked true gives "mark:7:1",
// as the rows expect. Every alternative other than the four named ones becomes "bad", so all
// refusals compare equal whatever their kind.
QString describe(const ClientMessage &message)
{
    return std::visit([](const auto &m) -> QString {
        using T = std::decay_t<decltype(m)>;
        // The branch is chosen at compile time on the decayed type of the visited value, and the
        // final else catches every other alternative of the variant.
        if constexpr (std::is_same_v<T, JoinMessage>)
            return QStringLiteral("join:") + m.name;
        else if constexpr (std::is_same_v<T, RejoinMessage>)
            return QStringLiteral("rejoin:") + QString::fromLatin1(m.token);
        else if constexpr (std::is_same_v<T, MarkMessage>)
            return QStringLiteral("mark:%1:%2").arg(m.square).arg(m.marked);
        else if constexpr (std::is_same_v<T, PingMessage>)
            return QStringLiteral("ping");
        else
            return QStringLiteral("bad");
    }, message);
}

} // namespace

class tst_ClientMessage : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void tst_ClientMessage::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("parsed");

    // A token of 22 characters drawn from letters, '_' and '-'. The rejoin rows below each change
    // one thing about it: an escaped line break after it, three characters in its place, or '/'
    // where '_' was.
    const QByteArray token = "AbCdEfGhIjKlMnOpQrSt_-";
    QTest::newRow("join") << QByteArray(R"({"type":"join","name":"Dana"})") << QStringLiteral("join:Dana");
    QTest::newRow("join, markup kept as text") << QByteArray(R"({"type":"join","name":"<img src=x>"})") << QStringLiteral("join:<img src=x>");
    // A name of exactly SentNameLimit ASCII letters is accepted and the next row's one extra
    // letter is refused, which pins the limit at its boundary.
    QTest::newRow("join, name at the limit") << QByteArray(R"({"type":"join","name":")" + QByteArray(SentNameLimit, 'x') + R"("})")
                                             << QStringLiteral("join:") + QString(SentNameLimit, QLatin1Char('x'));
    QTest::newRow("join, name past the limit") << QByteArray(R"({"type":"join","name":")" + QByteArray(SentNameLimit + 1, 'x') + R"("})") << QStringLiteral("bad");
    QTest::newRow("join, name a number") << QByteArray(R"({"type":"join","name":5})") << QStringLiteral("bad");
    // A field the message does not define makes an otherwise valid join fail, so unknown keys are
    // never ignored.
    QTest::newRow("join, extra field") << QByteArray(R"({"type":"join","name":"Dana","admin":true})") << QStringLiteral("bad");
    QTest::newRow("rejoin") << QByteArray(R"({"type":"rejoin","token":")" + token + R"("})") << QStringLiteral("rejoin:") + QString::fromLatin1(token);
    // Inside the raw string, \n is a JSON escape, so the decoded token carries a trailing line
    // break and must be refused.
    QTest::newRow("rejoin, token and a line break") << QByteArray(R"({"type":"rejoin","token":")" + token + R"(\n"})") << QStringLiteral("bad");
    QTest::newRow("rejoin, short token") << QByteArray(R"({"type":"rejoin","token":"abc"})") << QStringLiteral("bad");
    QTest::newRow("rejoin, token with a slash") << QByteArray(R"({"type":"rejoin","token":"AbCdEfGhIjKlMnOpQrSt/-"})") << QStringLiteral("bad");
    QTest::newRow("mark") << QByteArray(R"({"type":"mark","square":7,"marked":true})") << QStringLiteral("mark:7:1");
    // The same fields in another order still parse, so the parser matches keys rather than
    // positions.
    QTest::newRow("unmark, fields in another order") << QByteArray(R"({"marked":false,"square":25,"type":"mark"})") << QStringLiteral("mark:25:0");
    // Squares 0 and 26 sit just outside the range whose members 7 and 25 are accepted above.
    QTest::newRow("mark square 0") << QByteArray(R"({"type":"mark","square":0,"marked":true})") << QStringLiteral("bad");
    QTest::newRow("mark square 26") << QByteArray(R"({"type":"mark","square":26,"marked":true})") << QStringLiteral("bad");
    // Fractions, values far past any int and numbers sent as text are all refused; nothing is
    // rounded or coerced into a square.
    QTest::newRow("mark square 2.5") << QByteArray(R"({"type":"mark","square":2.5,"marked":true})") << QStringLiteral("bad");
    QTest::newRow("mark square huge") << QByteArray(R"({"type":"mark","square":1e300,"marked":true})") << QStringLiteral("bad");
    QTest::newRow("mark square as text") << QByteArray(R"({"type":"mark","square":"7","marked":true})") << QStringLiteral("bad");
    // Marked must be a JSON boolean, so 1 is refused rather than read as true.
    QTest::newRow("mark, marked as number") << QByteArray(R"({"type":"mark","square":7,"marked":1})") << QStringLiteral("bad");
    QTest::newRow("mark without marked") << QByteArray(R"({"type":"mark","square":7})") << QStringLiteral("bad");
    QTest::newRow("ping") << QByteArray(R"({"type":"ping"})") << QStringLiteral("ping");
    // Even a ping with nothing to carry is refused when it has an extra field.
    QTest::newRow("ping with a field") << QByteArray(R"({"type":"ping","x":1})") << QStringLiteral("bad");
    QTest::newRow("unknown type") << QByteArray(R"({"type":"win"})") << QStringLiteral("bad");
    QTest::newRow("type not text") << QByteArray(R"({"type":1})") << QStringLiteral("bad");
    QTest::newRow("no type") << QByteArray(R"({"name":"Dana"})") << QStringLiteral("bad");
    // A valid message wrapped in an array is refused because the top level must be an object.
    QTest::newRow("array") << QByteArray(R"([{"type":"ping"}])") << QStringLiteral("bad");
    QTest::newRow("not JSON") << QByteArray("ping") << QStringLiteral("bad");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("bad");
    QTest::newRow("cut short") << QByteArray(R"({"type":"join","name":"Da)") << QStringLiteral("bad");
    // JSON ignores the trailing spaces, so this is a well-formed ping, yet its length of 15 plus
    // ClientMessageLimit bytes puts it over the limit. The size is therefore judged on the raw
    // bytes, not on the parsed content.
    QTest::newRow("over the size limit, though well formed")
        << QByteArray(R"({"type":"ping"})") + QByteArray(ClientMessageLimit, ' ') << QStringLiteral("bad");
}

void tst_ClientMessage::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, parsed);
    QCOMPARE(describe(ParseClientMessage(bytes)), parsed);
}

// Runs the tests without constructing an application object.
QTEST_APPLESS_MAIN(tst_ClientMessage)
#include "tst_clientmessage.moc"
