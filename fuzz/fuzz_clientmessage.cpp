// Any bytes as a message from a player's page: the parser must end, accept
// only what fits a message's shape, and accept again what it accepted once
// written back in the page's own way.

#include "fuzzcheck.h"
#include "server/clientmessage.h"

#include "cards/cardwords.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstddef>
#include <cstdint>

namespace {

QByteArray written(const ClientMessage &message)
{
    QJsonObject object;
    if (const auto *join = std::get_if<JoinMessage>(&message))
        object = {{QStringLiteral("type"), QStringLiteral("join")}, {QStringLiteral("name"), join->name}};
    else if (const auto *rejoin = std::get_if<RejoinMessage>(&message))
        object = {{QStringLiteral("type"), QStringLiteral("rejoin")}, {QStringLiteral("token"), QString::fromLatin1(rejoin->token)}};
    else if (const auto *mark = std::get_if<MarkMessage>(&message))
        object = {{QStringLiteral("type"), QStringLiteral("mark")}, {QStringLiteral("square"), mark->square}, {QStringLiteral("marked"), mark->marked}};
    else
        object = {{QStringLiteral("type"), QStringLiteral("ping")}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ClientMessage message = ParseClientMessage(bytes);
    if (std::holds_alternative<BadMessage>(message))
        return 0;
    if (bytes.size() > ClientMessageLimit)
        fuzzFail("a message of %lld bytes was accepted", qlonglong(bytes.size()));
    if (const auto *join = std::get_if<JoinMessage>(&message); join && join->name.size() > SentNameLimit)
        fuzzFail("a name of %lld characters was accepted", qlonglong(join->name.size()));
    if (const auto *rejoin = std::get_if<RejoinMessage>(&message)) {
        if (rejoin->token.size() != 22)
            fuzzFail("a token of %lld characters was accepted", qlonglong(rejoin->token.size()));
        for (const char c : rejoin->token) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
                fuzzFail("a token holding byte %d was accepted", int(static_cast<unsigned char>(c)));
        }
    }
    if (const auto *mark = std::get_if<MarkMessage>(&message); mark && (mark->square < 1 || mark->square > CardPositions))
        fuzzFail("square %d was accepted", mark->square);

    // Written back with its characters escaped, a name can outgrow the limit
    // (a raw NUL is one byte as received, six as \u0000): only a message
    // that still fits is read again.
    const QByteArray again = written(message);
    if (again.size() > ClientMessageLimit)
        return 0;
    const ClientMessage reparsed = ParseClientMessage(again);
    if (reparsed.index() != message.index() || written(reparsed) != again)
        fuzzFail("accepted, written back as %s, then read otherwise", again.constData());
    return 0;
}
