#include "cli/commandline.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Options Qt's application object reads itself, with one or two dashes.
const QStringList QtOptionsWithValue = {
    u"platform"_s, u"platformpluginpath"_s, u"platformtheme"_s, u"plugin"_s, u"qwindowgeometry"_s,
    u"qwindowtitle"_s, u"qwindowicon"_s, u"style"_s, u"stylesheet"_s, u"session"_s, u"display"_s,
    u"name"_s, u"title"_s, u"geometry"_s,
};
const QStringList QtFlags = {u"reverse"_s, u"widgetcount"_s, u"nograb"_s, u"dograb"_s, u"sync"_s};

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
        if (argument == u"--"_s) {
            result += arguments.mid(i);
            break;
        }
        const QString name = i == 0 ? QString() : qtOptionName(argument);
        if (QtFlags.contains(name))
            continue;
        if (QtOptionsWithValue.contains(name)) {
            if (!argument.contains(u'='))
                ++i; // its value
            continue;
        }
        result.append(argument);
    }
    return result;
}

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
    return uR"(Usage: %1 [OPTION]... [LIST-FILE]
Prints buzzword bingo cards from a list of office jargon, one phrase a line.

Without --pdf or --print the window opens; with a LIST-FILE it opens with
that file as the location of the list.

  --pdf FILE      save the sheets in the PDF file FILE, one sheet a page,
                  without a window (no display needed); FILE - writes them
                  to standard output. Only a PDF file is replaced.
  --print         print the sheets on the default printer, one job a sheet,
                  without a window
  --copies N      how many sheets, 1 to 1000 (default 1); every card of every
                  sheet is filled afresh
  --header TEXT   the line above the cards (default "Quibbleton")
  --footer TEXT   the line below the cards (default none)
  --list FILE     the list of phrases (default: the list the window uses)
  --paper NAME    A4, Letter, Legal or A3 (default: the default printer's
                  paper, else Letter in US locales and A4 elsewhere)
  -h, --help      show this help and exit
  -v, --version   show the version and exit

A card needs at least 24 different phrases in the list.

Example: three sheets for Monday's meeting, as a PDF file
  %1 --list ~/standup.txt --copies 3 --header "Monday stand-up" --pdf cards.pdf

Exit status: 0 when done; 1 when the list or the file cannot be used or a
sheet fails; 2 for an unknown option or a bad value.
)"_s.arg(program);
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    const QString program = arguments.isEmpty() ? u"quibbleton"_s : QFileInfo(arguments.first()).fileName();
    const auto usageError = [&](const QString &reason) {
        return exitWith(2, {}, u"%1: %2 (see %1 --help)\n"_s.arg(program, reason));
    };

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption help({u"h"_s, u"help"_s}, {});
    const QCommandLineOption version({u"v"_s, u"version"_s}, {});
    const QCommandLineOption pdf(u"pdf"_s, {}, u"FILE"_s);
    const QCommandLineOption print(u"print"_s, {});
    const QCommandLineOption copies(u"copies"_s, {}, u"N"_s);
    const QCommandLineOption header(u"header"_s, {}, u"TEXT"_s, u"Quibbleton"_s);
    const QCommandLineOption footer(u"footer"_s, {}, u"TEXT"_s);
    const QCommandLineOption list(u"list"_s, {}, u"FILE"_s);
    const QCommandLineOption paper(u"paper"_s, {}, u"NAME"_s);
    parser.addOptions({help, version, pdf, print, copies, header, footer, list, paper});
    if (!parser.parse(withoutQtOptions(arguments)))
        return usageError(parser.errorText());

    if (parser.isSet(help))
        return exitWith(0, commandLineHelp(program));
    if (parser.isSet(version))
        return exitWith(0, u"Quibbleton %1\n"_s.arg(QStringLiteral(QUIBBLETON_VERSION)));

    const QStringList files = parser.positionalArguments();
    const bool makesSheets = parser.isSet(pdf) || parser.isSet(print);
    if (!makesSheets) {
        for (const QCommandLineOption &sheetOption : {copies, header, footer, list, paper}) {
            if (parser.isSet(sheetOption))
                return usageError(u"--%1 goes with --pdf or --print"_s.arg(sheetOption.names().first()));
        }
        if (files.size() > 1)
            return usageError(u"one list file at a time, not %1"_s.arg(files.size()));
        CommandLine command;
        if (!files.isEmpty())
            command.windowListFile = QDir::cleanPath(QDir::current().absoluteFilePath(files.first()));
        return command;
    }

    if (parser.isSet(pdf) && parser.isSet(print))
        return usageError(u"--pdf and --print cannot go together"_s);
    if (!files.isEmpty())
        return usageError(u"name the list with --list when making sheets, not '%1'"_s.arg(files.first()));

    CommandLine command;
    if (parser.isSet(pdf)) {
        command.action = CommandLine::Action::SavePdf;
        command.pdfFile = parser.value(pdf);
        if (command.pdfFile.isEmpty())
            return usageError(u"--pdf needs a file name"_s);
    } else {
        command.action = CommandLine::Action::Print;
    }
    if (parser.isSet(copies)) {
        bool number = false;
        command.copies = parser.value(copies).toInt(&number);
        if (!number || command.copies < 1 || command.copies > MostCommandLineCopies)
            return usageError(u"--copies takes a whole number from 1 to %1, not '%2'"_s.arg(MostCommandLineCopies)
                                  .arg(parser.value(copies)));
    }
    command.header = parser.value(header);
    command.footer = parser.value(footer);
    if (parser.isSet(list)) {
        command.listFile = parser.value(list);
        if (command.listFile.isEmpty())
            return usageError(u"--list needs a file name"_s);
    }
    if (parser.isSet(paper)) {
        const QString name = parser.value(paper);
        const QList<QPageSize::PageSizeId> papers{QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A3};
        for (QPageSize::PageSizeId id : papers) {
            if (name.compare(QPageSize::key(id), Qt::CaseInsensitive) == 0)
                command.paper = QPageSize(id);
        }
        if (!command.paper.isValid())
            return usageError(u"--paper takes A4, Letter, Legal or A3, not '%1'"_s.arg(name));
    }
    return command;
}
