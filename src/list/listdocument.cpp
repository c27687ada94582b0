#include "list/listdocument.h"

#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"
#include "list/earlylistread.h"
#include "list/listfileread.h"
#include "list/listlock.h"
#include "list/listfilecheck.h"
#include "list/savejournal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <time.h>

using namespace Qt::StringLiterals;

namespace {

// Editors write in bursts (truncate, write, rename): look once the burst is over.
constexpr int SettleMs = 200;

// A file changed less recently than this is taken to be written whole; a
// writer that pauses longer is not told apart from one that is done.
constexpr qint64 StillForMs = 500;
// Longest wait for a file being written before it is merged as it is.
constexpr qint64 LongestStillWaitMs = 3000;

qint64 wallClockNs()
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + qint64(now.tv_nsec);
}

} // namespace

struct ListDocument::WaitingSave
{
    QString path;
    ConfirmReplace confirmReplace;
    QString saveAgainTo; // a save asked for meanwhile to another file
    std::unique_ptr<ListLock> lock;
    bool lockGoneAround = false;
    QElapsedTimer since;
};

ListDocument::~ListDocument() = default;

ListDocument::ListDocument(BuzzwordList &list, QObject *parent)
    : QObject(parent), m_list(list)
{
    m_lockRetry.setInterval(ListLock::RetryEveryMs);
    connect(&m_lockRetry, &QTimer::timeout, this, &ListDocument::tryLockAgain);
    m_stillTimer.setSingleShot(true);
    connect(&m_stillTimer, &QTimer::timeout, this, [this] {
        if (const std::optional<SaveResult> result = continueWaitingSave())
            emit saveFinished(*result);
    });
    connect(&m_list, &BuzzwordList::entryAdded, this, [this](const QString &text) { record({Edit::Kind::Add, text}); });
    connect(&m_list, &BuzzwordList::entryRemoved, this,
            [this](const QString &text) { record({Edit::Kind::Remove, text}); });
    connect(&m_list, &BuzzwordList::cleared, this, [this] { record({Edit::Kind::Clear, {}}); });

    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &ListDocument::checkForOutsideChange);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
}

void ListDocument::record(Edit edit)
{
    if (m_replaying)
        return;
    // A clear empties whatever the file holds by then: earlier edits no longer matter.
    if (edit.kind == Edit::Kind::Clear)
        m_pending.clear();
    m_pending.push_back(std::move(edit));
}

ListFileProblem ListDocument::load(const QString &path, EarlyListRead *early)
{
    m_pending.clear();
    if (path.isEmpty())
        return {};
    const QString absolute = absoluteListPath(path);
    SaveJournal::finishInterruptedSaves();
    std::optional<EarlyListRead::Result> earlyResult = early ? early->take(absolute) : std::nullopt;
    ListFileContents contents = earlyResult ? std::move(earlyResult->contents) : readListFile(absolute);
    if (contents.status == BuzzwordFileRead::Read || contents.status == BuzzwordFileRead::FailedPartWay) {
        m_replaying = true;
        if (earlyResult)
            m_list.ReplaceAll(OrderedBuzzwords{std::move(contents.entries), earlyResult->orderedBy});
        else
            m_list.ReplaceAll(contents.entries);
        m_replaying = false;
    }
    const bool whole = contents.status == BuzzwordFileRead::Read || contents.status == BuzzwordFileRead::Missing;
    remember(absolute, contents.identity, whole);
    follow(absolute);
    // Written to between the read and the watcher's start: the watcher saw
    // nothing of it, so look now.
    if (FileIdentity::of(absolute) != contents.identity)
        m_settle.start();
    return contents.problem;
}

QStringList ListDocument::withPendingEdits(QStringList entries) const
{
    for (const Edit &edit : m_pending) {
        switch (edit.kind) {
        case Edit::Kind::Add:
            // As the add command itself does: a text already there is not added twice.
            if (!entries.contains(edit.text))
                entries.append(edit.text);
            break;
        case Edit::Kind::Remove:
            entries.removeOne(edit.text);
            break;
        case Edit::Kind::Clear:
            entries.clear();
            break;
        }
    }
    return entries;
}

QStringList ListDocument::inListOrder(QStringList entries) const
{
    // What another writer leaves is mostly in order already: a copy of this
    // program writes it sorted, an editor appends a few lines. Sorting just
    // the lines out of place and merging them in costs far less than sorting
    // everything; a file in no order is left to the list's own full sort.
    const auto less = [this](const QString &a, const QString &b) { return m_list.lessThan(a, b); };
    const auto sortedEnd = std::is_sorted_until(entries.begin(), entries.end(), less);
    const qsizetype outOfPlace = entries.end() - sortedEnd;
    if (outOfPlace == 0 || outOfPlace > entries.size() / 8)
        return entries;
    std::sort(sortedEnd, entries.end(), less);
    std::inplace_merge(entries.begin(), sortedEnd, entries.end(), less);
    return entries;
}

