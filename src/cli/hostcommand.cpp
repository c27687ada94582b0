/*
 * Serves a bingo game from the command line until a signal ends it. runHostCommand blocks SIGINT
 * and SIGTERM into a signal descriptor before the application exists, then reads and deals the
 * list. It listens on the chosen address, or else the machine's first one, and prints where
 * players join. From then on the event loop drives everything: the server's signals print joins
 * and BINGO calls, and the signal descriptor, watched by a socket notifier, ends the game and
 * quits the loop.
 */
#include "cli/hostcommand.h"
#include "cli/commandline.h"
#include "cli/commandlist.h"

#include "cards/headcount.h"
#include "game/bingogame.h"
#include "server/gameserver.h"
#include "server/hostaddress.h"
#include "server/joinqr.h"

#include <QCoreApplication>
#include <QSet>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

void tell(const QString &line)
{
    // Flushed at once because standard output to a pipe or file is fully buffered, so someone
    // watching the log would otherwise see nothing until the buffer filled.
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// Ctrl+C and SIGTERM arrive as a readable descriptor, handled in the event
// loop like any other event; blocked before any thread starts, so no thread
// takes them the usual way.
class EndSignals
{
public:
    EndSignals()
    {
        sigemptyset(&m_signals);
        sigaddset(&m_signals, SIGINT);
        sigaddset(&m_signals, SIGTERM);
        // Threads inherit the signal mask of the thread that creates them, so blocking here leaves
        // these signals to the descriptor alone.
        sigprocmask(SIG_BLOCK, &m_signals, nullptr);
        m_descriptor = signalfd(-1, &m_signals, SFD_CLOEXEC | SFD_NONBLOCK);
    }
    // The signals stay blocked: the program ends right after, and a second
    // Ctrl+C during the goodbyes must not cut them short.
    ~EndSignals()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    EndSignals(const EndSignals &) = delete;
    EndSignals &operator=(const EndSignals &) = delete;
    int descriptor() const { return m_descriptor; }
    // Takes the signal that came, so it is not delivered again once unblocked.
    void take() const
    {
        signalfd_siginfo info{};
        // The descriptor is non-blocking, so the loop reads every pending signal and stops once
        // none is left.
        while (::read(m_descriptor, &info, sizeof info) == ssize_t(sizeof info)) {
        }
    }

private:
    sigset_t m_signals{};
    int m_descriptor = -1;
};

} // namespace

int runHostCommand(const CommandLine &command, int &argc, char **argv, const std::function<void()> &applicationMade)
{
    // Made before the application object, so the mask is in place before Qt starts any thread.
    const EndSignals endSignals;
    QCoreApplication app(argc, argv);
    applicationMade();

    const std::variant<CommandList, int> read = readCommandList(command);
    if (const int *status = std::get_if<int>(&read))
        return *status;
    auto dealt = BingoGame::Deal(std::get<CommandList>(read).entries);
    if (const auto *shortList = std::get_if<ShortPhraseList>(&dealt)) {
        sayOnStandardError(CommandLine::tr("%1: %n different phrases; a card needs %2", nullptr, shortList->usable)
                               .arg(std::get<CommandList>(read).shown)
                               .arg(MinimumBuzzwords));
        return 1;
    }

    QHostAddress address = command.bindAddress;
    if (address.isNull()) {
        // A null bind address falls back to the first address MachineHostAddresses offers; with
        // none the run stops and asks for --bind.
        const QList<QHostAddress> offered = MachineHostAddresses();
        if (offered.isEmpty()) {
            sayOnStandardError(CommandLine::tr("this computer has no network address for the players to reach; name one with --bind ADDRESS"));
            return 1;
        }
        address = offered.first();
    }
    GameServer server(std::get<BingoGame>(std::move(dealt)));
    if (!server.listen(address, command.port)) {
        sayOnStandardError(CommandLine::tr("the game cannot be served on %1: %2").arg(address.toString(), server.errorString()));
        return 1;
    }

    const QString joinAddress = server.joinUrl().toString();
    tell(CommandLine::tr("Players join at %1").arg(joinAddress));
    // The QR code and the Ctrl+C hint go only to a terminal, so piped output stays one line per
    // event.
    if (::isatty(STDOUT_FILENO) == 1) {
        if (const std::optional<JoinQr> code = JoinQr::Encode(joinAddress.toUtf8()))
            std::fputs(qPrintable(code->terminalText()), stdout);
        tell(CommandLine::tr("Ctrl+C ends the game."));
    }

    // Ids already announced. Each change reads the whole player list, so only ids not yet in the
    // set are told, each once.
    QSet<PlayerId> known;
    QObject::connect(&server, &GameServer::playersChanged, &server, [&] {
        const BingoGame &game = server.game();
        for (const PlayerId id : game.players()) {
            if (!known.contains(id)) {
                known.insert(id);
                tell(CommandLine::tr("%1 joined (%n players)", nullptr, int(game.players().size())).arg(game.player(id)->name));
            }
        }
    });
    QObject::connect(&server, &GameServer::bingoCalled, &server, [&](const BingoCall &call) {
        QStringList phrases;
        for (const QString &phrase : call.phrases)
            phrases.append(phrase.isEmpty() ? CommandLine::tr("FREE") : phrase);
        tell(CommandLine::tr("%1 has BINGO: %2").arg(server.game().player(call.player)->name, phrases.join(u" \u00b7 ")));
    });
    QSocketNotifier ending(endSignals.descriptor(), QSocketNotifier::Read);
    QObject::connect(&ending, &QSocketNotifier::activated, &server, [&] {
        // Drained first, since the notifier keeps firing while the descriptor holds unread data.
        endSignals.take();
        server.endGame();
        tell(CommandLine::tr("The game has ended."));
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
