/*
 * Holds one game's whole state. Deal checks the list and builds the game; join gives each player
 * an id, token and card; mark records squares and reports newly completed lines as calls.
 * newRound, removePlayer and end change what later calls accept. Players sit in a map ordered by
 * id, with a token hash for rejoining and a set of removed tokens that stay refused; calls are
 * kept for the current round only.
 */
#include "game/bingogame.h"
#include "game/playername.h"
#include "game/playertoken.h"

#include "cards/headcount.h"

#include <algorithm>

std::variant<BingoGame, ShortPhraseList> BingoGame::Deal(const QStringList &phrases, CardRandom &random)
{
    // Counting first means no game exists whose list cannot fill a card; the refusal carries the
    // count for the message.
    const int usable = UsableBuzzwordCount(phrases);
    if (usable < MinimumBuzzwords)
        return ShortPhraseList{usable};
    return BingoGame(CardPhrases(phrases), random);
}

BingoGame::BingoGame(CardPhrases phrases, CardRandom &random) : m_phrases(std::move(phrases)), m_random(&random)
{
}

CardWords BingoGame::dealCard()
{
    CardWords card;
    FillCard(card, m_phrases, *m_random);
    return card;
}

std::variant<PlayerId, BingoGame::JoinRefusal> BingoGame::join(const QString &typedName)
{
    // Checks run in the order ended, name, full, so an ended game answers Ended even to an empty
    // name.
    if (m_ended)
        return JoinRefusal::Ended;
    const std::optional<QString> name = TidyPlayerName(typedName);
    if (!name)
        return JoinRefusal::NoName;
    if (m_players.size() >= std::size_t(GamePlayerLimit))
        return JoinRefusal::Full;

    // The names in use are gathered on each join, so a second "Dana" becomes "Dana (2)".
    QStringList taken;
    for (const auto &[id, player] : m_players)
        taken.append(player.name);
    GamePlayer player;
    player.id = m_nextId++;
    player.name = DistinctPlayerName(*name, taken);
    player.token = NewPlayerToken();
    player.card = dealCard();
    m_byToken.insert(player.token, player.id);
    const PlayerId id = player.id;
    m_players.emplace(id, std::move(player));
    return id;
}

std::variant<PlayerId, BingoGame::RejoinRefusal> BingoGame::rejoin(const QByteArray &token) const
{
    // Removed tokens are checked before the end, so a removed player is told Removed even after
    // the game ends.
    if (m_removedTokens.contains(token))
        return RejoinRefusal::Removed;
    if (m_ended)
        return RejoinRefusal::Ended;
    const auto found = m_byToken.constFind(token);
    if (found == m_byToken.cend())
        return RejoinRefusal::Unknown;
    return *found;
}

std::variant<QList<BingoCall>, BingoGame::MarkRefusal> BingoGame::mark(PlayerId id, int position, bool marked)
{
    if (m_ended)
        return MarkRefusal::Ended;
    const auto found = m_players.find(id);
    if (found == m_players.end())
        return MarkRefusal::NoSuchPlayer;
    if (position < 1 || position > CardPositions)
        return MarkRefusal::NoSuchSquare;
    // The centre is refused because the line code counts it as marked already.
    if (position == CentrePosition)
        return MarkRefusal::FreeSquare;

    GamePlayer &player = found->second;
    // Positions start at 1, so position 1 is bit 0.
    player.marks.set(std::size_t(position - 1), marked);
    QList<BingoCall> made;
    for (const BingoLine &line : CompletedLines(player.marks)) {
        // Because m_calls holds this round's calls only, clearing and setting a square again never
        // repeats a line's call within the round.
        const bool calledBefore = std::any_of(m_calls.cbegin(), m_calls.cend(), [&](const BingoCall &call) {
            return call.player == id && call.line == line;
        });
        if (calledBefore)
            continue;
        BingoCall call{id, m_round, line, {}};
        // The centre's slot stays an empty string rather than a phrase.
        for (const int p : line.positions())
            call.phrases.append(p == CentrePosition ? QString() : player.card[p]);
        m_calls.append(call);
        made.append(call);
    }
    return made;
}

void BingoGame::newRound()
{
    ++m_round;
    // Clearing the calls lets the same lines be called again on the new cards.
    m_calls.clear();
    for (auto &[id, player] : m_players) {
        player.card = dealCard();
        player.marks.reset();
    }
}

bool BingoGame::removePlayer(PlayerId id)
{
    const auto found = m_players.find(id);
    if (found == m_players.end())
        return false;
    m_byToken.remove(found->second.token);
    // The token is remembered so that rejoin answers Removed rather than Unknown; the id is not
    // reused, as m_nextId only grows.
    m_removedTokens.insert(found->second.token);
    m_calls.removeIf([id](const BingoCall &call) { return call.player == id; });
    m_players.erase(found);
    return true;
}

void BingoGame::end()
{
    m_ended = true;
}

const PaperCard &BingoGame::addPaperCard()
{
    // The next number follows the map's highest key: with cards 1 and 2, the next is 3.
    const int number = m_paperCards.empty() ? 1 : m_paperCards.rbegin()->first + 1;
    return m_paperCards.emplace(number, PaperCard{number, m_round, dealCard()}).first->second;
}

std::optional<PaperCard> BingoGame::paperCard(int number) const
{
    const auto found = m_paperCards.find(number);
    if (found == m_paperCards.end())
        return std::nullopt;
    return found->second;
}

const GamePlayer *BingoGame::player(PlayerId id) const
{
    const auto found = m_players.find(id);
    return found == m_players.end() ? nullptr : &found->second;
}

QList<PlayerId> BingoGame::players() const
{
    QList<PlayerId> ids;
    ids.reserve(qsizetype(m_players.size()));
    for (const auto &[id, player] : m_players)
        ids.append(id);
    return ids;
}

int BingoGame::bestLine(PlayerId id) const
{
    const GamePlayer *found = player(id);
    // An unknown player gives 0, below the 1 to 5 of any real player.
    return found ? MostMarkedOnALine(found->marks) : 0;
}
