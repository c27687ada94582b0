#include "cli/sheetsrun.h"

#include "cards/headcount.h"
#include "cards/pdfsheets.h"
#include "cli/commandline.h"
#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"
#include "list/buzzwordpath.h"
#include "run/sheetrun.h"
#include "surface/sheetpaper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>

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

// The list the window would load: the remembered location, else the default one.
QString windowsListPath()
{
    const StoredBuzzwordPath stored = readBuzzwordPath();
    return stored.stored ? stored.path : defaultBuzzwordPath();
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

    const QString listPath = command.listFile.isEmpty() ? windowsListPath() : command.listFile;
    if (listPath.isEmpty())
        return fail(u"no list file is set; name one with --list FILE"_s);
    const QString shownList = QDir::toNativeSeparators(listPath);
    if (QFileInfo(listPath).isDir())
        return fail(u"%1: the list cannot be read: it is a folder"_s.arg(shownList));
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

    const SheetContent content{command.header, command.footer, list, cardRandom(), ScreenMetrics::primary()};
    if (command.action == CommandLine::Action::Print)
        return printSheets(command, content);
    const QPageSize paper = command.paper.isValid() ? command.paper : paperForSheets();
    TerminalProgress progress;
    const QString failure = SavePdfSheets(command.pdfFile, command.copies, content, paper,
                                          [&](int sheet) { progress.show(sheet, command.copies); });
    progress.clear();
    if (!failure.isEmpty())
        return fail(failure);
    return 0;
}