void ListDocument::showFileContents(const ListFileContents &contents)
{
    QStringList entries = inListOrder(withPendingEdits(contents.entries));
    if (entries != m_list.entries()) {
        m_replaying = true;
        m_list.ReplaceAll(std::move(entries));
        m_replaying = false;
    }
    remember(m_followed, contents.identity, true);
}

void ListDocument::remember(const QString &absolutePath, const FileIdentity &identity, bool readWhole)
{
    m_followed = absolutePath;
    m_followedIdentity = identity;
    m_followedReadWhole = readWhole;
    if (readWhole && identity.isRegular())
        m_seen.insert(absolutePath, identity);
}

void ListDocument::follow(const QString &absolutePath)
{
    // A save by rename (ours included) replaces the file the watcher was
    // attached to, and the watcher lets go of it: attach again every time.
    const QStringList files = m_watcher.files();
    if (!files.isEmpty() && files != QStringList{absolutePath})
        m_watcher.removePaths(files);
    if (m_watcher.files().isEmpty() && QFileInfo(absolutePath).isFile())
        m_watcher.addPath(absolutePath);
    // The folder tells when the file appears again, or first appears. While
    // the folder itself is gone, the nearest one above tells when it is made
    // again, and then it is followed once more.
    QString folder = QFileInfo(absolutePath).absolutePath();
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    const QStringList folders = m_watcher.directories();
    if (!folders.isEmpty() && folders != QStringList{folder})
        m_watcher.removePaths(folders);
    if (m_watcher.directories().isEmpty() && QFileInfo(folder).isDir())
        m_watcher.addPath(folder);
}

void ListDocument::checkForOutsideChange()
{
    if (m_followed.isEmpty())
        return;
    if (m_saving) {
        m_lookAfterSave = true; // a save (maybe waiting for an answer) is under way: look afterwards
        return;
    }
    follow(m_followed);
    const FileIdentity now = FileIdentity::of(m_followed);
    if (!now.isRegular())
        return; // gone or replaced by something that is no list: the list shown stays
    if (m_followedReadWhole && now == m_followedIdentity)
        return; // our own save, or nothing that changes the contents
    const ListFileContents contents = readListFile(m_followed);
    if (contents.status != BuzzwordFileRead::Read)
        return;
    showFileContents(contents);
    emit reloadedFromFile();
}

std::optional<ListDocument::SaveResult> ListDocument::beginSave(const QString &path,
                                                               const ConfirmReplace &confirmReplace)
{
    SaveResult result;
    if (path.isEmpty()) {
        result.problem = ListFileProblem::of(ListFileProblem::Kind::NoPath, path);
        return result;
    }
    const QString absolute = absoluteListPath(path);
    // A save of this user's that a kill cut short is finished first.
    SaveJournal::finishInterruptedSaves();

    // Anything but the file this program last read or wrote, unchanged since,
    // is looked at first: what is no list is never written over.
    const bool ownFileUnchanged =
        absolute == m_followed && m_followedReadWhole && FileIdentity::of(absolute) == m_followedIdentity;
    if (!ownFileUnchanged) {
        if (const ListFileProblem problem = checkListFile(path, ListFileUse::Write)) {
            result.problem = problem;
            return result;
        }
    }

    // Another file than the one last read or written: replacing it throws
    // away what it holds, so the user says so first (once). A file this run
    // itself read or wrote, untouched since, is the user's own list.
    if (absolute != m_followed && m_replaceConfirmed != absolute) {
        const FileIdentity there = FileIdentity::of(absolute);
        if (there.isRegular() && there.size <= LargestListFile && m_seen.value(absolute) != there) {
            if (!(confirmReplace && confirmReplace(path))) {
                result.status = SaveResult::Status::Declined;
                result.problem = ListFileProblem::of(ListFileProblem::Kind::KeptAsItIs, path);
                return result;
            }
            m_replaceConfirmed = absolute;
        }
    }
    return std::nullopt;
}

void ListDocument::allowReplace(const QString &path)
{
    m_replaceConfirmed = absoluteListPath(path);
}

void ListDocument::endSave()
{
    m_saving = false;
    if (std::exchange(m_lookAfterSave, false))
        m_settle.start();
}

qint64 ListDocument::msUntilStill(const QString &absolutePath) const
{
    if (absolutePath != m_followed)
        return 0; // not merged, only written
    const FileIdentity now = FileIdentity::of(absolutePath);
    if (!now.isRegular() || (m_followedReadWhole && now == m_followedIdentity))
        return 0;
    const qint64 stillForMs = (wallClockNs() - now.modifiedNs) / 1'000'000;
    return stillForMs >= StillForMs ? 0 : StillForMs - std::max<qint64>(stillForMs, 0);
}

