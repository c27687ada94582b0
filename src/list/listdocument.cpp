#include "list/listdocument.h"

#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"
#include "list/earlylistread.h"
#include "list/listfileread.h"
#include "list/listfilecheck.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Another copy's save takes milliseconds; waiting longer means it hangs.
constexpr int LockWaitMs = 5000;
// Editors write in bursts (truncate, write, rename): look once the burst is over.
constexpr int SettleMs = 200;

// In the runtime folder, not beside the list: a write-protected folder can
// still hold a writable list, and the lock must not litter the user's folders.
QString lockFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

QString lockPathFor(const QString &folder, const QString &absolutePath)
{
    const QByteArray hash = QCryptographicHash::hash(absolutePath.toUtf8(), QCryptographicHash::Sha256).toHex();
    return folder + u"/quibbleton-list-"_s + QString::fromLatin1(hash.left(32)) + u".lock"_s;
}

} // namespace

ListDocument::ListDocument(BuzzwordList &list, QObject *parent)
    : QObject(parent), m_list(list), m_lockFolder(lockFolder()) // looked up once: Qt warns at each look without one
{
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

QString ListDocument::load(const QString &path, EarlyListRead *early)
{
    m_pending.clear();
    if (path.isEmpty())
        return {};
    const QString absolute = absoluteListPath(path);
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
    return contents.error;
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
    // The folder tells when the file appears again, or first appears.
    const QString folder = QFileInfo(absolutePath).absolutePath();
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
        m_settle.start(); // a save (maybe waiting for an answer) is under way: look afterwards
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

ListDocument::SaveResult ListDocument::save(const QString &path, const ConfirmReplace &confirmReplace)
{
    SaveResult result;
    if (path.isEmpty()) {
        result.error = tr("No file name is set.");
        return result;
    }
    m_saving = true;
    const auto done = qScopeGuard([this] { m_saving = false; });
    const QString absolute = absoluteListPath(path);
    const QString shown = QDir::toNativeSeparators(path);

    // Anything but the file this program last read or wrote, unchanged since,
    // is looked at first: what is no list is never written over.
    const bool ownFileUnchanged =
        absolute == m_followed && m_followedReadWhole && FileIdentity::of(absolute) == m_followedIdentity;
    if (!ownFileUnchanged) {
        if (const ListFileProblem problem = checkListFile(path, ListFileUse::Write)) {
            result.error = problem.sentence();
            return result;
        }
    }

    // Another file than the one last read or written: replacing it throws
    // away what it holds, so the user says so first (once). A file this run
    // itself read or wrote, untouched since, is the user's own list.
    if (absolute != m_followed && m_replaceConfirmed != absolute) {
        const FileIdentity there = FileIdentity::of(absolute);
        if (there.isRegular() && there.size <= LargestListFile && m_seen.value(absolute) != there) {
            if (!confirmReplace || !confirmReplace(path)) {
                result.status = SaveResult::Status::Declined;
                result.error = tr("%1 was kept as it is, so this change is not saved there.").arg(shown);
                return result;
            }
            m_replaceConfirmed = absolute;
        }
    }

    QLockFile lock(lockPathFor(m_lockFolder, absolute));
    if (!lock.tryLock(LockWaitMs) && lock.error() == QLockFile::LockFailedError) {
        result.error = tr("Another copy of Quibbleton is still saving %1.").arg(shown);
        return result;
    }
    // A runtime folder that cannot hold the lock does not stop the save.

    const FileIdentity now = FileIdentity::of(absolute);
    result.error = notAListFile(path, now);
    if (!result.error.isEmpty())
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
            result.error = contents.error;
            return result;
        }
    }

    result.error = writeBuzzwordFile(path, m_list.entries());
    if (!result.error.isEmpty())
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
