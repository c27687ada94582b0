// A game played together, without a network: dealing from a list, joining and
// coming back, marking one's own card, BINGO found by the game, rounds, removed
// players and paper cards.
#include "game/bingogame.h"
#include "game/playertoken.h"

#include <QtTest>

namespace {

// Builds "Phrase 01", "Phrase 02" and so on, padded to two digits so that sorting the strings
// keeps number order up to 99; e.g. phrases(3) is "Phrase 01", "Phrase 02", "Phrase 03", and a
// sorted card can be compared with phrases(24) directly.
QStringList phrases(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(QStringLiteral("Phrase %1").arg(i, 2, 10, QLatin1Char('0')));
    return list;
}

// Deals from count generated phrases with the caller's CardRandom; qFatal on a refused list stops
// the whole run, so only tests that expect a successful deal use this helper.
BingoGame dealt(CardRandom &random, int count = 30)
{
    auto game = BingoGame::Deal(phrases(count), random);
    if (!std::holds_alternative<BingoGame>(game))
        qFatal("a list of %d phrases was refused", count);
    return std::get<BingoGame>(std::move(game));
}

// Joins under name and returns the new id; a refusal aborts with qFatal, so tests that check
// JoinRefusal call game.join directly.
PlayerId joined(BingoGame &game, const QString &name)
{
    const auto id = game.join(name);
    if (!std::holds_alternative<PlayerId>(id))
        qFatal("joining as %s was refused", qPrintable(name));
    return std::get<PlayerId>(id);
}

QStringList cardOf(const BingoGame &game, PlayerId id)
{
    // Reads positions 1 to CardPositions, so index p-1 of the result holds position p; that is why
    // later tests use CentrePosition - 1 on this list, but CentrePosition on the card itself.
    QStringList words;
    for (int p = 1; p <= CardPositions; ++p)
        words.append(game.player(id)->card[p]);
    return words;
}

} // namespace

class tst_BingoGame : public QObject
{
    Q_OBJECT
private slots:
    void dealing_data();
    void dealing();
    void cardsFollowTheFillRules();
    void joining();
    void rejoining_data();
    void rejoining();
    void markRefusals_data();
    void markRefusals();
    void bingoCalledOncePerLine();
    void newRound();
    void removedPlayer();
    void paperCards();
    void tokens();
};

void tst_BingoGame::dealing_data()
{
    QTest::addColumn<QStringList>("list");
    // -1 means the list must be dealt; any other value is the usable count the ShortPhraseList
    // refusal must report.
    QTest::addColumn<int>("refusedWithUsable"); // -1: dealt

    QTest::newRow("24 different") << phrases(24) << -1;
    QTest::newRow("23 different") << phrases(23) << 23;
    QStringList repeats = phrases(23);
    // 23 distinct phrases plus a repeat, an empty entry, a blank one and "Bite Me": 27 entries,
    // but still only 23 usable, one short of the 24 a card needs.
    repeats << QStringLiteral("Phrase 01") << QString() << QStringLiteral("   ") << QStringLiteral("Bite Me");
    QTest::newRow("23 different among 27 entries") << repeats << 23;
    QStringList lookAlike = phrases(23);
    // A padded copy, one with a no-break space and one with a zero-width space each match a phrase
    // already present once normalised, so the count stays at 23.
    lookAlike << QStringLiteral(" Phrase 01 ") << QStringLiteral("Phrase\u00A001") << QStringLiteral("Phrase\u200B 02");
    QTest::newRow("23 as a card shows them") << lookAlike << 23;
    QTest::newRow("empty list") << QStringList() << 0;
}

void tst_BingoGame::dealing()
{
    QFETCH(QStringList, list);
    QFETCH(int, refusedWithUsable);
    CardRandom random(7);
    const auto game = BingoGame::Deal(list, random);
    if (refusedWithUsable < 0) {
        QVERIFY(std::holds_alternative<BingoGame>(game));
    } else {
        QVERIFY(std::holds_alternative<ShortPhraseList>(game));
        QCOMPARE(std::get<ShortPhraseList>(game).usable, refusedWithUsable);
    }
}

