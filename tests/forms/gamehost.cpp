// The host's window of a game, offscreen, for the browser tests: dealt from
// 30 numbered phrases and served on 127.0.0.1. It prints what the window
// shows: the join address first, then "players N" as its list of players
// changes and "bingo TEXT" for each line its BINGO list gains. "round" and
// "end" on standard input press New round and End game.
#include "loopbackgame.h"
#include "server/gameserver.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTreeWidget>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Long phrases: the page must fit them in a phone's squares.
    QPointer<PlayTogetherWindow> window = openLoopbackGame(QStringLiteral("Phrase number %1 of the meeting"));
    window->show();
    const auto *address = window->findChild<QLabel *>(QStringLiteral("lblJoinAddress"));
    const auto *players = window->findChild<QTreeWidget *>(QStringLiteral("lstPlayers"));
    const auto *bingos = window->findChild<QListWidget *>(QStringLiteral("lstBingos"));
    if (!address || !players || !bingos || !address->text().startsWith(QLatin1String("http://127.0.0.1:"))) {
        std::fprintf(stderr, "the window serves no game on 127.0.0.1: %s\n", address ? qPrintable(address->text()) : "");
        return 1;
    }
    QTextStream out(stdout);
    out << address->text() << Qt::endl;
    int shownPlayers = 0;
    QObject::connect(&window->server(), &GameServer::playersChanged, window, [&] {
        if (players->topLevelItemCount() != shownPlayers) {
            shownPlayers = players->topLevelItemCount();
            out << "players " << shownPlayers << Qt::endl;
        }
    }, Qt::QueuedConnection); // after the window has shown the change
    QObject::connect(&window->server(), &GameServer::bingoCalled, window, [&] {
        out << "bingo " << bingos->item(0)->text() << Qt::endl;
    }, Qt::QueuedConnection);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char line[64] = {};
        const ssize_t got = ::read(STDIN_FILENO, line, sizeof line - 1);
        const QByteArray command = QByteArray(line, got > 0 ? got : 0).trimmed();
        if (got <= 0 || command == "quit")
            app.quit();
        else if (command == "round" && window)
            window->findChild<QPushButton *>(QStringLiteral("btnNewRound"))->click();
        else if (command == "end" && window)
            window->findChild<QPushButton *>(QStringLiteral("btnEndGame"))->click();
        out << "done " << command << Qt::endl;
    });
    QApplication::setQuitOnLastWindowClosed(false); // the test says when it is done
    const int status = app.exec();
    delete window; // still open unless "end" closed it
    return status;
}