ListDocument::SaveResult ListDocument::saveWhenFree(const QString &path, const ConfirmReplace &confirmReplace)
{
    SaveResult waiting;
    waiting.status = SaveResult::Status::Waiting;
    if (m_waiting) {
        if (absoluteListPath(path) != absoluteListPath(m_waiting->path)) {
            m_waiting->saveAgainTo = path;
            m_waiting->confirmReplace = confirmReplace;
        }
        return waiting; // what was edited meanwhile is written with it
    }
    if (std::optional<SaveResult> early = beginSave(path, confirmReplace))
        return *early;
    m_saving = true;
    m_waiting = std::make_unique<WaitingSave>();
    m_waiting->path = path;
    m_waiting->lock = std::make_unique<ListLock>(absoluteListPath(path));
    m_waiting->since.start();
    if (m_waiting->lock->tryTake() != ListLock::State::Busy) {
        const std::optional<SaveResult> result = continueWaitingSave();
        return result ? *result : waiting;
    }
    // Someone holds the lock: try again from the event loop, never waiting here.
    m_lockRetry.start();
    return waiting;
}

void ListDocument::tryLockAgain()
{
    if (!m_waiting) {
        m_lockRetry.stop();
        return;
    }
    const bool free = m_waiting->lock->tryTake() != ListLock::State::Busy;
    if (!free && m_waiting->since.elapsed() < ListLock::GiveUpAfterMs)
        return;
    m_lockRetry.stop();
    // Held for longer than a save takes: by a hung copy or by someone else
    // entirely. The save goes ahead; it merges what is on disk.
    m_waiting->lockGoneAround = !free;
    m_waiting->since.start(); // the wait for a file being written starts now
    if (const std::optional<SaveResult> result = continueWaitingSave())
        emit saveFinished(*result);
}

bool ListDocument::isWaitingForAnotherCopy() const
{
    return m_waiting && m_lockRetry.isActive() && m_waiting->lock->holderIsThisProgram();
}

std::optional<ListDocument::SaveResult> ListDocument::continueWaitingSave()
{
    if (!m_waiting)
        return std::nullopt;
    const qint64 ms = msUntilStill(absoluteListPath(m_waiting->path));
    const qint64 left = LongestStillWaitMs - m_waiting->since.elapsed();
    if (ms > 0 && left > 0) {
        m_stillTimer.start(int(std::min(ms, left)));
        return std::nullopt;
    }
    SaveResult result = writeLocked(m_waiting->path, m_waiting->lock->isHeld());
    result.lockGoneAround = m_waiting->lockGoneAround;
    finishWaitingSave();
    return result;
}

void ListDocument::finishWaitingSave()
{
    const std::unique_ptr<WaitingSave> finished = std::move(m_waiting);
    m_lockRetry.stop();
    finished->lock.reset(); // let the other copies go on
    endSave();
    if (!finished->saveAgainTo.isEmpty() && hasPendingEdits()) {
        const SaveResult again = saveWhenFree(finished->saveAgainTo, finished->confirmReplace);
        if (again.status != SaveResult::Status::Waiting)
            QMetaObject::invokeMethod(this, [this, again] { emit saveFinished(again); }, Qt::QueuedConnection);
    }
}

ListDocument::SaveResult ListDocument::writeLocked(const QString &path, bool lockHeld)
{
    SaveResult result;
    const QString absolute = absoluteListPath(path);
    const FileIdentity now = FileIdentity::of(absolute);
    result.problem = notAListFile(path, now);
    if (result.problem)
        return result;
    if (absolute == m_followed && now.isRegular() && !(m_followedReadWhole && now == m_followedIdentity)) {
        // Changed since this program last read or wrote it: take in the other
        // writer's version and put the user's unsaved edits on top of it.
        const ListFileContents contents = readListFile(absolute);
        if (contents.status == BuzzwordFileRead::Read) {
            showFileContents(contents);
            result.merged = true;
        } else if (contents.status != BuzzwordFileRead::Missing) {
            // Never write over what could not be read: it would be lost.
            result.problem = contents.problem;
            return result;
        }
    }

    // What a save killed part-way left beside the list goes first; only under
    // the lock, where no other copy's save can be under way.
    if (lockHeld)
        removeLeftoverSaves(absolute);
    result.problem = writeBuzzwordFile(path, m_list.entries());
    if (result.problem)
        return result;
    remember(absolute, FileIdentity::of(absolute), true);
    m_pending.clear();
    m_replaceConfirmed.clear();
    follow(absolute);
    result.status = SaveResult::Status::Saved;
    if (result.merged)
        emit reloadedFromFile();
    return result;
}
