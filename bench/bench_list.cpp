// How long the list takes with a very long buzzword file: loading it, adding
// one entry (which saves the whole file), and filling one card from it.
// 32,767 lines (the largest signed 16-bit count) stands for the longest list
// anyone is likely to keep; the times should stay well below what a user notices.

#include "longlist.h"

#include "cards/cardwords.h"
#include "cards/fillcard.h"
#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The long file, written once, in a folder that goes when the program ends:
// once in the order the phrases were made up (a list typed or merged by hand)
// and once in list order (as the program itself saves it).
class LongListFile
{
public:
    LongListFile()
    {
        if (!m_folder.isValid())
            qFatal("Cannot make a temporary folder");
        const QStringList entries = longListEntries();
        m_path = m_folder.filePath(u"Buzzwords.txt"_s);
        write(m_path, entries);
        BuzzwordList sorted;
        sorted.ReplaceAll(entries);
        m_inOrderPath = m_folder.filePath(u"InOrder.txt"_s);
        write(m_inOrderPath, sorted.entries());
    }
    QString path() const { return m_path; }
    QString inOrderPath() const { return m_inOrderPath; }
    QString folder() const { return m_folder.path(); }

private:
    static void write(const QString &path, const QStringList &entries)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(encodeBuzzwords(entries)) < 0)
            qFatal("Cannot write the long list file");
    }

    QTemporaryDir m_folder;
    QString m_path;
    QString m_inOrderPath;
};

const LongListFile &longListFile()
{
    static const LongListFile file;
    return file;
}

void loadOrDie(BuzzwordList &list)
{
    const QString error = GetBuzzwords(list, longListFile().path());
    if (!error.isEmpty() || list.ListCount() != LongListLines)
        qFatal("Loading the long list failed: %s", qPrintable(error));
}

void BM_LoadLongList(benchmark::State &state)
{
    BuzzwordList list;
    for (auto _ : state) {
        const QString error = GetBuzzwords(list, longListFile().path());
        benchmark::DoNotOptimize(error);
    }
    if (list.ListCount() != LongListLines)
        state.SkipWithError("the list did not load whole");
    state.counters["entries"] = list.ListCount();
}
BENCHMARK(BM_LoadLongList)->Unit(benchmark::kMillisecond);

// The everyday case: the program starting up with the file it saved itself.
void BM_LoadLongListInOrder(benchmark::State &state)
{
    BuzzwordList list;
    for (auto _ : state) {
        const QString error = GetBuzzwords(list, longListFile().inOrderPath());
        benchmark::DoNotOptimize(error);
    }
    if (list.ListCount() != LongListLines)
        state.SkipWithError("the list did not load whole");
    state.counters["entries"] = list.ListCount();
}
BENCHMARK(BM_LoadLongListInOrder)->Unit(benchmark::kMillisecond);

// Adding an entry, as the Add button does: insert at its sorted place, then
// save the whole list. The entry is taken out again untimed, so every round
// adds to a list of 32,767.
void BM_AddAndSave(benchmark::State &state)
{
    BuzzwordList list;
    loadOrDie(list);
    const QString savePath = longListFile().folder() + u"/Saved.txt"_s;
    const QString added = u"Circle Back on the Mid-Märket Synergies"_s;
    for (auto _ : state) {
        list.AddItem(added);
        const QString error = SaveBuzzwords(list, savePath);
        state.PauseTiming();
        if (!error.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        list.RemoveItem(int(list.entries().indexOf(added)));
        state.ResumeTiming();
    }
    state.counters["entries"] = list.ListCount() + 1;
}
BENCHMARK(BM_AddAndSave)->Unit(benchmark::kMillisecond);

void BM_FillOneCard(benchmark::State &state)
{
    BuzzwordList list;
    loadOrDie(list);
    CardWords words;
    CardRandom random(20261212);
    for (auto _ : state) {
        FillCard(words, list, random);
        benchmark::DoNotOptimize(words);
    }
    if (words[25].isEmpty())
        state.SkipWithError("the card was not filled");
}
BENCHMARK(BM_FillOneCard)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The list and file code may use translations and other application-wide
    // services, as in the program.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
