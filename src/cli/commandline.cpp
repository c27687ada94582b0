/*
 * Turns the program's arguments into a CommandLine that says what to do: open the window, save a
 * PDF, print, host a game, or exit with text for the terminal. The argc/argv entry converts each
 * argument with ByteFileName::argumentText and calls the list overload. That overload strips the
 * options Qt's application object reads itself, runs optionMisuse to word mistakes the way GNU
 * tools do, and only then lets QCommandLineParser parse. It then checks which options go together
 * for each action. Usage mistakes become an exit with status 2 and a message on standard error;
 * writeCommandAnswer prints an exit's text and returns its status.
 */
#include "cli/commandline.h"
#include "programinfo.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Options Qt's application object reads itself, with one or two dashes.
const QStringList QtOptionsWithValue = {
    u"platform"_s, u"platformpluginpath"_s, u"platformtheme"_s, u"plugin"_s, u"qwindowgeometry"_s,
    u"qwindowtitle"_s, u"qwindowicon"_s, u"style"_s, u"stylesheet"_s, u"session"_s, u"display"_s,
    u"name"_s, u"title"_s, u"geometry"_s,
};
const QStringList QtFlags = {u"reverse"_s, u"widgetcount"_s, u"nograb"_s, u"dograb"_s, u"sync"_s};

// Gives the option name without its one or two dashes and without anything from the first '='. For
// example, "--platform=xcb" gives "platform" and "-style" gives "style". Anything that is not an
// option, and also "-" and "--", gives an empty name, which matches neither Qt list.
QString qtOptionName(const QString &argument)
{
    if (!argument.startsWith(u'-') || argument == u"-"_s || argument == u"--"_s)
        return {};
    QString name = argument.mid(argument.startsWith(u"--"_s) ? 2 : 1);
    return name.section(u'=', 0, 0);
}

// The arguments without Qt's own options, which stay for the application object.
QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Everything from "--" on is passed through unchanged, "--" included, so the parser still
        // sees where options end.
        if (argument == u"--"_s) {
            result += arguments.mid(i);
            break;
        }
        // Argument 0 is the program's path and is never read as an option, even if it starts with
        // a dash.
        const QString name = i == 0 ? QString() : qtOptionName(argument);
        if (QtFlags.contains(name))
            continue;
        if (QtOptionsWithValue.contains(name)) {
            // A value given as the next argument goes with its option. So "-style Fusion" drops
            // two arguments and "-style=Fusion" drops one. If the option comes last, the loop
            // simply ends.
            if (!argument.contains(u'='))
                ++i; // its value
            continue;
        }
        result.append(argument);
    }
    return result;
}

// The first option used wrongly, worded as GNU getopt words it, with the
// option as it was typed; empty when every option is known and has its value.
QString optionMisuse(const QStringList &arguments, const QList<QCommandLineOption> &options)
{
    // The pointer points into `options`, which outlives every use inside this function; null means
    // no option has that name.
    const auto find = [&](const QString &name) -> const QCommandLineOption * {
        for (const QCommandLineOption &option : options) {
            if (option.names().contains(name))
                return &option;
        }
        return nullptr;
    };
    // Starts at 1 to skip the program name, and stops at "--" because later arguments are
    // positional even when they start with a dash.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--"_s)
            break;
        if (!argument.startsWith(u'-') || argument == u"-"_s)
            continue;
        const bool isLong = argument.startsWith(u"--"_s);
        // `typed` keeps its dashes and drops any "=value", so messages show the option as the user
        // wrote it, e.g. "--cop" from "--cop=3".
        const QString typed = argument.section(u'=', 0, 0);
        const QString name = typed.mid(isLong ? 2 : 1);
        const QCommandLineOption *option = find(name);
        // One dash is for the one-letter names only.
        if (!option || (!isLong && name.size() > 1)) {
            // A long name typed with one dash, such as "-pdf", is known by name, so the message
            // suggests "--pdf".
            if (!isLong && option)
                return CommandLine::tr("unrecognized option '%1' (did you mean '-%1'?)").arg(typed);
            return CommandLine::tr("unrecognized option '%1'").arg(typed);
        }
        // An option takes a value exactly when it was given a value name. So help, version, print
        // and host take none, and "--print=x" is refused.
        const bool takesValue = !option->valueName().isEmpty();
        const bool hasValue = argument.contains(u'=');
        if (!takesValue && hasValue)
            return CommandLine::tr("option '%1' doesn't allow an argument").arg(typed);
        if (takesValue && !hasValue) {
            if (i + 1 >= arguments.size())
                return CommandLine::tr("option '%1' requires an argument").arg(typed);
            // The next argument is used as the value even if it starts with a dash, so "--header
            // -x" sets the header to "-x" and "-x" is not checked as an option.
            ++i; // its value, whatever it looks like
        }
    }
    return {};
}

