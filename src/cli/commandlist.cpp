#include "cli/commandlist.h"
#include "cli/commandline.h"

#include "cards/headcount.h"
#include "files/bytefilename.h"
#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"
#include "list/listfilecheck.h"
#include "list/listlocation.h"
#include "session/fileproblemtext.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int failed(const QString &reason)
{
    sayOnStandardError(reason);
    return 1;
}

} // namespace

void sayOnStandardError(const QString &text)
{
    QString line = u"%1: %2"_s.arg(QCoreApplication::applicationFilePath().section(u'/', -1), text);
    line.replace(u'\n', u' ');
    std::fputs(qPrintable(line + u'\n'), stderr);
}

std::variant<CommandList, int> readCommandList(
    const CommandLine &command, const std::function<int(const QString &path, const QString &shown)> &beforeReading)
{
    // The list named with --list, or else the one the window uses. A name
    // given here is taken from the working folder, as any command's file
    // argument is; a remembered location must be a full path, as the window
    // requires too. A name Qt's text names cannot carry is opened by its bytes and read
    // through the descriptor, with the same checks as any list file; what
    // is said about it names it as given, its odd bytes escaped.
    OpenedPath listByBytes;
    TypedPath location;
    if (!command.listFile.isEmpty() && !command.listFile.isText()) {
        listByBytes = OpenedPath(command.listFile.bytes());
        const QString shown = command.listFile.shown();
        if (!listByBytes.isOpen() && listByBytes.error() == ENOENT)
            return failed(CommandLine::tr("%1: no such list file").arg(shown));
        if (!listByBytes.isOpen()) {
            const auto problem = ListFileProblem::of(ListFileProblem::Kind::SystemError, shown, listByBytes.error());
            return failed(CommandLine::tr("%1: the list cannot be read: %2").arg(shown, listProblemText(problem)));
        }
        location = {TypedPath::Full, listByBytes.path()};
    } else {
        location = command.listFile.isEmpty() ? ListLocation::current() : ListLocation::resolve(command.listFile.text());
    }
    if (location.kind == TypedPath::Empty)
        return failed(CommandLine::tr("no list file is set; name one with --list FILE"));
    if (location.kind == TypedPath::Relative) {
        // The window's sentence points at its chooser; here the option is the way out.
        if (command.listFile.isEmpty())
            return failed(CommandLine::tr("the list location \u201c%1\u201d that the window keeps is not a full path; "
                                        "name a list file with --list FILE")
                            .arg(location.path));
        location.path = QDir::current().absoluteFilePath(location.path);
    }
    const QString listPath = location.path;
    const QString shownList = listByBytes.isOpen() ? command.listFile.shown()
                                                   : QDir::toNativeSeparators(command.listFile.isEmpty() ? listPath : command.listFile.text());
    // A message about the list names it as given, not by its descriptor's path.
    const auto named = [&](ListFileProblem problem) {
        if (listByBytes.isOpen() && problem.path == listPath)
            problem.path = shownList;
        return listProblemText(problem);
    };

    if (beforeReading) {
        if (const int status = beforeReading(listPath, shownList))
            return status;
    }

    const BuzzwordFileRead read = readBuzzwordFile(listPath);
    switch (read.status) {
    case BuzzwordFileRead::Read: break;
    case BuzzwordFileRead::Missing: return failed(CommandLine::tr("%1: no such list file").arg(shownList));
    case BuzzwordFileRead::CannotOpen:
    case BuzzwordFileRead::NotAList:
    case BuzzwordFileRead::FailedPartWay: return failed(CommandLine::tr("%1: the list cannot be read: %2").arg(shownList, named(read.problem)));
    }
    BuzzwordList list;
    list.ReplaceAll(read.entries);
    if (const int phrases = UsableBuzzwordCount(list.entries()); phrases < MinimumBuzzwords)
        return failed(CommandLine::tr("%1: %n different phrases; a card needs %2", nullptr, phrases).arg(shownList).arg(MinimumBuzzwords));

    return CommandList{list.entries(), listPath, shownList, std::move(listByBytes)};
}
