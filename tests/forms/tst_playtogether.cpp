// The host's window of a game played together, served on 127.0.0.1 only:
// the join address and its code, players joining and coming closer, BINGO
// with the winner's line, a new round, a player removed, and the end when
// the window closes. Players are Qt WebSocket clients. Opened from the main
// window: paper cards saved numbered, and a number called out looked up.
#include "forms/cardview.h"
#include "forms/frmmain.h"
#include "forms/joincodeview.h"
#include "forms/playtogetherwindow.h"
#include "loopbackgame.h"
#include "server/gameserver.h"
#include "support/mainwindowfixture.h"
#include "support/pdfwords.h"
#include "translations/programtranslations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QWebSocket>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A player's page: a WebSocket and the types of the messages it got.
struct Page
{
    // Whatever the join address's scheme and path, the socket opens ws on the same host and port
    // at /ws.
    explicit Page(const QUrl &address)
    {
        QUrl url = address;
        url.setScheme(QStringLiteral("ws"));
        url.setPath(QStringLiteral("/ws"));
        // Each incoming text is parsed as JSON and only its "type" is kept, in order of arrival;
        // the socket is the context, so the handler ends with the Page.
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString &text) {
            types.append(QJsonDocument::fromJson(text.toUtf8()).object().value(QLatin1StringView("type")).toString());
        });
        // Opening is asynchronous; join waits for the connection.
        socket.open(url);
    }
    // Returns false if the socket is not connected within 5 seconds, or if no "card" message
    // arrives within 5 seconds of sending the join.
    bool join(const QString &name)
    {
        if (!QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000))
            return false;
        socket.sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("join")}, {QStringLiteral("name"), name}})
                .toJson(QJsonDocument::Compact)));
        return QTest::qWaitFor([this] { return types.contains(QLatin1String("card")); }, 5000);
    }
    void mark(int square)
    {
        // Sends a mark for the given square, always with marked set to true.
        socket.sendTextMessage(QStringLiteral(R"({"type":"mark","square":%1,"marked":true})").arg(square));
    }
    QWebSocket socket;
    QStringList types;
};

// Gives "name|progress" for a row of the players list, or an empty string while the row does not
// exist, so QTRY_COMPARE can poll before it appears.
QString row(QTreeWidget *players, int index)
{
    const QTreeWidgetItem *item = players->topLevelItem(index);
    return item ? item->text(0) + QLatin1Char('|') + item->text(1) : QString();
}

} // namespace

class tst_PlayTogether : public QObject
{
    Q_OBJECT
private slots:
    void hostAGame();
    void paperCardsFromTheMainWindow();
};