void tst_BingoGame::cardsFollowTheFillRules()
{
    // With exactly 24 phrases every card holds each once, the centre its
    // hidden text; the list dealt from is the one at the start of the game.
    CardRandom random(11);
    QStringList list = phrases(24);
    BingoGame game = dealt(random, 24);
    list.append(QStringLiteral("Added after the deal"));
    // Twenty cards from one deal: each, with its centre removed, must sort to exactly phrases(24),
    // so no phrase is missing or repeated on any card.
    for (int i = 0; i < 20; ++i) {
        const PlayerId id = joined(game, QStringLiteral("Player %1").arg(i));
        QStringList words = cardOf(game, id);
        // The centre square holds CentreText rather than a phrase, so it is checked and then
        // removed before the remaining 24 are compared.
        QCOMPARE(words.at(CentrePosition - 1), QString::fromLatin1(CentreText));
        words.removeAt(CentrePosition - 1);
        words.sort();
        QCOMPARE(words, phrases(24));
    }
}

void tst_BingoGame::joining()
{
    CardRandom random(3);
    BingoGame game = dealt(random);

    // Leading and trailing whitespace is trimmed, and a zero-width space does not make a name new,
    // so all three count as "Dana" and the second and third get " (2)" and " (3)".
    const PlayerId dana = joined(game, QStringLiteral("  Dana \t"));
    const PlayerId dana2 = joined(game, QStringLiteral("Dana"));
    const PlayerId dana3 = joined(game, QStringLiteral("Dana\u200B"));
    QCOMPARE(game.player(dana)->name, QStringLiteral("Dana"));
    QCOMPARE(game.player(dana2)->name, QStringLiteral("Dana (2)"));
    QCOMPARE(game.player(dana3)->name, QStringLiteral("Dana (3)"));
    QCOMPARE(game.players(), (QList<PlayerId>{dana, dana2, dana3}));
    QVERIFY(game.player(dana)->token != game.player(dana2)->token);

    // A name made only of a space, a zero-width space and a no-break space is empty once cleaned,
    // so the join is refused with NoName.
    QCOMPARE(game.join(QStringLiteral(" \u200B\u00A0")), (std::variant<PlayerId, BingoGame::JoinRefusal>(BingoGame::JoinRefusal::NoName)));

    // Fills the game with repeated "Guest" joins up to GamePlayerLimit; after that a join is Full,
    // and removing one player frees a seat for "Late".
    while (game.players().size() < GamePlayerLimit)
        joined(game, QStringLiteral("Guest"));
    QCOMPARE(game.join(QStringLiteral("One too many")), (std::variant<PlayerId, BingoGame::JoinRefusal>(BingoGame::JoinRefusal::Full)));
    game.removePlayer(dana2);
    QVERIFY(std::holds_alternative<PlayerId>(game.join(QStringLiteral("Late"))));

    game.end();
    QCOMPARE(game.join(QStringLiteral("After the end")), (std::variant<PlayerId, BingoGame::JoinRefusal>(BingoGame::JoinRefusal::Ended)));
}

void tst_BingoGame::rejoining_data()
{
    QTest::addColumn<QString>("before");
    // -1 means rejoin must return the same id; any other value is a RejoinRefusal cast to int.
    QTest::addColumn<int>("refusal"); // -1: back to the same card

    QTest::newRow("reload") << QString() << -1;
    QTest::newRow("after a new round") << QStringLiteral("round") << -1;
    QTest::newRow("unknown token") << QStringLiteral("unknown") << int(BingoGame::RejoinRefusal::Unknown);
    QTest::newRow("removed") << QStringLiteral("remove") << int(BingoGame::RejoinRefusal::Removed);
    QTest::newRow("game ended") << QStringLiteral("end") << int(BingoGame::RejoinRefusal::Ended);
}

