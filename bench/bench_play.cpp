// How long a card takes to come up on screen with a 32,767-entry list:
// opening the "Quibbleton Bingo" window from the main window (headcount,
// filling the card, laying out its texts, showing and painting it), and
// dealing a new card in an open window. A bare window of the same size,
// shown and painted, is the baseline; the ratios are printed at the end.

#include "forms/cardview.h"
#include "forms/frmmain.h"
#include "forms/playwindow.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int Entries = 32767;

class NoDialogs : public Dialogs
{
public:
    void message(const Question &question, Answered) override
    {
        qFatal("unexpected message: %s", qPrintable(question.text));
    }
    void chooseFile(const FileRequest &, Chosen chosen) override { chosen(std::nullopt); }
    void chooseSaveFile(const FileRequest &, Chosen chosen) override { chosen(std::nullopt); }
};

// A main window holding a list of 32,767 different phrases, loaded from its file.
struct World
{
    // Points the user-scope native settings into the temporary folder before any QSettings is
    // read, so the main window finds the Buzzword Path written below rather than the user's own
    // settings.
    World()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("config")));
        const QString path = dir.filePath(QStringLiteral("Buzzwords.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        for (int i = 0; i < Entries; ++i)
            file.write("Leverage the synergy of phrase " + QByteArray::number((i * 7919) % Entries) + "\r\n");
        file.close();
        QSettings().setValue(QStringLiteral("Config/Buzzword Path"), path);
        window = std::make_unique<frmMain>(dialogs);
        window->form_load();
        window->show();
        QCoreApplication::processEvents();
        // The list is checked only after show and one round of events, so whatever loading the
        // window does on load or show is counted in.
        if (window->findChild<ListSession *>()->list().ListCount() != Entries)
            qFatal("the list did not load");
    }
    QTemporaryDir dir;
    NoDialogs dialogs;
    std::unique_ptr<frmMain> window;
};

World &world()
{
    // Built on first use, which every benchmark makes before its timed loop, so loading the long
    // list is never timed.
    static World instance;
    return instance;
}

PlayWindow *openedWindow(frmMain &window)
{
    const QList<PlayWindow *> open = window.findChildren<PlayWindow *>();
    // A card window left over from an earlier round would make this stop, so every caller deletes
    // the window it opened.
    if (open.size() != 1)
        qFatal("expected one card window, found %d", int(open.size()));
    return open.first();
}

QSize playWindowSize()
{
    // Opens a card window once, untimed, only to learn its size, and deletes it so later rounds
    // find exactly one.
    world().window->mnuPlay_Click();
    PlayWindow *play = openedWindow(*world().window);
    const QSize size = play->size();
    delete play;
    return size;
}

void BM_BareWindow(benchmark::State &state)
{
    const QSize size = playWindowSize();
    // The same show, process events, repaint and untimed delete as BM_OpenCardWindow, so the
    // difference is the card itself.
    for (auto _ : state) {
        auto bare = std::make_unique<QWidget>();
        bare->resize(size);
        bare->show();
        QCoreApplication::processEvents();
        bare->repaint();
        state.PauseTiming();
        bare.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_OpenCardWindow(benchmark::State &state)
{
    frmMain &window = *world().window;
    for (auto _ : state) {
        window.mnuPlay_Click();
        PlayWindow *play = openedWindow(window);
        // Runs the pending show and layout events; repaint() then paints at once rather than
        // waiting for the event loop.
        QCoreApplication::processEvents();
        play->repaint();
        state.PauseTiming();
        // Deleted and its events flushed untimed, so each round opens a fresh window from the main
        // window.
        delete play;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_DealNewCard(benchmark::State &state)
{
    frmMain &window = *world().window;
    window.mnuPlay_Click();
    PlayWindow *play = openedWindow(window);
    QCoreApplication::processEvents();
    // The window is opened once beforehand; each round times only dealing and painting the card.
    for (auto _ : state) {
        play->dealNewCard();
        play->card()->repaint();
    }
    delete play;
}

// Keeps each benchmark's mean time per iteration, to print the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Real time in seconds over iterations gives the mean in ms, e.g. 0.5 s over 100 iterations is
    // 5 ms; aggregate rows are skipped and a later run of the same function replaces the value.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                milliseconds[run.run_name.function_name] = run.real_accumulated_time * 1e3 / double(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> milliseconds;
};

} // namespace

BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCardWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DealNewCard)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Set before world() is built, because the default QSettings() that stores the list path takes
    // its location from these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Quibbleton"));
    QCoreApplication::setApplicationName(QStringLiteral("Quibbleton"));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A benchmark left out by a filter reads as 0 here, and a 0 baseline prints a ratio of 0.
    const double bare = reporter.milliseconds["BM_BareWindow"];
    for (const char *name : {"BM_OpenCardWindow", "BM_DealNewCard"}) {
        const double time = reporter.milliseconds[name];
        std::printf("%s: %.2f ms, %.1f times a bare window shown and painted (%.2f ms); target under 50 ms\n",
                    name, time, bare > 0 ? time / bare : 0.0, bare);
    }
    // The main window is destroyed while the QApplication still exists, before the static World
    // outlives main.
    world().window.reset();
    benchmark::Shutdown();
}
