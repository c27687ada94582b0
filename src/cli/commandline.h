#pragma once
// The program's command line, read before any application object exists, so
// that nothing needs a display until a window or a page does. Without an
// option it opens the window (with a list file when one is named); --pdf and
// --print make sheets without a window; --host serves a game without one;
// --help and --version only answer.

#include "files/bytefilename.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QPageSize>
#include <QString>
#include <QStringList>

struct CommandLine
{
    enum class Action { OpenWindow, SavePdf, Print, Host, Exit };
    Action action = Action::OpenWindow;

    // Exit: what to write on standard output and standard error, and the status.
    QString standardOutput;
    QString standardError;
    int exitStatus = 0;

    // SavePdf and Print. The file names as given, bytes: a name that is not
    // valid UTF-8 is used as it is (see bytefilename.h).
    ByteFileName pdfFile;
    int copies = 1;
    QString header;
    QString footer;
    ByteFileName listFile; // empty: the location the window would use
    QPageSize paper;  // invalid: the default printer's paper, else the locale's

    // Host: where the game is served; a null address is this computer's
    // address on the network of its default route, port 0 a free one.
    // The list is listFile, as for sheets.
    QHostAddress bindAddress;
    quint16 port = 0;

    // OpenWindow: the list file named on the command line, made absolute; empty for none.
    QString windowListFile;

    // The command line's own wording (help, refusals, the sheets' messages) is translated under its name.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

inline constexpr int MostCommandLineCopies = 1000;

// `arguments` as the program got them, the program's name first. Qt's own
// options (-platform, -style, -session, ...) are left for Qt.
CommandLine parseCommandLine(const QStringList &arguments);
// The same from the program's own arguments, which are bytes: the files of
// --list and --pdf keep them whatever they are. The window names its list by
// text, so a file for it that is not valid UTF-8 is refused, never changed.
CommandLine parseCommandLine(int argc, const char *const *argv);

// Whether the window has a window system to open on. `platforms` is Qt's
// platform as chosen (-platform, else QT_QPA_PLATFORM: "xcb",
// "wayland;xcb", "offscreen", ...), empty for Qt's default; the
// displays are those DISPLAY and WAYLAND_DISPLAY name. Without one Qt would
// abort at the start with an advice to reinstall.
bool windowSystemWithin(const QString &platforms, bool x11Display, bool waylandDisplay);
// Qt's platform as chosen for this run: `arguments`' -platform, else QT_QPA_PLATFORM.
QString chosenPlatforms(const QStringList &arguments);

// Writes the answer of an Exit command (help, version, a refusal) and gives
// the exit status; an answer that cannot be written fails, with the reason.
int writeCommandAnswer(const CommandLine &command);

// The text of --help; `program` is the name the program was started by.
QString commandLineHelp(const QString &program);
