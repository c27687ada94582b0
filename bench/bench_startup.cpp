// How long the main window takes to start with a very long list: building
// the window, loading the file at start and showing it, for a list file of
// 32,767 lines and one of a million lines.

#include "forms/frmmain.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Start-up asks nothing when a location is stored; anything else is a failure here.
class NoDialogs : public Dialogs
{
public:
    void message(const Question &question, Answered) override
    {
        qFatal("unexpected message at start: %s", qPrintable(question.text));
    }
    void chooseFile(const FileRequest &, Chosen chosen) override { chosen(std::nullopt); }
    void chooseSaveFile(const FileRequest &, Chosen chosen) override { chosen(std::nullopt); }
};

void BM_StartWithListOf(benchmark::State &state)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("config")));
    const QString path = dir.filePath(QStringLiteral("Buzzwords.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        // In no particular order, as a file written by hand or another program might be.
        for (qint64 i = 0; i < state.range(0); ++i)
            file.write("Synergy phrase " + QByteArray::number((i * 7919) % state.range(0)) + "\r\n");
    }
    QSettings().setValue(QStringLiteral("Config/Buzzword Path"), path);

    NoDialogs dialogs;
    for (auto _ : state) {
        frmMain window(dialogs);
        window.form_load();
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.findChild<ListSession *>()->list().ListCount());
    }
}

} // namespace

BENCHMARK(BM_StartWithListOf)->Arg(32767)->Arg(1000000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quibbleton"));
    QCoreApplication::setApplicationName(QStringLiteral("Quibbleton"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