// Builds an Exit command carrying the status and the text for standard output and standard error;
// the other fields keep their defaults.
CommandLine exitWith(int status, const QString &output, const QString &error = {})
{
    CommandLine command;
    command.action = CommandLine::Action::Exit;
    command.exitStatus = status;
    command.standardOutput = output;
    command.standardError = error;
    return command;
}

} // namespace

QString commandLineHelp(const QString &program)
{
    // %1 is the program name, filled in both in the usage line and in the example.
    return CommandLine::tr(
               "Usage: %1 [OPTION]... [LIST-FILE]\n"
               "Prints buzzword bingo cards from a list of office jargon, one phrase a line.\n"
               "\n"
               "Without --pdf, --print or --host the window opens; with a LIST-FILE it opens\n"
               "with that file as the location of the list.\n"
               "\n"
               "  --pdf FILE      save the sheets in the PDF file FILE, one sheet a page,\n"
               "                  without a window (no display needed); FILE - writes them\n"
               "                  to standard output. Only a PDF file is replaced.\n"
               "  --print         print the sheets on the default printer, one job a sheet,\n"
               "                  without a window\n"
               "  --copies N      how many sheets, 1 to 1000 (default 1); every card of every\n"
               "                  sheet is filled afresh\n"
               "  --header TEXT   the line above the cards (default \"Quibbleton\")\n"
               "  --footer TEXT   the line below the cards (default none)\n"
               "  --list FILE     the list of phrases (default: the list the window uses)\n"
               "  --paper NAME    A4, Letter, Legal or A3 (default: the default printer's\n"
               "                  paper, else Letter in US locales and A4 elsewhere)\n"
               "  --host          host a game that a meeting plays from their phones'\n"
               "                  browsers, without a window: shows the address to open\n"
               "                  and its QR code, and who joins and who has BINGO, until\n"
               "                  Ctrl+C ends the game\n"
               "  --bind ADDRESS  the address a game is served on, by --host or by the\n"
               "                  window's Play together (default: this computer's address\n"
               "                  on the network of its default route)\n"
               "  --port N        the port --host serves on (default: a free one)\n"
               "  -h, --help      show this help and exit\n"
               "  -v, --version   show the version and exit\n"
               "\n"
               "A card needs at least 24 different phrases in the list.\n"
               "\n"
               "Example: three sheets for Monday's meeting, as a PDF file\n"
               "  %1 --list ~/standup.txt --copies 3 --header \"Monday stand-up\" --pdf cards.pdf\n"
               "\n"
               "Exit status: 0 when done; 1 when the list or the file cannot be used or a\n"
               "sheet fails; 2 for an unknown option or a bad value.\n")
        .arg(program);
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    // Messages name the program by the file name of argument 0, or "quibbleton" when there are no
    // arguments at all.
    const QString program = arguments.isEmpty() ? u"quibbleton"_s : QFileInfo(arguments.first()).fileName();
    // As GNU tools word them: the reason on one line, the way to the help on the next.
    const auto usageError = [&](const QString &reason) {
        const QString text = CommandLine::tr("%1: %2\nTry '%1 --help' for more information.\n").arg(program, reason);
        // Usage errors always exit with status 2 and write only to standard error.
        return exitWith(2, {}, ByteFileName::readable(text));
    };

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption help({u"h"_s, u"help"_s}, {});
    const QCommandLineOption version({u"v"_s, u"version"_s}, {});
    const QCommandLineOption pdf(u"pdf"_s, {}, u"FILE"_s);
    const QCommandLineOption print(u"print"_s, {});
    const QCommandLineOption copies(u"copies"_s, {}, u"N"_s);
    // Because of this default, value(header) returns "Quibbleton" when --header is absent, while
    // an absent --footer gives an empty text.
    const QCommandLineOption header(u"header"_s, {}, u"TEXT"_s, u"Quibbleton"_s);
    const QCommandLineOption footer(u"footer"_s, {}, u"TEXT"_s);
    const QCommandLineOption list(u"list"_s, {}, u"FILE"_s);
    const QCommandLineOption paper(u"paper"_s, {}, u"NAME"_s);
    const QCommandLineOption host(u"host"_s, {});
    const QCommandLineOption bind(u"bind"_s, {}, u"ADDRESS"_s);
    const QCommandLineOption port(u"port"_s, {}, u"N"_s);
    const auto readBindAddress = [&](CommandLine &command) {
        // The bind address is null when the text is not an IP address, for example a host name;
        // the caller reports it with the text as typed.
        command.bindAddress = QHostAddress(parser.value(bind));
        return !command.bindAddress.isNull();
    };
    const QList<QCommandLineOption> options{help, version, pdf, print, copies, header, footer, list, paper, host, bind, port};
    parser.addOptions(options);
    const QStringList ours = withoutQtOptions(arguments);
    // The misuse check runs before the parser, so its GNU wording wins; only what it lets through
    // can reach the parser's own error text.
    if (const QString misuse = optionMisuse(ours, options); !misuse.isEmpty())
        return usageError(misuse);
    if (!parser.parse(ours)) {
        QString reason = parser.errorText();
        // Trailing full stops are removed from the parser's text so that it fits the "program:
        // reason" line.
        while (reason.endsWith(u'.'))
            reason.chop(1);
        return usageError(reason);
    }

    // Help is checked before version, and both come before any check of which options go together.
    // So "--help --pdf" shows the help and exits with 0.
    if (parser.isSet(help))
        return exitWith(0, ByteFileName::readable(commandLineHelp(program)));
    if (parser.isSet(version))
        return exitWith(0, u"Quibbleton %1\n"_s.arg(QStringLiteral(QUIBBLETON_VERSION)));

    const QStringList files = parser.positionalArguments();
    const bool makesSheets = parser.isSet(pdf) || parser.isSet(print);
    // Three branches follow: hosting, then the window (neither --pdf nor --print), then making
    // sheets.
    if (!parser.isSet(host)) {
        // --port is only for --host. --bind is allowed with the window, whose Play together also
        // serves a game, but not with sheets.
        if (parser.isSet(port))
            return usageError(CommandLine::tr("option '--%1' goes with --host").arg(port.names().first()));
        if (parser.isSet(bind) && makesSheets)
            return usageError(CommandLine::tr("--bind goes with neither --pdf nor --print"));
    } else {
        if (makesSheets)
            return usageError(CommandLine::tr("--host goes with neither --pdf nor --print"));
        // When hosting, the sheet options are refused but --list is not, and a list file must be
        // named with --list rather than given as a positional argument.
        for (const QCommandLineOption &sheetOption : {copies, header, footer, paper}) {
            if (parser.isSet(sheetOption))
                return usageError(CommandLine::tr("option '--%1' goes with --pdf or --print").arg(sheetOption.names().first()));
        }
        if (!files.isEmpty())
            return usageError(CommandLine::tr("name the list with --list when hosting a game, not '%1'").arg(files.first()));
        CommandLine command;
        command.action = CommandLine::Action::Host;
        if (parser.isSet(list)) {
            command.listFile = ByteFileName::fromArgument(parser.value(list));
            if (command.listFile.isEmpty())
                return usageError(CommandLine::tr("--list needs a file name"));
        }
        if (parser.isSet(bind) && !readBindAddress(command))
            return usageError(CommandLine::tr("--bind takes an IP address of this computer, not '%1'").arg(parser.value(bind)));
        if (parser.isSet(port)) {
            bool number = false;
            const int value = parser.value(port).toInt(&number);
            // toInt fails on text such as "80x" or an empty value, and values outside 1 to 65535
            // are refused, so the cast to quint16 cannot wrap.
            if (!number || value < 1 || value > 65535)
                return usageError(CommandLine::tr("--port takes a whole number from 1 to 65535, not '%1'").arg(parser.value(port)));
            command.port = quint16(value);
        }
        return command;
    }
    if (!makesSheets) {
        // The window takes its list only as a positional file, so --list is refused here along
        // with the sheet options.
        for (const QCommandLineOption &sheetOption : {copies, header, footer, list, paper}) {
            if (parser.isSet(sheetOption))
                return usageError(CommandLine::tr("option '--%1' goes with --pdf or --print").arg(sheetOption.names().first()));
        }
        if (files.size() > 1)
            return usageError(CommandLine::tr("one list file at a time, not %n", nullptr, int(files.size())));
        CommandLine command;
        if (!files.isEmpty()) {
            // The window keeps, watches and saves its list by a text name.
            if (const ByteFileName file = ByteFileName::fromArgument(files.first()); !file.isText()) {
                const QString refusal = CommandLine::tr("%1: cannot use the file name '%2': it is not valid text in this system's encoding; rename the file\n")
                                            .arg(program, file.shown());
                return exitWith(1, {}, ByteFileName::readable(refusal));
            }
            // The stored name is absolute and cleaned against the current directory. For example,
            // "lists/../a.txt" run in /home/u gives "/home/u/a.txt".
            command.windowListFile = QDir::cleanPath(QDir::current().absoluteFilePath(files.first()));
        }
        if (parser.isSet(bind) && !readBindAddress(command))
            return usageError(CommandLine::tr("--bind takes an IP address of this computer, not '%1'").arg(parser.value(bind)));
        return command;
    }

    // Making sheets needs exactly one of --pdf or --print; a positional list file is refused
    // because sheets take their list from --list.
    if (parser.isSet(pdf) && parser.isSet(print))
        return usageError(CommandLine::tr("--pdf and --print cannot go together"));
    if (!files.isEmpty())
        return usageError(CommandLine::tr("name the list with --list when making sheets, not '%1'").arg(files.first()));

    CommandLine command;
    if (parser.isSet(pdf)) {
        command.action = CommandLine::Action::SavePdf;
        command.pdfFile = ByteFileName::fromArgument(parser.value(pdf));
        if (command.pdfFile.isEmpty())
            return usageError(CommandLine::tr("--pdf needs a file name"));
    } else {
        command.action = CommandLine::Action::Print;
    }
    if (parser.isSet(copies)) {
        bool number = false;
        command.copies = parser.value(copies).toInt(&number);
        // Text that is not a whole number, such as "3x", or a count outside 1 to
        // MostCommandLineCopies, is refused with the text as typed.
        if (!number || command.copies < 1 || command.copies > MostCommandLineCopies)
            return usageError(CommandLine::tr("--copies takes a whole number from 1 to %1, not '%2'").arg(MostCommandLineCopies)
                                  .arg(parser.value(copies)));
    }
    // Bytes that are not text are no use on the page: each shows as the replacement character.
    command.header = ByteFileName::fromArgument(parser.value(header)).text();
    // The footer's bytes are turned into text in the same way as the header's.
    command.footer = ByteFileName::fromArgument(parser.value(footer)).text();
    if (parser.isSet(list)) {
        command.listFile = ByteFileName::fromArgument(parser.value(list));
        if (command.listFile.isEmpty())
            return usageError(CommandLine::tr("--list needs a file name"));
    }
    if (parser.isSet(paper)) {
        const QString name = parser.value(paper);
        // Matches the name against Qt's key for each of the four sizes, ignoring case, so "letter"
        // matches Letter. Only a match sets command.paper, and the validity check after the loop
        // refuses any other name.
        const QList<QPageSize::PageSizeId> papers{QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A3};
        for (QPageSize::PageSizeId id : papers) {
            if (name.compare(QPageSize::key(id), Qt::CaseInsensitive) == 0)
                command.paper = QPageSize(id);
        }
        if (!command.paper.isValid())
            return usageError(CommandLine::tr("--paper takes A4, Letter, Legal or A3, not '%1'").arg(name));
    }
    return command;
}