void tst_BingoGame::rejoining()
{
    QFETCH(QString, before);
    QFETCH(int, refusal);
    CardRandom random(5);
    BingoGame game = dealt(random);
    const PlayerId id = joined(game, QStringLiteral("Dana"));
    joined(game, QStringLiteral("Lee"));
    // Position 1 is marked so that rejoin can be shown to keep marks, or, after a new round, to
    // find them cleared.
    QVERIFY(std::holds_alternative<QList<BingoCall>>(game.mark(id, 1, true)));
    QByteArray token = game.player(id)->token;

    if (before == QLatin1String("round"))
        game.newRound();
    else if (before == QLatin1String("unknown"))
        token = NewPlayerToken();
    else if (before == QLatin1String("remove"))
        game.removePlayer(id);
    else if (before == QLatin1String("end"))
        game.end();
    // Card and marks are captured after the change but before rejoin, so the comparisons check
    // that rejoin alters neither; a removed player has no entry and yields empty values.
    const QStringList card = game.player(id) ? cardOf(game, id) : QStringList();
    const CardMarks marks = game.player(id) ? game.player(id)->marks : CardMarks();

    const auto back = game.rejoin(token);
    if (refusal >= 0) {
        QCOMPARE(back, (std::variant<PlayerId, BingoGame::RejoinRefusal>(BingoGame::RejoinRefusal(refusal))));
        return;
    }
    QCOMPARE(back, (std::variant<PlayerId, BingoGame::RejoinRefusal>(id)));
    QCOMPARE(cardOf(game, id), card);
    QCOMPARE(game.player(id)->marks, marks);
    // Bit 0 is position 1: it stays set only on a plain reload, because newRound clears every
    // mark.
    QCOMPARE(game.player(id)->marks.test(0), before.isEmpty());
}

void tst_BingoGame::markRefusals_data()
{
    QTest::addColumn<int>("player"); // 0: the one who joined, else an id nobody has
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<int>("refusal"); // -1: marked

    // Valid positions run from 1 to 25; the centre is free and may not be marked, and 0, 26 and -5
    // fall outside the card.
    QTest::newRow("first square") << 0 << 1 << false << -1;
    QTest::newRow("last square") << 0 << 25 << false << -1;
    QTest::newRow("free centre") << 0 << CentrePosition << false << int(BingoGame::MarkRefusal::FreeSquare);
    QTest::newRow("position 0") << 0 << 0 << false << int(BingoGame::MarkRefusal::NoSuchSquare);
    QTest::newRow("position 26") << 0 << 26 << false << int(BingoGame::MarkRefusal::NoSuchSquare);
    QTest::newRow("negative") << 0 << -5 << false << int(BingoGame::MarkRefusal::NoSuchSquare);
    QTest::newRow("someone else") << 99 << 1 << false << int(BingoGame::MarkRefusal::NoSuchPlayer);
    QTest::newRow("after the end") << 0 << 1 << true << int(BingoGame::MarkRefusal::Ended);
}

void tst_BingoGame::markRefusals()
{
    QFETCH(int, player);
    QFETCH(int, position);
    QFETCH(bool, ended);
    QFETCH(int, refusal);
    CardRandom random(9);
    BingoGame game = dealt(random);
    const PlayerId id = joined(game, QStringLiteral("Dana"));
    if (ended)
        game.end();

    const auto result = game.mark(player ? player : id, position, true);
    if (refusal >= 0) {
        QVERIFY(std::holds_alternative<BingoGame::MarkRefusal>(result));
        QCOMPARE(int(std::get<BingoGame::MarkRefusal>(result)), refusal);
        // A refused mark must leave the player's marks untouched, whatever the reason for the
        // refusal.
        QVERIFY(game.player(id)->marks.none());
    } else {
        QVERIFY(std::holds_alternative<QList<BingoCall>>(result));
        QCOMPARE(game.player(id)->marks.count(), std::size_t(1));
        // A successful mark sets exactly one bit, at position - 1.
        QVERIFY(game.player(id)->marks.test(std::size_t(position - 1)));
    }
}

