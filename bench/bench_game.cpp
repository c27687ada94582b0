// A game played together by 300 players on loopback: the host runs in a child
// process (this program with --host), the players are Qt WebSocket clients in
// this one. Measured: a mark's echo to its player and its arrival at the host,
// a BINGO reaching every player, the host's memory per player, and the host's
// CPU while every player stays connected and silent but for the page's
// heartbeat. Times come from the one monotonic clock both processes share.
//
//   bench_game            runs the measurement and prints the figures
//   bench_game --host     the host: prints its join address; given a line on
//                         standard input, prints "m NAME SQUARE NS" for every
//                         mark it took (kept in memory meanwhile, so that
//                         writing never holds up the host)

#include "server/gameserver.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <unistd.h>

namespace {

constexpr int Players = 300;
// The number of bursts in markAll, one square per burst. received waits for Players * MarksEach =
// 1500 echoes before it asks the host for its record.
constexpr int MarksEach = 5;
constexpr std::chrono::milliseconds MarkBurst{1000}; // every player marks once within it
// Burst b starts at b * (1000 + 500) ms, so the fifth burst (b = 4) starts at 6000 ms.
constexpr std::chrono::milliseconds BurstPause{500};
// nextBingo gives the middle row to players 0 to 19, one after another, and then moves on to idle.
constexpr int Bingos = 20;
constexpr auto IdleTime = std::chrono::seconds(60);
// Over the 60 s idle phase, each socket pings at 25 s and again at 50 s.
constexpr auto Heartbeat = std::chrono::seconds(25);

// Nanoseconds of steady_clock. hostSaid subtracts a time taken in the host process from one taken
// here, so both processes must read the same monotonic clock.
qint64 now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Deals a game from 60 made-up phrases and listens on localhost. It prints the join address as its
// first line of output, because hostSaid takes the first line it reads as the address. After that
// it answers each readable moment on standard input.
int runHost(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList phrases;
    for (int i = 1; i <= 60; ++i)
        phrases.append(QStringLiteral("Phrase number %1 of the meeting").arg(i));
    ServerLimits limits;
    limits.connectionsPerAddress = Players + 10; // every simulated player comes from 127.0.0.1
    limits.messagesPerSecond = 1000;
    GameServer server(std::get<BingoGame>(BingoGame::Deal(phrases)), limits);
    if (!server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen: %s", qPrintable(server.errorString()));
    std::printf("%s\n", qPrintable(server.joinUrl().toString()));
    std::fflush(stdout);
    // Each mark is stamped when markChanged fires and is only kept in memory. Printing waits for
    // the report request, so output never delays the host while marks are arriving.
    struct Taken { PlayerId player; int square; qint64 at; };
    std::vector<Taken> taken;
    // Room for 3000 marks, twice the 1500 the bursts send, so push_back during a burst does not
    // normally reallocate.
    taken.reserve(std::size_t(Players) * MarksEach * 2);
    QObject::connect(&server, &GameServer::markChanged, &server,
                     [&](PlayerId player, int square, bool) { taken.push_back({player, square, now()}); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &server, [&] {
        // Reads up to 16 bytes, whatever the line holds. A read of 0 (end of input) or an error
        // asks the loop to quit, but the record below is still printed first.
        char line[16];
        if (::read(STDIN_FILENO, line, sizeof line) <= 0)
            app.quit();
        for (const Taken &mark : taken)
            std::printf("m %s %d %lld\n", qPrintable(server.game().player(mark.player)->name), mark.square, mark.at);
        // hostSaid ignores this line, because it does not have four fields.
        std::printf("end\n");
        std::fflush(stdout);
        // Cleared so that a later request does not print the same marks again.
        taken.clear();
    });
    return app.exec();
}

// One simulated client. The unique_ptr keeps the QWebSocket at a fixed address, which the lambdas
// in join and idle capture.
struct Player
{
    QString name;
    std::unique_ptr<QWebSocket> socket;
    bool carded = false;
    // Keyed by square so that both the echo and the host's record can be matched to the send time.
    // Marking the same square again overwrites the earlier time.
    std::map<int, qint64> sentAt; // square -> when
};

// Nearest-rank percentile without interpolation, on a copy so the caller's order is kept. With
// 1500 values, p = 99 picks sorted index 1485. An empty list gives 0, and min() keeps p = 100
// inside the list.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(std::min(values.size() - 1, std::size_t(p / 100.0 * double(values.size()))));
}

// The VmRSS figure in kB from /proc. It gives 0 when the file cannot be opened or has no such
// line.
long residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // Splits after the last ')', because the command name in parentheses may itself hold spaces or
    // ')'. The +2 skips ") ", so the state field becomes index 0.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // utime and stime: fields 14 and 15 of the line, 12 and 13 after the name.
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// Runs the whole measurement as a chain of callbacks: host started, address line, join, every
// card, markAll, every echo, report request, 20 BINGOs, idle, report, quit. Each step starts the
// next one from an event handler.
class Bench : public QObject
{
public:
    explicit Bench(const QString &program)
    {
        m_host.setProgram(program);
        m_host.setArguments({QStringLiteral("--host")});
        // The host's stderr goes straight to this terminal. Its stdout stays free for the lines
        // that hostSaid parses.
        m_host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&m_host, &QProcess::readyReadStandardOutput, this, [this] { hostSaid(); });
        m_host.start();
    }

private:
    void hostSaid()
    {
        while (m_host.canReadLine()) {
            const QByteArray line = m_host.readLine().trimmed();
            // m_url stays empty until the first line arrives, so that first line is always taken
            // as the join address.
            if (m_url.isEmpty()) {
                m_url = QUrl(QString::fromLatin1(line));
                // The scheme and path the host printed are replaced with ws and /ws.
                m_url.setScheme(QStringLiteral("ws"));
                m_url.setPath(QStringLiteral("/ws"));
                // The baseline memory is taken before any player connects. report subtracts it
                // from m_joinedKiB.
                m_baseKiB = residentKiB(m_host.processId());
                join();
                continue;
            }
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 4 && fields.at(0) == "m") {
                // "P042" gives 42 after mid(1). at() throws on an index outside m_players.
                Player &player = m_players.at(fields.at(1).mid(1).toInt());
                const auto sent = player.sentAt.find(fields.at(2).toInt());
                // Host time minus send time, in ms. Only one report is ever requested, after the
                // bursts, so the BINGO marks never reach this list.
                if (sent != player.sentAt.end())
                    m_atHost.push_back(double(fields.at(3).toLongLong() - sent->second) / 1e6);
            }
        }
    }

