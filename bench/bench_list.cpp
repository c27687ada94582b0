// How long the list takes with a very long buzzword file: loading it, adding
// one entry (which saves the whole file), also through the file sync when the
// file is unchanged and when another program changed it, and filling one card.
// 32,767 lines (the largest signed 16-bit count) stands for the longest list
// anyone is likely to keep; the times should stay well below what a user notices.

#include "cards/cardwords.h"
#include "cards/fillcard.h"
#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"
#include "list/listdocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int LongListLines = 32767;

// Office jargon, some of it with accents, put together as real lists are:
// mostly short phrases, in whatever case their author typed them.
QStringList longListEntries()
{
    const QStringList verbs{
        u"leverage"_s, u"synergize"_s, u"circle back on"_s, u"touch base about"_s, u"drill down into"_s,
        u"move the needle on"_s, u"operationalize"_s, u"incentivize"_s, u"socialize"_s, u"action"_s,
        u"double-click on"_s, u"unpack"_s, u"boil the ocean for"_s, u"future-proof"_s, u"right-size"_s,
        u"empower"_s, u"streamline"_s, u"re-engineer"_s, u"ideate around"_s, u"take offline"_s,
        u"pivot to"_s, u"onboard"_s, u"sunset"_s, u"deep-dive"_s, u"align on"_s, u"coördinate"_s,
    };
    const QStringList adjectives{
        u"holistic"_s, u"mission-critical"_s, u"best-of-breed"_s, u"scalable"_s, u"robust"_s,
        u"customer-centric"_s, u"bleeding-edge"_s, u"value-added"_s, u"cross-functional"_s, u"agile"_s,
        u"disruptive"_s, u"frictionless"_s, u"seamless"_s, u"granular"_s, u"actionable"_s,
        u"paradigm-shifting"_s, u"naïve"_s, u"blue-sky"_s, u"low-hanging"_s, u"über"_s,
        u"next-generation"_s, u"world-class"_s, u"turnkey"_s, u"omnichannel"_s, u"proactive"_s,
        u"soupçon of"_s, u"à la carte"_s, u"best-in-class"_s,
    };
    const QStringList nouns{
        u"synergy"_s, u"deliverables"_s, u"bandwidth"_s, u"paradigm"_s, u"core competencies"_s,
        u"value proposition"_s, u"learnings"_s, u"stakeholders"_s, u"ecosystem"_s, u"mindshare"_s,
        u"touchpoints"_s, u"KPIs"_s, u"ROI"_s, u"pain points"_s, u"best practices"_s, u"silos"_s,
        u"thought leadership"_s, u"low-hanging fruit"_s, u"game changer"_s, u"win-win"_s,
        u"café culture"_s, u"résumé"_s, u"façade"_s, u"rôle"_s, u"déjà vu"_s, u"entrée"_s,
        u"piñata"_s, u"Zürich office"_s, u"cadence"_s, u"roadmap"_s, u"runway"_s, u"headcount"_s,
    };
    const QStringList tails{
        u"going forward"_s, u"at the end of the day"_s, u"24/7"_s, u"in this space"_s,
        u"on a go-forward basis"_s, u"ASAP"_s, u"Q3"_s, u"for 2025"_s, u"moving forward"_s,
    };

    std::mt19937 random(32767);
    auto pick = [&random](const QStringList &words) {
        return words.at(std::uniform_int_distribution<qsizetype>(0, words.size() - 1)(random));
    };
    auto caseOf = [&random](QString phrase) {
        switch (std::uniform_int_distribution<int>(0, 9)(random)) {
        case 0:
            return phrase.toUpper();
        case 1:
        case 2:
        case 3: {
            // Title Case, as many lists are typed.
            bool start = true;
            for (QChar &c : phrase) {
                if (start)
                    c = c.toUpper();
                start = c == u' ' || c == u'-';
            }
            return phrase;
        }
        case 4:
            phrase[0] = phrase[0].toUpper();
            return phrase;
        default:
            return phrase;
        }
    };

    QSet<QString> seen;
    QStringList entries;
    entries.reserve(LongListLines);
    while (entries.size() < LongListLines) {
        QString phrase;
        switch (std::uniform_int_distribution<int>(0, 4)(random)) {
        case 0:
            phrase = pick(adjectives) + u' ' + pick(nouns);
            break;
        case 1:
            phrase = pick(verbs) + u" the "_s + pick(nouns);
            break;
        case 2:
            phrase = pick(verbs) + u' ' + pick(adjectives) + u' ' + pick(nouns);
            break;
        case 3:
            phrase = pick(adjectives) + u' ' + pick(nouns) + u' ' + pick(tails);
            break;
        default:
            phrase = pick(verbs) + u' ' + pick(nouns) + u' ' + pick(tails);
            break;
        }
        phrase = caseOf(phrase);
        if (!seen.contains(phrase)) {
            seen.insert(phrase);
            entries.append(phrase);
        }
    }
    return entries;
}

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
void BM_AddAndSaveUnchangedFile(benchmark::State &state)
{
    const QString path = copyOfLongList(u"Unchanged.txt"_s);
    BuzzwordList list;
    ListDocument document(list);
    if (!document.load(path).isEmpty() || list.ListCount() != LongListLines)
        qFatal("Loading the long list failed");
    const QString added = u"Circle Back on the Mid-Märket Synergies"_s;
    for (auto _ : state) {
        list.AddItem(added);
        const ListDocument::SaveResult saved = document.save(path, {});
        state.PauseTiming();
        if (!saved.ok() || saved.merged) {
            state.SkipWithError(saved.ok() ? "the unchanged file was read again" : qPrintable(saved.error));
            break;
        }
        list.RemoveItem(int(list.entries().indexOf(added)));
        if (!document.save(path, {}).ok())
            qFatal("Saving the long list failed");
        state.ResumeTiming();
    }
    state.counters["entries"] = list.ListCount() + 1;
}
BENCHMARK(BM_AddAndSaveUnchangedFile)->Unit(benchmark::kMillisecond);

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
    if (!document.load(path).isEmpty() || list.ListCount() != LongListLines)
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

        QElapsedTimer timer;
        BuzzwordList loaded;
        timer.start();
        const QString loadError = GetBuzzwords(loaded, path);
        const qint64 loadNs = timer.nsecsElapsed();

        timer.start();
        list.AddItem(u"Circle back, take %1"_s.arg(round));
        const ListDocument::SaveResult saved = document.save(path, {});
        const qint64 saveNs = timer.nsecsElapsed();

        if (!loadError.isEmpty() || !saved.ok() || !saved.merged || list.ListCount() != LongListLines + 2) {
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
