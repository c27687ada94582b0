#include "cli/sheetsrun.h"

#include "cards/headcount.h"
#include "cards/pdfdestination.h"
#include "cards/pdfsheets.h"
#include "cli/commandline.h"
#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"
#include "list/filefailure.h"
#include "list/listlocation.h"
#include "run/sheetrun.h"
#include "surface/sheetpaper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void say(const QString &text);

int fail(const QString &reason)
{
    say(reason);
    return 1;
}

// Standard output as the PDF file ("--pdf -"), written whole.
bool writeToStandardOutput(const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(STDOUT_FILENO, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

void say(const QString &text)
{
    QString line = u"%1: %2"_s.arg(QCoreApplication::applicationFilePath().section(u'/', -1), text);
    line.replace(u'\n', u' ');
    std::fputs(qPrintable(line + u'\n'), stderr);
}

// "sheet 12 of 1000" on the terminal while a long run goes on: one line,
// written over, gone at the end. Nothing when standard error is not a terminal.
class TerminalProgress
{
public:
    TerminalProgress() : m_terminal(isatty(fileno(stderr)) == 1) { m_clock.start(); }

    void show(int sheet, int sheets)
    {
        if (!m_terminal || m_clock.elapsed() < ShowAfterMs)
            return;
        std::fprintf(stderr, "\rsheet %d of %d", sheet, sheets);
        std::fflush(stderr);
        m_shown = true;
    }
    // Clears the line before anything else is written on it.
    void clear()
    {
        if (!m_shown)
            return;
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        m_shown = false;
    }

private:
    static constexpr qint64 ShowAfterMs = 1000;
    bool m_terminal;
    bool m_shown = false;
    QElapsedTimer m_clock;
};

// Every sheet is accounted for: printed, waiting in a paused queue (said
// once), or a line saying why not. Exit status 1 when any sheet failed.
int printSheets(const CommandLine &command, const SheetContent &content)
{
    const QString job = QCoreApplication::translate("frmMain", "Quibbleton sheet %1 of %2");
    SheetRun run({command.copies, [job](int sheet, int of) { return job.arg(sheet).arg(of); }, command.paper},
                 content);
    TerminalProgress progress;
    bool anyFailed = false;
    bool pausedSaid = false;
    QObject::connect(&run, &SheetRun::sheetStarted, &run, [&](int sheet, int of) { progress.show(sheet, of); });
    QObject::connect(&run, &SheetRun::sheetEnded, &run, [&](const SheetOutcome &outcome) {
        switch (outcome.kind) {
        case SheetOutcome::Kind::Sent:
        case SheetOutcome::Kind::Cancelled:
            break;
        case SheetOutcome::Kind::Waiting:
            if (!pausedSaid) {
                pausedSaid = true;
                progress.clear();
                QString text = u"the printer %1 is paused; the sheets wait in its queue until it is resumed"_s.arg(
                    outcome.printer);
                if (!outcome.queueMessage.isEmpty())
                    text += u" (%1)"_s.arg(outcome.queueMessage);
                say(text);
            }
            break;
        case SheetOutcome::Kind::Failed:
            anyFailed = true;
            progress.clear();
            say(u"sheet %1 of %2 was not printed: %3"_s.arg(outcome.sheet).arg(outcome.sheets).arg(outcome.reason));
            break;
        }
    });
    QObject::connect(&run, &SheetRun::finished, qApp, [&] {
        progress.clear();
        QCoreApplication::exit(anyFailed ? 1 : 0);
    });
    run.start();
    return QCoreApplication::exec();
}

} // namespace

int runSheetsCommand(const CommandLine &command, int &argc, char **argv)
{
    // No window is wanted: nothing may need a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return makeSheets(command);
}

int makeSheets(const CommandLine &command)
{
    // The list named with --list, or else the one the window uses. A name
    // given here is taken from the working folder, as any command's file
    // argument is; a remembered location must be a full path, as the window
    // requires too.
    TypedPath location = command.listFile.isEmpty() ? ListLocation::current() : ListLocation::resolve(command.listFile);
    if (location.kind == TypedPath::Empty)
        return fail(u"no list file is set; name one with --list FILE"_s);
    if (location.kind == TypedPath::Relative) {
        if (command.listFile.isEmpty())
            return fail(ListLocation::relativeRefusal(location.path));
        location.path = QDir::current().absoluteFilePath(location.path);
    }
    const QString listPath = location.path;
    const QString shownList = QDir::toNativeSeparators(command.listFile.isEmpty() ? listPath : command.listFile);

    // Before anything is read or drawn: never write over what is not a PDF.
    const bool toStandardOutput = command.action == CommandLine::Action::SavePdf && command.pdfFile == u"-"_s;
    if (toStandardOutput && ::isatty(STDOUT_FILENO))
        return fail(u"standard output is a terminal; send it to a file or a program, or name a file with --pdf FILE"_s);
    if (command.action == CommandLine::Action::SavePdf && !toStandardOutput) {
        if (const PdfDestinationProblem problem = checkPdfDestination(command.pdfFile, listPath))
            return fail(problem.sentence());
    }

    const BuzzwordFileRead read = readBuzzwordFile(listPath);
    switch (read.status) {
    case BuzzwordFileRead::Read: break;
    case BuzzwordFileRead::Missing: return fail(u"%1: no such list file"_s.arg(shownList));
    case BuzzwordFileRead::CannotOpen:
    case BuzzwordFileRead::NotAList:
    case BuzzwordFileRead::FailedPartWay: return fail(u"%1: the list cannot be read: %2"_s.arg(shownList, read.error));
    }
    BuzzwordList list;
    list.ReplaceAll(read.entries);
    if (const int phrases = UsableBuzzwordCount(list); phrases < MinimumBuzzwords)
        return fail(u"%1: %2 different phrases; a card needs %3"_s.arg(shownList).arg(phrases).arg(MinimumBuzzwords));

    const SheetContent content{command.header, command.footer, list, cardRandom()};
    if (command.action == CommandLine::Action::Print)
        return printSheets(command, content);
    const QPageSize paper = command.paper.isValid() ? command.paper : paperForSheets();
    TerminalProgress progress;
    const auto sheetDone = [&](int sheet) { progress.show(sheet, command.copies); };
    if (toStandardOutput) {
        QByteArray document;
        const QString failure = PdfSheetsDocument(document, command.copies, content, pageForSheets(paper), sheetDone);
        progress.clear();
        if (!failure.isEmpty())
            return fail(u"the PDF document was not made: %1"_s.arg(failure));
        if (!writeToStandardOutput(document))
            return fail(u"the PDF document could not be written to standard output: %1"_s.arg(fileFailureReason(errno)));
        return 0;
    }
    const QString failure =
        SavePdfSheets(command.pdfFile, command.copies, content, pageForSheets(paper), listPath, sheetDone);
    progress.clear();
    if (!failure.isEmpty())
        return fail(failure);
    return 0;
}
