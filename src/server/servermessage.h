#pragma once
// What the game tells a player's page, as small JSON texts. Phrases and names
// travel as JSON strings; the page shows them as text, never as markup.
//
//   card     the player's card for this round: name, token, round, the 25
//            squares column by column (the centre empty), marks, how many play
//   marked   a square set or cleared, and the player's best line now
//   bingo    someone's BINGO: their name, whether it is the receiver's own,
//            the line's squares and phrases
//   refused  a join or rejoin the game turned down, and why
//   removed  the host took this player out of the game
//   ended    the host ended the game
//   pong     the answer to a ping

#include "game/bingogame.h"

#include <QString>

namespace ServerMessage {

QString card(const BingoGame &game, const GamePlayer &player);
QString marked(int square, bool isMarked, int bestLine);
QString bingo(const BingoCall &call, const QString &name, bool own);
// The reason as the page reads it: "name", "full", "ended", "unknown", "removed".
QString refused(BingoGame::JoinRefusal reason);
QString refused(BingoGame::RejoinRefusal reason);
QString removed();
QString ended();
QString pong();

} // namespace ServerMessage
