#pragma once
// One game of buzzword bingo played together: players join by name and get a
// card of their own, mark its squares, and the game, not the player's phone,
// finds their BINGO. Cards are filled by the same rules as printed ones, from
// the list as it was when the game was dealt. The host starts new rounds
// (new cards, players kept), removes players and ends the game. Paper players
// get numbered cards the host can look up when they call BINGO.
//
// No network and no widgets: the server and the host's window carry what the
// game decides, and everything here is tested as tables.

#include "cards/bingolines.h"
#include "cards/cardphrases.h"
#include "cards/cardwords.h"
#include "cards/fillcard.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <variant>

// The most players one game takes: a large meeting, well within what one
// host's window can list and one server can serve.
inline constexpr int GamePlayerLimit = 300;

using PlayerId = int;

struct GamePlayer
{
    PlayerId id = 0;
    QString name;     // as shown, told apart from the others' ("Dana (2)")
    QByteArray token; // the secret that brings this player back to the card
    CardWords card;
    CardMarks marks;  // the free centre is never marked here; lines count it
};

// A completed line, called once per player, line and round.
struct BingoCall
{
    PlayerId player = 0;
    int round = 0;
    BingoLine line;
    QStringList phrases; // the line's five squares top-left to bottom-right, the centre empty
};

// A card printed for a paper player of this game.
struct PaperCard
{
    int number = 0;
    int round = 0;
    CardWords card;
};

// The list offers too few different usable phrases for a card.
struct ShortPhraseList
{
    int usable = 0;
};

class BingoGame
{
public:
    // Deals a game from `phrases` as they are now, or refuses a list that
    // cannot fill a card.
    static std::variant<BingoGame, ShortPhraseList> Deal(const QStringList &phrases,
                                                         CardRandom &random = cardRandom());

    enum class JoinRefusal { NoName, Full, Ended };
    std::variant<PlayerId, JoinRefusal> join(const QString &typedName);

    enum class RejoinRefusal { Unknown, Removed, Ended };
    // The player a token belongs to, with the card and marks they left.
    std::variant<PlayerId, RejoinRefusal> rejoin(const QByteArray &token) const;

    enum class MarkRefusal { NoSuchPlayer, NoSuchSquare, FreeSquare, Ended };
    // Sets or clears the mark on `position` (1 to 25) of the player's own
    // card; gives the lines this mark completed for the first time this round.
    std::variant<QList<BingoCall>, MarkRefusal> mark(PlayerId player, int position, bool marked);

    // New cards for every player, every mark gone; the players stay.
    void newRound();
    // The player's card goes, and their token joins this game no more.
    bool removePlayer(PlayerId player);
    // No more joining or marking.
    void end();

    // A card for a paper player, numbered from 1 in this game.
    const PaperCard &addPaperCard();
    std::optional<PaperCard> paperCard(int number) const;

    int round() const { return m_round; }
    bool ended() const { return m_ended; }
    const GamePlayer *player(PlayerId id) const;
    // Players in the order they joined.
    QList<PlayerId> players() const;
    // How close the player is: the most marked squares on any one line, the
    // free centre counting (1 to 5).
    int bestLine(PlayerId player) const;
    // Every call of this round, in the order made.
    const QList<BingoCall> &calls() const { return m_calls; }

private:
    BingoGame(CardPhrases phrases, CardRandom &random);
    CardWords dealCard();

    CardPhrases m_phrases; // the list as it was dealt from, told apart as cards show it
    CardRandom *m_random = nullptr;
    std::map<PlayerId, GamePlayer> m_players; // ids grow with joining: join order
    QHash<QByteArray, PlayerId> m_byToken;
    QSet<QByteArray> m_removedTokens;
    QList<BingoCall> m_calls;
    std::map<int, PaperCard> m_paperCards;
    PlayerId m_nextId = 1;
    int m_round = 1;
    bool m_ended = false;
};
