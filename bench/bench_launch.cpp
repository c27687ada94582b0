// How long Quibbleton takes from being started to its main window being on
// screen, against a bare Qt window (barewindow.cpp) started the same way, for
// a short list, a long list in order (any file the program saved) and a long
// list in no order. The time runs from starting the process to the X server
// mapping its main window, watched from outside; each window is then closed
// as a window manager closes it (WM_DELETE_WINDOW). The runs alternate
// between the two programs, so a busy moment of the machine hits both alike:
// the ratio of the medians is the figure to read, not the times.
//
// Uses the X server in DISPLAY, or starts its own Xvfb when there is none.
//   bench_launch [--runs N] [--program PATH]   PATH: another build of the program, to compare
//   bench_launch --write-lists FOLDER         only writes the three lists there, for profiling

#include "longlist.h"

#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Used to copy the whole environment for Xvfb and as the source of the filtered environment for
// each run.
extern char **environ;

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

// Prints the reason and ends the process with status 1 straight away.
[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "bench_launch: %s\n", why.c_str());
    std::exit(1);
}

// Builds null-terminated argv and envp arrays that point into the given strings, which outlive the
// call. posix_spawnp looks argv[0] up on PATH. A failure to start ends the benchmark.
pid_t spawn(const std::vector<std::string> &arguments, const std::vector<std::string> &environment,
            const posix_spawn_file_actions_t *actions = nullptr)
{
    std::vector<char *> argv, envp;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    for (const std::string &variable : environment)
        envp.push_back(const_cast<char *>(variable.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns its error number instead of setting errno.
    if (const int error = posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()))
        fail("cannot start " + arguments[0] + ": " + std::strerror(error));
    return pid;
}

// Waits up to `timeout` for `pid` to end; false when it is still running.
bool waitForExit(pid_t pid, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        // ECHILD means the child was already reaped elsewhere, for example by the waitpid in
        // waitForMappedWindow, so it counts as ended.
        if (ended == pid || (ended < 0 && errno == ECHILD))
            return true;
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Asks with SIGTERM and waits 5 s; if the process is still running, sends SIGKILL and waits
// another 5 s.
void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    if (!waitForExit(pid, std::chrono::seconds(5))) {
        kill(pid, SIGKILL);
        waitForExit(pid, std::chrono::seconds(5));
    }
}

// The X server the programs start on, and this benchmark's own connection to
// it, which watches the root window for new windows being mapped.
class XServer
{
public:
    // Uses DISPLAY when it is set and non-empty, otherwise starts its own Xvfb. Selecting
    // SubstructureNotify on the root makes the server report the creation and mapping of top-level
    // windows.
    XServer()
    {
        const char *display = std::getenv("DISPLAY");
        if (display && *display)
            m_display = display;
        else
            startXvfb();
        m_connection = xcb_connect(m_display.c_str(), nullptr);
        if (xcb_connection_has_error(m_connection))
            fail("cannot connect to the X server " + m_display);
        // The root of the first screen the server lists.
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
        m_wmProtocols = atom("WM_PROTOCOLS");
        m_wmDeleteWindow = atom("WM_DELETE_WINDOW");
        m_netWmPid = atom("_NET_WM_PID");
        xcb_flush(m_connection);
    }
    ~XServer()
    {
        // Disconnects before stopping Xvfb, so the connection does not fail under a dying server.
        xcb_disconnect(m_connection);
        if (m_xvfb)
            stop(m_xvfb);
    }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    const std::string &display() const { return m_display; }
    bool ownServer() const { return m_xvfb != 0; }

    // Throws away what happened before a run.
    void drainEvents()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // The first top-level window of process `pid` to be mapped, with the time
    // its MapNotify arrived; nothing when the process ends or `timeout` passes.
    std::optional<std::pair<xcb_window_t, Clock::time_point>> waitForMappedWindow(pid_t pid,
                                                                                  std::chrono::milliseconds timeout)
    {
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            int status = 0;
            // A process that ended before mapping a window gives nothing. This waitpid also reaps
            // it.
            if (waitpid(pid, &status, WNOHANG) == pid)
                return std::nullopt;
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                // Stamped before any round trip below, so checking _NET_WM_PID does not add to the
                // measured time.
                const auto arrived = Clock::now();
                const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
                // Masking with 0x7f clears the bit that marks events sent with SendEvent, so those
                // match the same cases.
                switch (event->response_type & 0x7f) {
                case XCB_CREATE_NOTIFY: {
                    // Under a window manager the window is mapped inside its
                    // frame, so the root sees only the frame: watch the window itself.
                    const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                    // Override-redirect windows, such as menus and tooltips, are not main windows.
                    if (created->override_redirect)
                        break;
                    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                    xcb_change_window_attributes(m_connection, created->window, XCB_CW_EVENT_MASK, &events);
                    // The window may have been mapped before its selection took effect, so its
                    // state is checked now. The time is then taken when the check returns.
                    if (isMapped(created->window) && belongsTo(created->window, pid))
                        return std::pair{created->window, Clock::now()};
                    break;
                }
                case XCB_MAP_NOTIFY: {
                    const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
                    // Windows whose _NET_WM_PID is not this process's pid are skipped, including
                    // windows of earlier runs.
                    if (!mapped->override_redirect && belongsTo(mapped->window, pid))
                        return std::pair{mapped->window, arrived};
                    break;
                }
                default:
                    break;
                }
            }
            if (xcb_connection_has_error(m_connection))
                fail("lost the connection to the X server");
            pollfd wait{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            // Waits up to 5 ms for the connection to become readable, then checks the child and
            // the deadline again.
            poll(&wait, 1, 5);
        }
        return std::nullopt;
    }

    // What a window manager sends when the user clicks the close box.
    void askToClose(xcb_window_t window)
    {
        // A WM_PROTOCOLS client message carrying WM_DELETE_WINDOW. With an empty event mask it
        // goes to the client that created the window.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = m_wmProtocols;
        message.data.data32[0] = m_wmDeleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(m_connection);
    }

private:
    void startXvfb()
    {
        // Xvfb writes the display number it chose, followed by a newline, to the write end given
        // to -displayfd.
        int pipe[2];
        if (::pipe(pipe) != 0)
            fail("cannot make a pipe for Xvfb");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child closes the read end. The parent closes the write end below, so poll sees end
        // of file if Xvfb exits without writing.
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        m_xvfb = spawn({"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", "1280x1024x24", "-dpi", "96",
                        "-nolisten", "tcp", "-noreset"},
                       std::vector<std::string>(environ, environ + std::char_traits<char *>::length(environ)),
                       &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(pipe[1]);
        std::string number;
        char c = 0;
        pollfd wait{pipe[0], POLLIN, 0};
        // Each byte may take up to 10 s. A timeout, end of file or newline ends the number.
        while (poll(&wait, 1, 10000) > 0 && read(pipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipe[0]);
        if (number.empty())
            fail("Xvfb did not start");
        // For example, "99" becomes ":99".
        m_display = ':' + number;
    }

    xcb_atom_t atom(const char *name)
    {
        // The atom is created when it does not exist yet. Each call waits for the server's reply.
        const auto cookie = xcb_intern_atom(m_connection, false, uint16_t(std::strlen(name)), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_connection, cookie, nullptr), &std::free);
        if (!reply)
            fail(std::string("cannot look up the atom ") + name);
        return reply->atom;
    }

    bool isMapped(xcb_window_t window)
    {
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr),
            &std::free);
        // Viewable and unviewable both count as mapped. A failed request counts as unmapped.
        return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
    }

    bool belongsTo(xcb_window_t window, pid_t pid)
    {
        // Asks for one 32-bit CARDINAL. Anything other than exactly 4 bytes is treated as not the
        // process's window.
        const auto cookie = xcb_get_property(m_connection, false, window, m_netWmPid, XCB_ATOM_CARDINAL, 0, 1);
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return false;
        return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get())) == uint32_t(pid);
    }

    std::string m_display;
    pid_t m_xvfb = 0;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_wmProtocols = 0;
    xcb_atom_t m_wmDeleteWindow = 0;
    xcb_atom_t m_netWmPid = 0;
};

