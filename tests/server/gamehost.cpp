// A game served on 127.0.0.1 for the browser tests: dealt from 30 numbered
// phrases, its join address on the first line of standard output, then one
// line for each join and each BINGO. "round" or "end" on standard input
// start a new round or end the game.
#include "server/gameserver.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList phrases;
    for (int i = 1; i <= 30; ++i)
        phrases.append(QStringLiteral("Phrase number %1 of the meeting").arg(i));
    GameServer server(std::get<BingoGame>(BingoGame::Deal(phrases)));
    if (!server.listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QTextStream out(stdout);
    out << server.joinUrl().toString() << Qt::endl;
    int players = 0;
    QObject::connect(&server, &GameServer::playersChanged, &server, [&] {
        if (server.game().players().size() != players) {
            players = int(server.game().players().size());
            out << "players " << players << Qt::endl;
        }
    });
    QObject::connect(&server, &GameServer::bingoCalled, &server, [&](const BingoCall &call) {
        out << "bingo " << server.game().player(call.player)->name << Qt::endl;
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &server, [&] {
        char line[64] = {};
        const ssize_t got = ::read(STDIN_FILENO, line, sizeof line - 1);
        const QByteArray command = QByteArray(line, got > 0 ? got : 0).trimmed();
        if (got <= 0 || command == "quit")
            app.quit();
        else if (command == "round")
            server.newRound();
        else if (command == "end")
            server.endGame();
        out << "done " << command << Qt::endl;
    });
    return app.exec();
}
