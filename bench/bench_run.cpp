// What a run of sheets costs beside the work it does. (a) The process's CPU
// time while one sheet waits 5 s for a print service that does not answer
// (a private CUPS scheduler stopped with SIGSTOP), against an idle Qt event
// loop for the same 5 s: the wait must cost next to nothing. (b) 25 sheets
// saved as one PDF file through SheetRun (a sheet a turn of the event loop,
// the file written off the thread and put in place whole) against the same
// sheets drawn straight into a QPdfWriter on the file in one loop. The
// figures and ratios are printed last.

#include "output/pdfsheets.h"
#include "cards/drawsheet.h"
#include "list/buzzwordlist.h"
#include "support/outputproblemname.h"
#include "support/privatecups.h"
#include "run/sheetrun.h"
#include "output/pdfsurface.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto Wait = 5s;
constexpr int PdfSheets = 25;

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The figures kept for the summary: name to milliseconds.
std::map<std::string, double> &figures()
{
    static std::map<std::string, double> kept;
    return kept;
}

PrivateCups &printService()
{
    static PrivateCups cups; // before anything in this process asks CUPS
    return cups;
}

struct Content
{
    Content()
    {
        QStringList entries;
        for (int i = 0; i < 60; ++i)
            entries.append(u"Synergy %1"_s.arg(i));
        list.ReplaceAll(entries);
    }
    SheetContent content() const { return {u"Quibbleton"_s, u"Quarterly all-hands"_s, list.entries(), cardRandom()}; }
    BuzzwordList list{QLocale(QLocale::English)};
};

QPageLayout letterPage()
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35),
                       QPageLayout::Millimeter);
}

// One sheet on the stopped service until its deadline; the process's CPU
// time meanwhile, in ms, or a negative value when the sheet did not wait.
double waitingSheet(const Content &content, std::chrono::milliseconds deadline)
{
    SheetRun run({1, [](int, int) { return u"waiting sheet"_s; }, {}, {}}, content.content());
    run.setDeadline(deadline);
    SheetOutcome::Failure failure = SheetOutcome::Failure::None;
    QObject::connect(&run, &SheetRun::sheetEnded, [&](const SheetOutcome &outcome) { failure = outcome.failure; });
    QObject::connect(&run, &SheetRun::finished, qApp, [] { QCoreApplication::exit(); });
    const double before = processCpuMs();
    run.start();
    QCoreApplication::exec();
    const double used = processCpuMs() - before;
    return failure == SheetOutcome::Failure::NotAnswering ? used : -1;
}

// (a) One sheet whose printer does not answer, until its 5 s deadline.
// Argument 0: the process's first sheet, which also loads the print support
// and libcups; 1: a later sheet, after one has waited a moment.
void BM_SheetWaitsOnStoppedService(benchmark::State &state)
{
    PrivateCups &cups = printService();
    if (!cups.start() || !cups.suspendScheduler()) {
        state.SkipWithError(qPrintable(u"no private print service: "_s + cups.lastError()));
        return;
    }
    Content content;
    const bool warm = state.range(0) != 0;
    if (warm && waitingSheet(content, 300ms) < 0)
        state.SkipWithError("the first sheet did not wait for the service");
    for (auto _ : state) {
        const double used = waitingSheet(content, Wait);
        if (used < 0)
            state.SkipWithError("the sheet did not wait for the service");
        state.SetIterationTime(used / 1e3);
        figures()[warm ? "wait warm" : "wait"] = used;
    }
    cups.continueScheduler();
    cups.stop();
    state.SetLabel(warm ? "process CPU time while a later sheet waits 5 s"
                        : "process CPU time while the first sheet waits 5 s");
}