    // Opens all 300 sockets at once. Each one sends its join message only once it is connected.
    void join()
    {
        // Sized once, before any socket exists. m_players never grows later, so the Player
        // references used in callbacks stay valid.
        m_players.resize(Players);
        for (int i = 0; i < Players; ++i) {
            Player &player = m_players.at(std::size_t(i));
            // Zero-padded names, P000 to P299, which hostSaid parses back into indexes.
            player.name = QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
            player.socket = std::make_unique<QWebSocket>();
            QWebSocket *socket = player.socket.get();
            connect(socket, &QWebSocket::connected, this, [socket, name = player.name] {
                socket->sendTextMessage(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("join")},
                                                                                    {QStringLiteral("name"), name}})
                                                              .toJson(QJsonDocument::Compact)));
            });
            // The lambda captures the index rather than a reference, and received looks the Player
            // up again.
            connect(socket, &QWebSocket::textMessageReceived, this, [this, i](const QString &text) { received(i, text); });
            socket->open(m_url);
        }
    }

    void received(int index, const QString &text)
    {
        // The arrival is stamped before the JSON is parsed, so parsing time does not count as
        // latency.
        const qint64 at = now();
        Player &player = m_players.at(std::size_t(index));
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString type = message.value(QStringLiteral("type")).toString();
        // Only a player's first card counts. When all 300 have one, memory is read and the bursts
        // start 500 ms later.
        if (type == QLatin1String("card") && !player.carded) {
            player.carded = true;
            if (++m_carded == Players) {
                m_joinedKiB = residentKiB(m_host.processId());
                QTimer::singleShot(500, this, [this] { markAll(); });
            }
        } else if (type == QLatin1String("marked")) {
            // The echo latency is measured from the latest send of that square by this player.
            const auto sent = player.sentAt.find(message.value(QStringLiteral("square")).toInt());
            if (sent != player.sentAt.end())
                m_echo.push_back(double(at - sent->second) / 1e6);
            // This fires once, when the count reaches exactly 1500. Later "marked" messages push
            // the count past 1500 and never fire it again.
            if (++m_echoes == Players * MarksEach) {
                m_host.write("report\n");
                QTimer::singleShot(500, this, [this] { nextBingo(); });
            }
            // During the BINGO phase, the echo of square 18 for the current player sends the
            // completing 23 and stamps m_bingoSentAt.
            if (m_bingoPlayer >= 0 && index == m_bingoPlayer && message.value(QStringLiteral("square")).toInt() == 18)
                sendMark(m_bingoPlayer, 23, &m_bingoSentAt);
        } else if (type == QLatin1String("bingo") && m_bingoPlayer >= 0) {
            m_bingo.push_back(double(at - m_bingoSentAt) / 1e6);
            if (++m_bingoArrivals == Players) {
                // Reset per BINGO. The next player starts 50 ms after the 300th arrival.
                m_bingoArrivals = 0;
                QTimer::singleShot(50, this, [this] { nextBingo(); });
            }
        }
    }

    void sendMark(int index, int square, qint64 *sentAt = nullptr)
    {
        Player &player = m_players.at(std::size_t(index));
        const qint64 at = now();
        // Stamped before sending, so the echo or the host record can never come back before its
        // send time exists.
        player.sentAt[square] = at;
        if (sentAt)
            *sentAt = at;
        player.socket->sendTextMessage(QStringLiteral(R"({"type":"mark","square":%1,"marked":true})").arg(square));
    }

    // Every player marks five squares that complete no line (none on the
    // middle row, which the BINGOs use, nor on a diagonal: 1, 7, 19 and 25
    // would make one through FREE, and 300 BINGOs at once), in bursts: a
    // phrase everyone hears at once has every player mark a square within
    // one second (300 marks a second), five times, a pause between them.
    void markAll()
    {
        // Fixed seed, so every run shuffles the players in the same orders.
        std::mt19937 random(1);
        const std::array<int, MarksEach> squares{1, 7, 14, 20, 22};
        for (int burst = 0; burst < MarksEach; ++burst) {
            std::vector<int> order(Players);
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), random);
            for (int k = 0; k < Players; ++k) {
                // For example, burst 2 and k = 150 give 2 * 1500 + 1000 * 150 / 300 = 3500 ms. The
                // integer division spaces the players about 3 ms apart.
                const auto at = burst * (MarkBurst + BurstPause) + MarkBurst * k / Players;
                // A precise timer keeps the millisecond spacing, where a coarse timer could bunch
                // the marks together.
                QTimer::singleShot(at, Qt::PreciseTimer, this,
                                   [this, player = order.at(std::size_t(k)), square = squares.at(std::size_t(burst))] {
                                       sendMark(player, square);
                                   });
            }
        }
    }

    // The middle row of one player after another: 3, 8 and 18 marked, then 23 completes it.
    void nextBingo()
    {
        // m_bingoPlayer starts at -1, so the first call serves player 0. The call after player 19
        // goes to idle.
        if (++m_bingoPlayer >= Bingos) {
            idle();
            return;
        }
        // Squares 3, 8 and 18 go out together. Square 23 waits in received for the echo of 18.
        for (const int square : {3, 8, 18})
            sendMark(m_bingoPlayer, square);
    }

    void idle()
    {
        // Back to -1, so stray "bingo" or "marked" messages no longer trigger anything.
        m_bingoPlayer = -1;
        for (Player &player : m_players) {
            // Parented to the socket, so the timer lives and dies with it.
            auto *heartbeat = new QTimer(player.socket.get());
            connect(heartbeat, &QTimer::timeout, player.socket.get(),
                    [socket = player.socket.get()] { socket->sendTextMessage(QStringLiteral(R"({"type":"ping"})")); });
            heartbeat->start(Heartbeat);
        }
        const double before = cpuSeconds(m_host.processId());
        const auto idleStart = std::chrono::steady_clock::now();
        QTimer::singleShot(IdleTime, this, [this, before, idleStart] {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - idleStart).count();
            // CPU seconds used divided by wall seconds, as a percentage of one core. For example,
            // 0.3 s over 60 s gives 0.5 %.
            report((cpuSeconds(m_host.processId()) - before) / seconds * 100.0);
        });
    }

    void report(double idleCpuPercent)
    {
        std::printf("%d players on 127.0.0.1, %d marks in bursts of %d a second, %d BINGOs\n", Players, Players * MarksEach,
                    int(Players * 1000 / MarkBurst.count()), Bingos);
        std::printf("mark echoed to its player:   p50 %.2f ms  p99 %.2f ms  (goal p99 < 20 ms)\n", percentile(m_echo, 50), percentile(m_echo, 99));
        std::printf("mark arriving at the host:   p50 %.2f ms  p99 %.2f ms  (goal p99 < 20 ms)\n", percentile(m_atHost, 50), percentile(m_atHost, 99));
        std::printf("BINGO reaching all players:  p50 %.2f ms  p99 %.2f ms  (goal p99 < 50 ms)\n", percentile(m_bingo, 50), percentile(m_bingo, 99));
        std::printf("host memory: %ld KiB before joining, %ld KiB with %d players: %.1f KiB a player (goal < 50 KB)\n",
                    m_baseKiB, m_joinedKiB, Players, double(m_joinedKiB - m_baseKiB) / Players);
        std::printf("host CPU with %d idle players and their heartbeats: %.3f %% of a core (goal < 1 %%)\n", Players, idleCpuPercent);
        // The host is killed rather than asked to stop, then reaped before the event loop ends.
        m_host.kill();
        m_host.waitForFinished();
        QCoreApplication::quit();
    }

    QProcess m_host;
    QUrl m_url;
    std::vector<Player> m_players;
    int m_carded = 0;
    int m_echoes = 0;
    // -1 outside the BINGO phase; otherwise the player currently completing a row.
    int m_bingoPlayer = -1;
    qint64 m_bingoSentAt = 0;
    int m_bingoArrivals = 0;
    long m_baseKiB = 0;
    long m_joinedKiB = 0;
    // Latencies in milliseconds, one entry per matched message.
    std::vector<double> m_echo;
    std::vector<double> m_atHost;
    std::vector<double> m_bingo;
};

} // namespace

// With --host this program is the host. Without it, the program starts itself again as the host
// and drives the players.
int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--host") == 0)
        return runHost(argc, argv);
    QCoreApplication app(argc, argv);
    Bench bench(QCoreApplication::applicationFilePath());
    return app.exec();
}