void tst_BingoGame::bingoCalledOncePerLine()
{
    CardRandom random(13);
    BingoGame game = dealt(random);
    const PlayerId dana = joined(game, QStringLiteral("Dana"));
    const PlayerId lee = joined(game, QStringLiteral("Lee"));
    const auto marking = [&](PlayerId id, int position, bool marked = true) {
        return std::get<QList<BingoCall>>(game.mark(id, position, marked));
    };

    // The middle row, through the free centre: positions 3, 8, (13), 18, 23.
    for (const int p : {3, 8, 18})
        QVERIFY(marking(dana, p).isEmpty());
    // bestLine counts marks on the fullest line, including the free centre: Dana's three marks
    // plus the centre give 4, while Lee, with no marks, has only the centre, 1.
    QCOMPARE(game.bestLine(dana), 4);
    QCOMPARE(game.bestLine(lee), 1);
    QVERIFY(marking(lee, 23).isEmpty()); // Lee's marks are Lee's own
    const QList<BingoCall> calls = marking(dana, 23);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().player, dana);
    QCOMPARE(calls.first().round, 1);
    QCOMPARE(calls.first().line, (BingoLine{BingoLine::Kind::Row, 2}));
    const GamePlayer &card = *game.player(dana);
    // The call lists the line's phrases in position order, with an empty string where the free
    // centre lies.
    QCOMPARE(calls.first().phrases, (QStringList{card.card[3], card.card[8], QString(), card.card[18], card.card[23]}));
    QCOMPARE(game.bestLine(dana), 5);

    // Marking again, or breaking and remaking the line, calls nothing new.
    QVERIFY(marking(dana, 23).isEmpty());
    QVERIFY(marking(dana, 23, false).isEmpty());
    // Unmarking 23 drops the row back to 4; remarking it completes the row again, but the row was
    // already called this round, so the call count stays at 1.
    QCOMPARE(game.bestLine(dana), 4);
    QVERIFY(marking(dana, 23).isEmpty());
    QCOMPARE(game.calls().size(), 1);

    // A second line is a second call; one mark completing two lines makes two.
    for (const int p : {11, 12, 14})
        QVERIFY(marking(dana, p).isEmpty());
    // Diagonal 0 is positions 1, 7, 13, 19, 25; with 1, 7, 19 and the centre marked, only 25 is
    // missing.
    for (const int p : {1, 7, 19})
        QVERIFY(marking(dana, p).isEmpty());
    const QList<BingoCall> two = marking(dana, 15); // column 2 needs 15, not the diagonal
    QCOMPARE(two.size(), 1);
    QCOMPARE(two.first().line, (BingoLine{BingoLine::Kind::Column, 2}));
    const QList<BingoCall> diagonal = marking(dana, 25);
    QCOMPARE(diagonal.size(), 1);
    QCOMPARE(diagonal.first().line, (BingoLine{BingoLine::Kind::Diagonal, 0}));
    // Three calls in all: row 2, column 2 and diagonal 0.
    QCOMPARE(game.calls().size(), 3);
}

