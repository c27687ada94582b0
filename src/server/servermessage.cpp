/*
 * Builds each message the server sends to a page as a compact JSON object whose "type" field names
 * it. The anonymous helpers give every message its type and its text form, and both refusal kinds
 * share one shape with a "reason" field. The functions only read the game and the player they are
 * given and keep no state, so each call stands alone.
 */
#include "server/servermessage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString text(const QJsonObject &object)
{
    // Compact keeps each message on a single line without indentation.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject typed(QLatin1StringView type)
{
    return QJsonObject{{QLatin1StringView("type"), type}};
}

QString refusal(QLatin1StringView reason)
{
    QJsonObject message = typed(QLatin1StringView("refused"));
    message.insert(QLatin1StringView("reason"), reason);
    return text(message);
}

} // namespace

namespace ServerMessage {

QString card(const BingoGame &game, const GamePlayer &player)
{
    QJsonArray squares;
    QJsonArray marks;
    // Squares are numbered from 1 here while the marks bitset counts from 0, hence p - 1. The
    // centre carries an empty phrase and is always sent as marked.
    for (int p = 1; p <= CardPositions; ++p) {
        squares.append(p == CentrePosition ? QString() : player.card[p]);
        marks.append(p == CentrePosition || player.marks.test(std::size_t(p - 1)));
    }
    QJsonObject message = typed(QLatin1StringView("card"));
    message.insert(QLatin1StringView("name"), player.name);
    message.insert(QLatin1StringView("token"), QString::fromLatin1(player.token));
    message.insert(QLatin1StringView("round"), game.round());
    message.insert(QLatin1StringView("squares"), squares);
    message.insert(QLatin1StringView("marks"), marks);
    // The best line is worked out from the marks at the time the card is sent.
    message.insert(QLatin1StringView("best"), MostMarkedOnALine(player.marks));
    message.insert(QLatin1StringView("players"), int(game.players().size()));
    return text(message);
}

QString marked(int square, bool isMarked, int bestLine)
{
    QJsonObject message = typed(QLatin1StringView("marked"));
    message.insert(QLatin1StringView("square"), square);
    message.insert(QLatin1StringView("marked"), isMarked);
    message.insert(QLatin1StringView("best"), bestLine);
    return text(message);
}

QString bingo(const BingoCall &call, const QString &name, bool own)
{
    QJsonArray squares;
    for (const int p : call.line.positions())
        squares.append(p);
    QJsonObject message = typed(QLatin1StringView("bingo"));
    message.insert(QLatin1StringView("name"), name);
    message.insert(QLatin1StringView("own"), own);
    message.insert(QLatin1StringView("round"), call.round);
    message.insert(QLatin1StringView("squares"), squares);
    message.insert(QLatin1StringView("phrases"), QJsonArray::fromStringList(call.phrases));
    return text(message);
}

QString refused(BingoGame::JoinRefusal reason)
{
    // The switch has no default and names every value, so a new refusal kind is flagged by the
    // compiler. Ended falls through to the return after the switch, which also catches any value
    // outside the enum.
    switch (reason) {
    case BingoGame::JoinRefusal::NoName: return refusal(QLatin1StringView("name"));
    case BingoGame::JoinRefusal::Full: return refusal(QLatin1StringView("full"));
    case BingoGame::JoinRefusal::Ended: break;
    }
    return refusal(QLatin1StringView("ended"));
}

QString refused(BingoGame::RejoinRefusal reason)
{
    // Handled the same way as the join refusals: Ended and any value outside the enum both read
    // "ended".
    switch (reason) {
    case BingoGame::RejoinRefusal::Unknown: return refusal(QLatin1StringView("unknown"));
    case BingoGame::RejoinRefusal::Removed: return refusal(QLatin1StringView("removed"));
    case BingoGame::RejoinRefusal::Ended: break;
    }
    return refusal(QLatin1StringView("ended"));
}

// Like ended and pong, a message that carries only its type.
QString removed()
{
    return text(typed(QLatin1StringView("removed")));
}

QString ended()
{
    return text(typed(QLatin1StringView("ended")));
}

QString pong()
{
    return text(typed(QLatin1StringView("pong")));
}

} // namespace ServerMessage
