// How long the list takes with a very long buzzword file: loading it, adding
// one entry (which saves the whole file), also through the file sync when the
// file is unchanged and when another program changed it, and filling one card.
// 32,767 lines (the largest signed 16-bit count) stands for the longest list
// anyone is likely to keep; the times should stay well below what a user notices.

#include "longlist.h"

#include "cards/cardwords.h"
#include "cards/fillcard.h"
#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"
#include "list/listdocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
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
    ListDocument document(list);
    const ListFileProblem error = document.load(longListFile().path());
    if (error || list.ListCount() != LongListLines)
        qFatal("Loading the long list failed: %s", qPrintable(error.path));
}

void BM_LoadLongList(benchmark::State &state)
{
    BuzzwordList list;
    ListDocument document(list);
    for (auto _ : state) {
        const ListFileProblem error = document.load(longListFile().path());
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
    ListDocument document(list);
    for (auto _ : state) {
        const ListFileProblem error = document.load(longListFile().inOrderPath());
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
        const ListFileProblem error = writeBuzzwordFile(savePath, list.entries());
        state.PauseTiming();
        if (error) {
            state.SkipWithError("the list could not be written");
            break;
        }
        list.RemoveItem(int(list.entries().indexOf(added)));
        state.ResumeTiming();
    }
    state.counters["entries"] = list.ListCount() + 1;
}
BENCHMARK(BM_AddAndSave)->Unit(benchmark::kMillisecond);

// A copy of the in-order long list, for a benchmark that writes it.
QString copyOfLongList(const QString &name)
{
    const QString path = longListFile().folder() + u'/' + name;
    QFile::remove(path);
    if (!QFile::copy(longListFile().inOrderPath(), path))
        qFatal("Cannot copy the long list");
    return path;
}

// The add command through the file sync, nobody else touching the file: one
// stat before the save, no re-read. Must stay far below what a user notices.
// The baseline, timed in the same round, is a plain QSaveFile write of the
// same list's bytes.
void BM_AddAndSaveUnchangedFile(benchmark::State &state)
{
    const QString path = copyOfLongList(u"Unchanged.txt"_s);
    const QString plainPath = longListFile().folder() + u"/Plain.txt"_s;
    BuzzwordList list;
    ListDocument document(list);
    if (document.load(path) || list.ListCount() != LongListLines)
        qFatal("Loading the long list failed");
    const QString added = u"Circle Back on the Mid-Märket Synergies"_s;
    double saveSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        list.AddItem(added);
        const ListDocument::SaveResult saved = document.saveWhenFree(path, {});
        const qint64 saveNs = timer.nsecsElapsed();
        if (!saved.ok() || saved.merged) {
            state.SkipWithError(saved.ok() ? "the unchanged file was read again" : "the save failed or waited");
            break;
        }

        const QByteArray bytes = encodeBuzzwords(list.entries());
        timer.start();
        QSaveFile plain(plainPath);
        if (!plain.open(QIODevice::WriteOnly) || plain.write(bytes) != bytes.size() || !plain.commit())
            qFatal("Cannot write the plain copy");
        const qint64 plainNs = timer.nsecsElapsed();

        list.RemoveItem(int(list.entries().indexOf(added)));
        if (!document.saveWhenFree(path, {}).ok())
            qFatal("Saving the long list failed");
        state.SetIterationTime(double(saveNs) / 1e9);
        saveSeconds += double(saveNs) / 1e9;
        plainSeconds += double(plainNs) / 1e9;
    }
    state.counters["entries"] = list.ListCount() + 1;
    state.counters["qsavefile_ms"] = benchmark::Counter(plainSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["x_qsavefile"] = plainSeconds > 0 ? saveSeconds / plainSeconds : 0;
}
BENCHMARK(BM_AddAndSaveUnchangedFile)->UseManualTime()->Unit(benchmark::kMillisecond);

// The add command when another program appended a line to the file since the
// last save: the file is read again, the entry put on top, and written. The
// baseline, timed in the same round, is loading that same changed file.
void BM_AddAndSaveChangedElsewhere(benchmark::State &state)
{
    const QString path = copyOfLongList(u"Changed.txt"_s);
    QFile original(longListFile().inOrderPath());
    if (!original.open(QIODevice::ReadOnly))
        qFatal("Cannot read the long list");
    const QByteArray inOrder = original.readAll();
    BuzzwordList list;
    ListDocument document(list);
    if (document.load(path) || list.ListCount() != LongListLines)
        qFatal("Loading the long list failed");

    double loadSeconds = 0, saveSeconds = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(inOrder) != inOrder.size()
            || file.write(QByteArray("Appended by an editor, line ") + QByteArray::number(round) + "\r\n") < 0)
            qFatal("Cannot change the long list");
        file.close();
        // Written a second ago, as an editor's save is by the time the user
        // adds: a file changed just now would first be waited for.
        const QDateTime written = QDateTime::currentDateTime().addSecs(-1);
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(written, QFileDevice::FileModificationTime))
            qFatal("Cannot date the long list");
        file.close();

        QElapsedTimer timer;
        BuzzwordList loaded;
        ListDocument loader(loaded);
        timer.start();
        const ListFileProblem loadError = loader.load(path);
        const qint64 loadNs = timer.nsecsElapsed();

        timer.start();
        list.AddItem(u"Circle back, take %1"_s.arg(round));
        const ListDocument::SaveResult saved = document.saveWhenFree(path, {});
        const qint64 saveNs = timer.nsecsElapsed();

        if (loadError || !saved.ok() || !saved.merged || list.ListCount() != LongListLines + 2) {
            state.SkipWithError("the changed file was not merged");
            break;
        }
        state.SetIterationTime(double(saveNs) / 1e9);
        loadSeconds += double(loadNs) / 1e9;
        saveSeconds += double(saveNs) / 1e9;
    }
    state.counters["load_ms"] = benchmark::Counter(loadSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["x_load"] = loadSeconds > 0 ? saveSeconds / loadSeconds : 0;
}
BENCHMARK(BM_AddAndSaveChangedElsewhere)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FillOneCard(benchmark::State &state)
{
    BuzzwordList list;
    loadOrDie(list);
    CardWords words;
    CardRandom random(20261212);
    for (auto _ : state) {
        FillCard(words, list.entries(), random);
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