void tst_BingoGame::newRound()
{
    CardRandom random(17);
    // Sixty phrases, so that a freshly dealt card in the next round differs from the old one.
    BingoGame game = dealt(random, 60);
    const PlayerId dana = joined(game, QStringLiteral("Dana"));
    const PlayerId lee = joined(game, QStringLiteral("Lee"));
    const QByteArray token = game.player(dana)->token;
    const QStringList before = cardOf(game, dana);
    for (const int p : {3, 8, 18, 23})
        game.mark(dana, p, true);
    QCOMPARE(game.calls().size(), 1);
    QCOMPARE(cardOf(game, dana), before); // marking never changes a card

    // A new round keeps the players, their order and their tokens, but clears marks and calls and
    // deals each player a new card.
    game.newRound();
    QCOMPARE(game.round(), 2);
    QCOMPARE(game.players(), (QList<PlayerId>{dana, lee}));
    QCOMPARE(game.player(dana)->token, token);
    QVERIFY(game.player(dana)->marks.none());
    QVERIFY(game.calls().isEmpty());
    QVERIFY(cardOf(game, dana) != before); // 60 phrases: the same card again is out of reach
    QCOMPARE(game.player(dana)->card[CentrePosition], QString::fromLatin1(CentreText));

    // The same line may be called again in the new round.
    for (const int p : {3, 8, 18})
        game.mark(dana, p, true);
    const QList<BingoCall> calls = std::get<QList<BingoCall>>(game.mark(dana, 23, true));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().round, 2);
}

void tst_BingoGame::removedPlayer()
{
    CardRandom random(19);
    BingoGame game = dealt(random);
    const PlayerId dana = joined(game, QStringLiteral("Dana"));
    const PlayerId lee = joined(game, QStringLiteral("Lee"));
    for (const int p : {3, 8, 18, 23})
        game.mark(dana, p, true);
    QCOMPARE(game.calls().size(), 1);

    // removePlayer reports true only for a player who is still present, so a second removal
    // returns false; the removed player's call goes with them.
    QVERIFY(game.removePlayer(dana));
    QVERIFY(!game.removePlayer(dana));
    QVERIFY(!game.player(dana));
    QCOMPARE(game.players(), QList<PlayerId>{lee});
    QVERIFY(game.calls().isEmpty());
    QCOMPARE(int(std::get<BingoGame::MarkRefusal>(game.mark(dana, 1, true))), int(BingoGame::MarkRefusal::NoSuchPlayer));
    // Joining again by name is a new player with a new card and token.
    const PlayerId again = joined(game, QStringLiteral("Dana"));
    QVERIFY(again != dana);
    QCOMPARE(game.player(again)->name, QStringLiteral("Dana"));
}

void tst_BingoGame::paperCards()
{
    CardRandom random(23);
    BingoGame game = dealt(random, 24);
    const PaperCard first = game.addPaperCard();
    const PaperCard second = game.addPaperCard();
    // Paper cards are numbered 1, 2, 3 across the game, and each is stamped with the round it was
    // made in, so the third, made after newRound, is in round 2.
    QCOMPARE(first.number, 1);
    QCOMPARE(second.number, 2);
    QCOMPARE(first.round, 1);
    game.newRound();
    QCOMPARE(game.addPaperCard().round, 2);

    const std::optional<PaperCard> looked = game.paperCard(2);
    QVERIFY(looked);
    for (int p = 1; p <= CardPositions; ++p)
        QCOMPARE((*looked).card[p], second.card[p]);
    // Numbers start at 1 and only three cards exist, so 0 and 4 find nothing.
    QVERIFY(!game.paperCard(0));
    QVERIFY(!game.paperCard(4));
}

void tst_BingoGame::tokens()
{
    // 128 random bits each, URL-safe, never the same twice.
    QSet<QByteArray> seen;
    for (int i = 0; i < 1000; ++i) {
        const QByteArray token = NewPlayerToken();
        // PlayerTokenBytes decoded from base64url with no padding: 16 bytes make 5 groups of 3 (20
        // characters) plus one byte (2 characters), giving 22, and the pattern also rules out '='.
        QCOMPARE(token.size(), 22);
        QCOMPARE(QByteArray::fromBase64(token, QByteArray::Base64UrlEncoding).size(), PlayerTokenBytes);
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]+$")).match(QString::fromLatin1(token)).hasMatch(), token.constData());
        seen.insert(token);
    }
    // All 1000 tokens must be distinct, so the set ends up with 1000 entries.
    QCOMPARE(seen.size(), 1000);
}

QTEST_GUILESS_MAIN(tst_BingoGame)
#include "tst_bingogame.moc"