void tst_PlayTogether::hostAGame()
{
    // English as the program speaks it: "1 player", "2 players".
    ProgramTranslations translations;
    // Installs the program's English so the title reads "1 player" and "2 players".
    translations.install();
    // A QPointer, so the test can see the window deleted after it closes.
    QPointer<PlayTogetherWindow> window = openLoopbackGame();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    auto *address = window->findChild<QLabel *>(QStringLiteral("lblJoinAddress"));
    auto *code = window->findChild<JoinCodeView *>(QStringLiteral("imgJoinCode"));
    auto *players = window->findChild<QTreeWidget *>(QStringLiteral("lstPlayers"));
    auto *bingos = window->findChild<QListWidget *>(QStringLiteral("lstBingos"));
    auto *newRound = window->findChild<QPushButton *>(QStringLiteral("btnNewRound"));
    auto *remove = window->findChild<QPushButton *>(QStringLiteral("btnRemovePlayer"));
    QVERIFY(address && code && players && bingos && newRound && remove);

    const QUrl joinUrl(address->text());
    QCOMPARE(joinUrl.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(joinUrl, window->server().joinUrl());
    QVERIFY(code->code());
    // The code view must allow at least 4 px for each module of the code plus its quiet zone on
    // both sides.
    QVERIFY(code->minimumSizeHint().width() >= (code->code()->size() + 2 * JoinQr::QuietZone) * 4);

    Page dana(joinUrl);
    Page lee(joinUrl);
    QVERIFY(dana.join(QStringLiteral("Dana")));
    QVERIFY(lee.join(QStringLiteral("Lee")));
    QTRY_COMPARE(players->topLevelItemCount(), 2);
    // Players are listed in join order, each starting at "1 of 5".
    QCOMPARE(row(players, 0), QStringLiteral("Dana|1 of 5"));
    QCOMPARE(row(players, 1), QStringLiteral("Lee|1 of 5"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Play together: 2 players"));

    for (const int square : {3, 8, 18})
        dana.mark(square);
    // Three marks take Dana from 1 of 5 to 4 of 5 without a bingo.
    QTRY_COMPARE(row(players, 0), QStringLiteral("Dana|4 of 5"));
    QVERIFY(bingos->count() == 0);
    dana.mark(23);
    // Square 23 completes row 3: squares 3, 8, 18 and 23 with FREE in the middle.
    QTRY_COMPARE(bingos->count(), 1);
    // The first player in the game's order is Dana, whose card words the bingo line quotes.
    const GamePlayer &card = *window->server().game().player(window->server().game().players().at(0));
    QCOMPARE(bingos->item(0)->text(), QStringLiteral("Dana has BINGO (row 3): %1 · %2 · FREE · %3 · %4")
                                          .arg(card.card[3], card.card[8], card.card[18], card.card[23]));
    // The other player is told of the bingo too.
    QTRY_VERIFY(lee.types.contains(QLatin1String("bingo")));

    // A new round empties the bingo list, sets the progress back to 1 of 5 and deals Dana a second
    // card.
    newRound->click();
    QCOMPARE(bingos->count(), 0);
    QTRY_COMPARE(row(players, 0), QStringLiteral("Dana|1 of 5"));
    QTRY_COMPARE(dana.types.count(QLatin1String("card")), 2);

    // Removing needs a selected player: the button is off until Lee's row is chosen.
    QVERIFY(!remove->isEnabled());
    players->setCurrentItem(players->topLevelItem(1));
    QVERIFY(remove->isEnabled());
    remove->click();
    QTRY_COMPARE(players->topLevelItemCount(), 1);
    QTRY_VERIFY(lee.types.contains(QLatin1String("removed")));
    QCOMPARE(window->windowTitle(), QStringLiteral("Play together: 1 player"));

    // Closing the window ends the game for everyone and stops the server.
    window->close();
    QTRY_VERIFY(dana.types.contains(QLatin1String("ended")));
    // The window is deleted once it closes, which empties the QPointer.
    QTRY_VERIFY(!window);
    // After the server stops, a new player cannot connect within half a second.
    Page late(joinUrl);
    QVERIFY(!QTest::qWaitFor([&] { return late.socket.state() == QAbstractSocket::ConnectedState; }, 500));
}

void tst_PlayTogether::paperCardsFromTheMainWindow()
{
    ProgramTranslations translations;
    translations.install();
    MainWindowFixture f;
    QByteArray list;
    // Thirty phrases, one per CR LF line.
    for (int i = 1; i <= 30; ++i)
        list += QByteArray("Phrase ") + QByteArray::number(i) + "\r\n";
    frmMain &window = f.startWithList(list);
    // The game is served on the loopback address, which the join label then shows.
    window.setGameAddress(QHostAddress(QHostAddress::LocalHost));
    f.find<QLineEdit>("txtNumCopies")->setText(QStringLiteral("2"));

    auto *open = f.find<QAction>("mnuPlayTogether");
    QVERIFY(open);
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+G")));
    // Triggering the action opens the host window as a child of the main window, found by its
    // object name.
    open->trigger();
    QPointer<PlayTogetherWindow> host = window.findChild<PlayTogetherWindow *>(QStringLiteral("frmPlayTogether"));
    QVERIFY(host);
    QVERIFY(QTest::qWaitForWindowExposed(host));
    QCOMPARE(QUrl(host->findChild<QLabel *>(QStringLiteral("lblJoinAddress"))->text()).host(), QStringLiteral("127.0.0.1"));
    open->trigger(); // the open game comes back, no second one
    QCOMPARE(window.findChildren<PlayTogetherWindow *>().size(), 1);

    // Two sheets of four: cards 1 to 8, each number under its card.
    const QString saved = f.dir.filePath(QStringLiteral("paper.pdf"));
    // The save dialog is answered with this path.
    f.dialogs.saveFiles = {saved};
    host->findChild<QPushButton *>(QStringLiteral("btnSavePaperCards"))->click();
    QVERIFY(f.waitForRunEnd());
    QCOMPARE(f.dialogs.messages.size(), 0);
    QString error;
    const QList<PdfPage> pages = readPdfWords(saved, &error);
    QVERIFY2(pages.size() == 2, qPrintable(error));
    QStringList numbers;
    for (const PdfPage &page : pages) {
        // Each card number is the word after "Card"; the bound stops one before the last word so i
        // + 1 stays in range.
        for (qsizetype i = 0; i + 1 < page.words.size(); ++i) {
            if (page.words[i].text == QLatin1String("Card"))
                numbers.append(page.words[i + 1].text);
        }
    }
    QCOMPARE(numbers.size(), 8);
    // Sorted numerically, so the order in which the pages place the cards does not matter.
    std::sort(numbers.begin(), numbers.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    QCOMPARE(numbers, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s}));
    // Ordinary sheets stay without numbers.
    const QString ordinary = f.dir.filePath(QStringLiteral("ordinary.pdf"));
    f.dialogs.saveFiles = {ordinary};
    // Ordinary sheets are saved through the main window, and none of their words may be "Card".
    window.SaveSheetsAsPdf();
    QVERIFY(f.waitForRunEnd());
    for (const PdfWord &word : readPdfWords(ordinary).value(0).words)
        QVERIFY(word.text != QLatin1String("Card"));

    // A paper player calls BINGO with card 6: the card as dealt, in its own
    // window, where the host marks the called squares and sees the line.
    auto *number = host->findChild<QSpinBox *>(QStringLiteral("txtCardNumber"));
    auto *check = host->findChild<QPushButton *>(QStringLiteral("btnCheckCard"));
    auto *told = host->findChild<QLabel *>(QStringLiteral("lblPaperCard"));
    QVERIFY(number && check && told);
    number->setValue(6);
    check->click();
    // Card 6 as the game dealt it, to compare with the window's words.
    const PaperCard card = *host->server().game().paperCard(6);
    auto *shown = host->findChild<CardView *>(QStringLiteral("cardPaperCard"));
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown->window()));
    QCOMPARE(shown->window()->windowTitle(), QStringLiteral("Card 6"));
    QCOMPARE(told->text(), QStringLiteral("Card 6 is shown: mark the squares the player calls."));
    // Every position but the centre must show the word dealt there.
    for (int position = 1; position <= CardPositions; ++position) {
        if (position != CentrePosition)
            QCOMPARE(shown->words()[position], card.card[position]);
    }
    // Clicks the centre of each square's rectangle.
    for (const int position : {11, 12, 14, 15})
        QTest::mouseClick(shown, Qt::LeftButton, {}, shown->squareRect(position).center());
    QCOMPARE(shown->lines().size(), 1); // the middle column through FREE
    // Another number takes the same window; one never printed is said so.
    number->setValue(2);
    check->click();
    QCOMPARE(host->findChildren<CardView *>().size(), 1);
    QCOMPARE(shown->window()->windowTitle(), QStringLiteral("Card 2"));
    QVERIFY(shown->lines().isEmpty());
    // Only cards 1 to 8 were printed, so 9 is refused with a message.
    number->setValue(9);
    check->click();
    QCOMPARE(told->text(), QStringLiteral("No card 9 has been printed for this game."));

    // Closing the host window deletes it, which empties the QPointer.
    host->close();
    QTRY_VERIFY(!host);
}

QTEST_MAIN(tst_PlayTogether)
#include "tst_playtogether.moc"