// VmRSS in kB, or 0 when the file is missing or has no such line.
long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

struct Run
{
    // From spawn to the arrival of the MapNotify event.
    double milliseconds = 0;
    // Resident memory 300 ms after the map.
    long residentKilobytes = 0;
};

// Starts `program`, times it to its main window, notes its memory once it
// has settled, and closes it.
Run startAndClose(XServer &server, const std::string &program, const std::vector<std::string> &environment)
{
    // Clears events left over from the previous run before the clock starts.
    server.drainEvents();
    // Taken before spawn, so process creation counts in the time.
    const auto start = Clock::now();
    const pid_t pid = spawn({program}, environment);
    const auto mapped = server.waitForMappedWindow(pid, std::chrono::seconds(30));
    if (!mapped) {
        stop(pid);
        fail(program + " showed no window");
    }
    Run run;
    run.milliseconds = std::chrono::duration<double, std::milli>(mapped->second - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the first frame drawn
    run.residentKilobytes = residentKilobytes(pid);
    // The program is closed the way a window manager closes it. A program that has not ended after
    // 10 s is killed and the benchmark stops.
    server.askToClose(mapped->first);
    if (!waitForExit(pid, std::chrono::seconds(10))) {
        stop(pid);
        fail(program + " did not close when asked to");
    }
    return run;
}

template<typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An odd count takes the middle value. An even count averages the two middle values: {10, 20,
    // 30, 40} gives 25. For long the division truncates.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void writeList(const QString &path, const QStringList &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encodeBuzzwords(entries)) < 0)
        fail("cannot write " + path.toStdString());
}

// The entries in the order BuzzwordList holds them after ReplaceAll, which is the "in order" case.
QStringList inListOrder(const QStringList &entries)
{
    BuzzwordList list;
    list.ReplaceAll(entries);
    return list.entries();
}

struct ListCase
{
    // Printed as the row label, and stored in the program's settings before each run.
    const char *name;
    QString path;
    // The largest acceptable ratio of the program's median time to the bare window's median time.
    double goal;
    // One Run per timed round of each program.
    std::vector<Run> bare, program;
};

// The 1-, 5- and 15-minute load averages, printed before and after the runs so a busy machine
// shows in the results.
std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The default is 15 rounds. --runs never goes below 1, and a value that is not a number gives
    // 0, which becomes 1.
    int rounds = 15;
    QString listsFolder;
    std::string program = QUIBBLETON_PROGRAM;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc)
            program = argv[++i];
        else if (std::strcmp(argv[i], "--write-lists") == 0 && i + 1 < argc)
            listsFolder = QString::fromLocal8Bit(argv[++i]);
        else
            fail(std::string("unknown argument ") + argv[i]
                 + "; usage: bench_launch [--runs N] [--program PATH] | --write-lists FOLDER");
    }

    // A home of its own: no user's settings, list or font cache comes in, and
    // a stored list location means no first-start box.
    QTemporaryDir home;
    if (!home.isValid())
        fail("cannot make a temporary folder");
    // XDG_RUNTIME_DIR is expected to be reachable by its owner only, hence the owner-only
    // permissions set below.
    const QString runtime = home.filePath(u"run"_s);
    for (const QString &folder : {u"config"_s, u"data"_s, u"cache"_s, u"run"_s})
        QDir(home.path()).mkpath(folder);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The short case takes the first 30 of these entries and puts them in list order. The in-order
    // case orders all of them. The third case writes them as they come.
    const QStringList entries = longListEntries();
    const QDir lists(listsFolder.isEmpty() ? home.path() : listsFolder);
    std::vector<ListCase> cases{
        {"30 entries", lists.filePath(u"Short.txt"_s), 1.3, {}, {}},
        {"32,767 entries in order", lists.filePath(u"InOrder.txt"_s), 1.3, {}, {}},
        {"32,767 entries not in order", lists.filePath(u"NotInOrder.txt"_s), 1.5, {}, {}},
    };
    writeList(cases[0].path, inListOrder(entries.mid(0, 30)));
    writeList(cases[1].path, inListOrder(entries));
    writeList(cases[2].path, entries);
    // With --write-lists the program stops after writing the lists, before any X server is
    // touched.
    if (!listsFolder.isEmpty())
        return 0;

    XServer server;
    std::vector<std::string> environment;
    // Matched as prefixes including the '=', so "HOMEDIR=x" is kept while "HOME=x" is dropped and
    // replaced below.
    const std::vector<std::string> replaced{"HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME=",
                                            "XDG_RUNTIME_DIR=", "DISPLAY=", "QT_QPA_PLATFORM=", "SESSION_MANAGER="};
    for (char **variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (std::none_of(replaced.begin(), replaced.end(),
                         [&text](const std::string &name) { return text.rfind(name, 0) == 0; }))
            environment.push_back(text);
    }
    const auto folder = [&home](const QString &name) { return home.filePath(name).toStdString(); };
    // Points every per-user folder into the temporary home and sets the chosen display.
    // QT_QPA_PLATFORM=xcb makes both programs run on X.
    environment.insert(environment.end(), {"HOME=" + home.path().toStdString(),
                                           "XDG_CONFIG_HOME=" + folder(u"config"_s),
                                           "XDG_DATA_HOME=" + folder(u"data"_s), "XDG_CACHE_HOME=" + folder(u"cache"_s),
                                           "XDG_RUNTIME_DIR=" + folder(u"run"_s), "DISPLAY=" + server.display(),
                                           "QT_QPA_PLATFORM=xcb"});

    const QString settingsFile = home.filePath(u"config/Quibbleton/Quibbleton.conf"_s);
    // Writes the list location into the program's INI settings before each run. sync() writes it
    // out now, so the child reads the new value.
    const auto useList = [&settingsFile](const QString &path) {
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(u"Config/Buzzword Path"_s, path);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            fail("cannot store the list location in " + settingsFile.toStdString());
    };

    // Both BARE_WINDOW_PROGRAM and QUIBBLETON_PROGRAM come from the build.
    const std::string bare = BARE_WINDOW_PROGRAM;
    std::printf("Start-up to the main window mapped on X display %s%s; %d runs of each\n", server.display().c_str(),
                server.ownServer() ? " (Xvfb of its own)" : "", rounds);
    std::printf("program: %s\n", program.c_str());
    std::printf("load average before: %s\n", loadAverage().c_str());
    std::fflush(stdout);

    // One untimed start of each first: the files are in the page cache for all timed runs.
    for (ListCase &list : cases) {
        // Each list is stored before its runs, so the bare window and the program start with the
        // same settings.
        useList(list.path);
        startAndClose(server, bare, environment);
        startAndClose(server, program, environment);
    }
    for (int round = 0; round < rounds; ++round) {
        for (ListCase &list : cases) {
            useList(list.path);
            // Which goes first changes every round, so neither always follows the other.
            if (round % 2 == 0) {
                list.bare.push_back(startAndClose(server, bare, environment));
                list.program.push_back(startAndClose(server, program, environment));
            } else {
                list.program.push_back(startAndClose(server, program, environment));
                list.bare.push_back(startAndClose(server, bare, environment));
            }
        }
    }

    std::printf("\n%-30s %10s %12s %7s %7s\n", "list", "bare (ms)", "Quibbleton", "ratio", "goal");
    for (const ListCase &list : cases) {
        std::vector<double> bareTimes, programTimes;
        for (const Run &run : list.bare)
            bareTimes.push_back(run.milliseconds);
        for (const Run &run : list.program)
            programTimes.push_back(run.milliseconds);
        const double bareMedian = median(bareTimes), programMedian = median(programTimes);
        // The ratio of the medians. For example, 1.3 prints as "<= 1.3".
        std::printf("%-30s %10.1f %12.1f %7.2f %7s\n", list.name, bareMedian, programMedian,
                    programMedian / bareMedian, ("<= " + QByteArray::number(list.goal).toStdString()).c_str());
    }

    // Memory is compared only for the unordered 32,767-entry case.
    const ListCase &longest = cases[2];
    std::vector<long> bareMemory, programMemory;
    for (const Run &run : longest.bare)
        bareMemory.push_back(run.residentKilobytes);
    for (const Run &run : longest.program)
        programMemory.push_back(run.residentKilobytes);
    // The KiB medians are divided by 1024 and labelled MB.
    const double bareMegabytes = median(bareMemory) / 1024.0, programMegabytes = median(programMemory) / 1024.0;
    std::printf("\nMemory after start (resident, median), %s: bare %.1f MB, Quibbleton %.1f MB, ratio %.2f (goal < 2)\n",
                longest.name, bareMegabytes, programMegabytes, programMegabytes / bareMegabytes);
    std::printf("load average after: %s\n", loadAverage().c_str());
    return 0;
}
