#include "cli/sheetsrun.h"

#include "files/filefailure.h"
#include "output/pdfdestination.h"
#include "cli/commandline.h"
#include "cli/commandlist.h"
#include "list/buzzwordlist.h"
#include "list/textkind.h"
#include "output/pdfsheets.h"
#include "output/sheetpaper.h"
#include "run/sheetrun.h"
#include "session/outputproblemtext.h"
#include "session/sheetsession.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>

#include <cerrno>
#include <sys/stat.h>
#include <cstdio>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

int fail(const QString &reason)
{
    sayOnStandardError(reason);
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
        std::fprintf(stderr, "\r%s", qPrintable(CommandLine::tr("sheet %1 of %2").arg(sheet).arg(sheets)));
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
    SheetRun run(SheetSession::printRequest(command.copies, command.paper), content);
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
                QString text = CommandLine::tr("the printer %1 is paused; the sheets wait in its queue until it is resumed").arg(
                    outcome.printer);
                if (!outcome.queueMessage.isEmpty())
                    text += u" (%1)"_s.arg(outcome.queueMessage);
                sayOnStandardError(text);
            }
            break;
        case SheetOutcome::Kind::Failed:
            anyFailed = true;
            progress.clear();
            sayOnStandardError(CommandLine::tr("sheet %1 of %2 was not printed: %3").arg(outcome.sheet).arg(outcome.sheets).arg(outputProblemText(outcome.problem)));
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

// The sheets as one PDF file, or on standard output with "--pdf -": the
// file is there whole, or a line says why not and any earlier file is as it was.
// A file name Qt's text names cannot carry is written by its bytes here, from
// the document made in memory, with the same checks and the same rename.
int saveSheets(const CommandLine &command, const SheetContent &content, PdfOutput output)
{
    std::optional<PdfFileWrite> byBytes;
    if (!output.path.isEmpty() && !command.pdfFile.isText()) {
        byBytes.emplace(command.pdfFile, output.listInUse);
        // Before a page is drawn, as a run's own file is opened.
        if (const OutputProblem failure = byBytes->open())
            return fail(outputProblemText(failure));
        output.path.clear();
    }
    SheetRun run(SheetSession::pdfRequest(command.copies, output), content);
    TerminalProgress progress;
    QString failure;
    QObject::connect(&run, &SheetRun::sheetStarted, &run, [&](int sheet, int of) { progress.show(sheet, of); });
    QObject::connect(&run, &SheetRun::sheetEnded, &run, [&](const SheetOutcome &outcome) {
        if (outcome.kind == SheetOutcome::Kind::Failed)
            failure = outputProblemText(outcome.problem);
    });
    QObject::connect(&run, &SheetRun::finished, qApp, [&] {
        progress.clear();
        QCoreApplication::exit(failure.isEmpty() ? 0 : 1);
    });
    run.start();
    if (QCoreApplication::exec() != 0) {
        if (output.path.isEmpty())
            return fail(CommandLine::tr("the PDF document was not made: %1").arg(failure));
        return fail(failure);
    }
    if (byBytes) {
        if (const OutputProblem failure = byBytes->put(run.takeDocument()))
            return fail(outputProblemText(failure));
        return 0;
    }
    if (output.path.isEmpty() && !writeToStandardOutput(run.takeDocument()))
        return fail(CommandLine::tr("the PDF document could not be written to standard output: %1").arg(fileFailureReason(errno)));
    return 0;
}

} // namespace

int runSheetsCommand(const CommandLine &command, int &argc, char **argv, const std::function<void()> &applicationMade)
{
    // No window is wanted: nothing may need a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Ready to tell the list's text from data while the application starts.
    prepareTextKinds();
    QGuiApplication app(argc, argv);
    applicationMade();
    // The run has joined its step thread, or left one stuck in the print
    // service to end alone: nothing is waited for here.
    return makeSheets(command);
}

int makeSheets(const CommandLine &command)
{
    const bool toStandardOutput = command.action == CommandLine::Action::SavePdf && command.pdfFile.bytes() == "-";
    // Before anything is read or drawn: never write over what is not a PDF.
    const auto checkDestination = [&](const QString &listPath, const QString &shownList) {
        if (toStandardOutput && ::isatty(STDOUT_FILENO))
            return fail(CommandLine::tr("standard output is a terminal; send it to a file or a program, or name a file with --pdf FILE"));
        // "--pdf - >> list.txt" would add the sheets to the list itself.
        if (toStandardOutput) {
            struct stat output {}, list {};
            if (::fstat(STDOUT_FILENO, &output) == 0 && ::stat(QFile::encodeName(listPath).constData(), &list) == 0
                && output.st_dev == list.st_dev && output.st_ino == list.st_ino)
                return fail(CommandLine::tr("standard output is the list file %1; send the sheets elsewhere").arg(shownList));
        }
        if (command.action == CommandLine::Action::SavePdf && !toStandardOutput) {
            if (const OutputProblem problem = checkPdfDestination(command.pdfFile, listPath))
                return fail(outputProblemText(problem));
        }
        return 0;
    };
    const std::variant<CommandList, int> read = readCommandList(command, checkDestination);
    if (const int *status = std::get_if<int>(&read))
        return *status;
    // Held to the end: a list named by bytes stays reachable by its path.
    const CommandList &named = std::get<CommandList>(read);
    BuzzwordList list;
    list.ReplaceAll(named.entries);

    const SheetContent content{command.header, command.footer, list.entries(), cardRandom()};
    if (command.action == CommandLine::Action::Print)
        return printSheets(command, content);
    const QPageSize paper = command.paper.isValid() ? command.paper : paperForSheets();
    return saveSheets(command, content, {toStandardOutput ? QString() : command.pdfFile.text(), pageForSheets(paper), named.path});
}
