/*
 * Turns the bytes of one player message into exactly one ClientMessage alternative, refusing with
 * BadMessage at the first failed check: size, JSON syntax, a top-level object, a string `type`,
 * then the key set and each field's kind and range for that type. A known type with the wrong keys
 * falls through to the same final refusal as an unknown one.
 */
#include "server/clientmessage.h"
#include "cards/cardwords.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// The object's keys are exactly `type` and those given.
bool hasExactly(const QJsonObject &object, std::initializer_list<QLatin1StringView> keys)
{
    // The extra one counts `type`, which the caller has already found to be a string;
    // {"type":"ping"} has size 1 and passes with no keys given.
    if (object.size() != qsizetype(keys.size()) + 1)
        return false;
    for (const QLatin1StringView key : keys) {
        if (!object.contains(key))
            return false;
    }
    return true;
}

// A token as the game hands them out: 16 bytes in URL-safe base64, unpadded.
bool isToken(const QString &text)
{
    // Anchored whole: "$" alone would let a final line break through.
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]{22}")));
    // 16 bytes are 128 bits, which take 22 characters of six bits each once the padding is left
    // off.
    return shape.match(text).hasMatch();
}

} // namespace

ClientMessage ParseClientMessage(QByteArrayView bytes)
{
    // Checked before parsing, so an oversized message costs no JSON work.
    if (bytes.size() > ClientMessageLimit)
        return BadMessage{};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return BadMessage{};
    const QJsonObject object = document.object();
    const QJsonValue type = object.value(QLatin1StringView("type"));
    if (!type.isString())
        return BadMessage{};
    const QString kind = type.toString();

    if (kind == QLatin1StringView("join") && hasExactly(object, {QLatin1StringView("name")})) {
        const QJsonValue name = object.value(QLatin1StringView("name"));
        if (!name.isString() || name.toString().size() > SentNameLimit)
            return BadMessage{};
        return JoinMessage{name.toString()};
    }
    if (kind == QLatin1StringView("rejoin") && hasExactly(object, {QLatin1StringView("token")})) {
        const QJsonValue token = object.value(QLatin1StringView("token"));
        if (!token.isString() || !isToken(token.toString()))
            return BadMessage{};
        // The shape check leaves only ASCII characters, so the Latin-1 bytes are the same as the
        // text.
        return RejoinMessage{token.toString().toLatin1()};
    }
    if (kind == QLatin1StringView("mark")
        && hasExactly(object, {QLatin1StringView("square"), QLatin1StringView("marked")})) {
        const QJsonValue square = object.value(QLatin1StringView("square"));
        const QJsonValue marked = object.value(QLatin1StringView("marked"));
        // JSON numbers are doubles: only a whole number in range is a square.
        const double number = square.toDouble(-1);
        // A missing or non-number square reads as -1 and fails the range; 7.5 is in range but
        // int(7.5) is 7, so it is refused; NaN fails every comparison and is refused too.
        if (!square.isDouble() || !marked.isBool() || !(number >= 1 && number <= CardPositions)
            || number != double(int(number)))
            return BadMessage{};
        return MarkMessage{int(number), marked.toBool()};
    }
    if (kind == QLatin1StringView("ping") && hasExactly(object, {}))
        return PingMessage{};
    return BadMessage{};
}