CommandLine parseCommandLine(int argc, const char *const *argv)
{
    QStringList arguments;
    // Each argument's bytes go through ByteFileName::argumentText before any parsing, and the list
    // parser works only on that text.
    for (int i = 0; i < argc; ++i)
        arguments.append(ByteFileName::argumentText(QByteArray(argv[i])));
    CommandLine command = parseCommandLine(arguments);
    // Only the window needs a display. Whether one is in reach is judged from the platform Qt
    // would pick and from whether DISPLAY or WAYLAND_DISPLAY is set and not empty; if not, the
    // result becomes an exit with status 1.
    if (command.action == CommandLine::Action::OpenWindow
        && !windowSystemWithin(chosenPlatforms(arguments), !qEnvironmentVariableIsEmpty("DISPLAY"),
                               !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))) {
        command.action = CommandLine::Action::Exit;
        command.exitStatus = 1;
        command.standardError =
            u"%1: %2\n"_s.arg(arguments.isEmpty() ? u"quibbleton"_s : QFileInfo(arguments.first()).fileName(),
                              CommandLine::tr("the window needs a display (X11 or Wayland); "
                                              "--pdf FILE and --print make sheets without one"));
    }
    return command;
}

bool windowSystemWithin(const QString &platforms, bool x11Display, bool waylandDisplay)
{
    // Qt's default is X11, or Wayland in a Wayland session.
    if (platforms.isEmpty())
        return x11Display || waylandDisplay;
    // Qt tries each in turn; a platform's own options follow a colon.
    const QStringList tried = platforms.split(u';', Qt::SkipEmptyParts);
    // True when any platform in the list could start. For example, "wayland;xcb" with only DISPLAY
    // set is true because of xcb, and "xcb:someoption" is judged by the name "xcb".
    return std::any_of(tried.cbegin(), tried.cend(), [&](const QString &platform) {
        const QString name = platform.section(u':', 0, 0);
        if (name == u"xcb"_s)
            return x11Display;
        if (name.startsWith(u"wayland"_s))
            return waylandDisplay;
        return true; // offscreen, vnc, eglfs, ...: no display variable to go by
    });
}