// The baseline of (a): the event loop idle for as long.
void BM_IdleEventLoop(benchmark::State &state)
{
    for (auto _ : state) {
        const double before = processCpuMs();
        QTimer::singleShot(Wait, qApp, [] { QCoreApplication::exit(); });
        QCoreApplication::exec();
        const double used = processCpuMs() - before;
        state.SetIterationTime(used / 1e3);
        figures()["idle"] = used;
    }
    state.SetLabel("process CPU time of an idle Qt event loop for 5 s");
}

// (b) 25 sheets into one PDF file through SheetRun.
void BM_PdfThroughSheetRun(benchmark::State &state)
{
    Content content;
    QTemporaryDir dir;
    const QString file = dir.filePath(u"run.pdf"_s);
    double cpu = 0;
    for (auto _ : state) {
        const double before = processCpuMs();
        SheetRun run({PdfSheets, {}, {}, PdfOutput{file, letterPage(), {}}}, content.content());
        QString failed;
        QObject::connect(&run, &SheetRun::sheetEnded, [&](const SheetOutcome &outcome) {
            if (outcome.kind != SheetOutcome::Kind::Sent)
                failed = u"sheet %1: %2"_s.arg(outcome.sheet).arg(problemName(outcome.problem));
        });
        QObject::connect(&run, &SheetRun::finished, qApp, [] { QCoreApplication::exit(); });
        run.start();
        QCoreApplication::exec();
        if (!failed.isEmpty())
            state.SkipWithError(qPrintable(failed));
        cpu += processCpuMs() - before;
    }
    figures()["run cpu"] = cpu / double(state.iterations());
    state.SetLabel("SheetRun: 25 sheets, one PDF file");
}

// The baseline of (b): the same sheets drawn straight into a QPdfWriter on the file.
void BM_PdfStraightIntoWriter(benchmark::State &state)
{
    Content content;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"straight.pdf"_s);
    double cpu = 0;
    for (auto _ : state) {
        const double before = processCpuMs();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        {
            PdfSurface pdf(file, letterPage(), u"Quibbleton"_s);
            PdfTarget target(pdf);
            for (int sheet = 0; sheet < PdfSheets; ++sheet) {
                if (const OutputProblem failure = drawSheet(target, content.content()))
                    qFatal("%s", qPrintable(problemName(failure)));
            }
            if (!pdf.finish())
                qFatal("the PDF document was not completed");
        }
        file.close();
        cpu += processCpuMs() - before;
    }
    figures()["straight cpu"] = cpu / double(state.iterations());
    state.SetLabel("QPdfWriter straight: the same 25 sheets, one PDF file");
}

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration)
                m_wall[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        auto &kept = figures();
        for (const char *which : {"wait", "wait warm"}) {
            if (kept.count(which) && kept.count("idle"))
                std::printf("%s sheet waiting 5 s on a stopped print service: CPU %.1f ms (goal < 20 ms); "
                            "idle event loop for 5 s: CPU %.1f ms; ratio %.2f\n",
                            std::string(which) == "wait" ? "the first" : "a later", kept[which], kept["idle"],
                            kept["idle"] > 0 ? kept[which] / kept["idle"] : 0.0);
        }
        const std::string run = "BM_PdfThroughSheetRun/real_time", straight = "BM_PdfStraightIntoWriter/real_time";
        if (m_wall.count(run) && m_wall.count(straight) && kept.count("run cpu") && kept.count("straight cpu"))
            std::printf("25 sheets as one PDF through SheetRun against straight into QPdfWriter: wall %.1f / %.1f ms, "
                        "ratio %.2f; process CPU %.1f / %.1f ms, ratio %.2f (goal <= 1.1)\n",
                        m_wall[run], m_wall[straight], m_wall[run] / m_wall[straight], kept["run cpu"],
                        kept["straight cpu"], kept["run cpu"] / kept["straight cpu"]);
    }

private:
    std::map<std::string, double> m_wall;
};

} // namespace

BENCHMARK(BM_SheetWaitsOnStoppedService)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleEventLoop)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfThroughSheetRun)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfStraightIntoWriter)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    printService(); // its client settings before Qt or anything else asks CUPS
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
