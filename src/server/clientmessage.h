#pragma once
// What a player's page may say to the game, checked against its one shape
// before anything acts on it: the server is open to anyone on the network,
// so every message is taken as untrusted bytes.
//
//   {"type":"join","name":"Dana"}            a new player
//   {"type":"rejoin","token":"<22 chars>"}   back to one's card
//   {"type":"mark","square":7,"marked":true} set or clear a square (1-25)
//   {"type":"ping"}                          the page is still open

#include <QByteArrayView>
#include <QString>
#include <variant>

// A message larger than this is refused unread: the largest one a page sends,
// a join with a long name, is well under it.
inline constexpr qsizetype ClientMessageLimit = 1024;
// A name longer than this many characters as sent is refused, not cut: a page
// of ours cuts names long before (the game keeps PlayerNameLimit of them).
inline constexpr int SentNameLimit = 200;

struct JoinMessage
{
    QString name;
};
struct RejoinMessage
{
    QByteArray token;
};
struct MarkMessage
{
    int square = 0;
    bool marked = false;
};
struct PingMessage
{
};
// Anything else: too large, not JSON, not an object, an unknown type, a
// missing or extra field, a field of the wrong kind or out of range.
struct BadMessage
{
};

using ClientMessage = std::variant<JoinMessage, RejoinMessage, MarkMessage, PingMessage, BadMessage>;

ClientMessage ParseClientMessage(QByteArrayView bytes);