QString chosenPlatforms(const QStringList &arguments)
{
    // The first -platform or --platform wins, and its value is the next argument (empty if none
    // follows). Without either option, the QT_QPA_PLATFORM environment variable decides.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--"_s)
            break;
        if (argument == u"-platform"_s || argument == u"--platform"_s)
            return arguments.value(i + 1);
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

int writeCommandAnswer(const CommandLine &command)
{
    // Standard error is written first and its result is not checked; only the write to standard
    // output decides the status.
    std::fputs(command.standardError.toLocal8Bit().constData(), stderr);
    const QByteArray output = command.standardOutput.toLocal8Bit();
    // errno is cleared first, so a failure that sets no errno gets the plain "write error" message
    // rather than a stale reason. An empty output writes 0 of 0 bytes and counts as written.
    errno = 0;
    const bool written = std::fwrite(output.constData(), 1, output.size(), stdout) == size_t(output.size())
        && std::fflush(stdout) == 0;
    if (!written) {
        // A help or version lost on a full disk or a closed pipe is not a success.
        const int reason = errno;
        const QString failure = reason ? CommandLine::tr("write error: %1").arg(QString::fromLocal8Bit(std::strerror(reason)))
                                       : CommandLine::tr("write error");
        std::fputs(qPrintable(u"quibbleton: "_s + failure + u'\n'), stderr);
        return 1;
    }
    // When the output was written, the status is the command's own, 0 for help and version and 2
    // or 1 for the refusals.
    return command.exitStatus;
}
