#pragma once
// The list and the file it lives in, kept in step when other programs (or a
// second copy of this one) write that file too.
//
// The list shown is what the user works on; the file is rewritten whole after
// each change. Before a save the file's identity is compared with the one this
// program last read or wrote: unchanged, the list is written as it is (one
// stat, no re-read); changed, the file is read again and the user's edits not
// yet saved are applied on top, so nobody's entries are lost; gone, the list
// shown is written whole. Saves of all copies to one file take turns through
// the list's lock (`ListLock`), which only decides who goes first: a lock
// held longer than a few seconds (a hung or hostile holder) is gone around,
// the save merging what is on disk as always. A file another program
// changed less than half a second ago may still be being written: the save
// waits until it has been still that long (three seconds at most) before it
// merges. While the program runs, a change made elsewhere is read in and
// shown, with the edits not yet saved still on top.

#include "files/fileidentity.h"
#include "list/buzzwordfile.h"
#include "list/listfileread.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class ListLock;

class BuzzwordList;
class EarlyListRead;

class ListDocument : public QObject
{
    Q_OBJECT
public:
    // Files beyond the size the list file reader takes are never read, never written.
    static constexpr qint64 LargestListFile = LargestBuzzwordFile;

    // Records every AddItem, RemoveItem and Clear of `list` as an edit to save.
    explicit ListDocument(BuzzwordList &list, QObject *parent = nullptr);

    // Replaces the list by the file's entries and follows the file from then on.
    // A missing file leaves the list as it is and is no problem; the problem is
    // returned when the file exists but could not be read (whole). What
    // `early` read and put in order is taken instead when it read this file.
    ListFileProblem load(const QString &path, EarlyListRead *early = nullptr);

    // Asked before the list replaces an existing file this program neither read
    // nor wrote; true lets the save go ahead.
    using ConfirmReplace = std::function<bool(const QString &path)>;

    struct SaveResult
    {
        // Waiting: the save goes on in the background; saveFinished tells how it ended.
        enum class Status { Saved, Failed, Declined, Waiting };
        Status status = Status::Failed;
        ListFileProblem problem; // why it failed (KeptAsItIs when Declined)
        bool merged = false;  // the file had changed: it was read again and the list now shows the result
        bool lockGoneAround = false; // the lock was still held by someone after the wait: saved without it
        bool ok() const { return status == Status::Saved; }
    };
    // Writes the list to `path`, merging with what another program wrote
    // there; on failure or refusal the edits stay pending for the next save.
    // Never blocks the caller's thread: when another copy holds the lock or
    // the file is still being written, returns Waiting at once and saves as
    // soon as it may, then emits saveFinished. A save asked for while one
    // waits joins it (the edits made meanwhile are written too).
    SaveResult saveWhenFree(const QString &path, const ConfirmReplace &confirmReplace);
    // The user agreed that the list replaces the file at `path`: the next save does not ask.
    void allowReplace(const QString &path);
    bool isWaitingToSave() const { return m_waiting != nullptr; }
    // A waiting save waits for a copy of this program that holds the lock.
    bool isWaitingForAnotherCopy() const;
    ~ListDocument() override;

    bool hasPendingEdits() const { return !m_pending.empty(); }
    // The absolute path of the file last read or written, followed for outside changes.
    QString followedPath() const { return m_followed; }

signals:
    // The list was replaced by the file's entries, read again after another program changed it.
    void reloadedFromFile();
    // A save that returned Waiting has ended.
    void saveFinished(const ListDocument::SaveResult &result);

private:
    struct WaitingSave;
    // Reads the followed file again if it changed, once a burst of change notices is over.
    void checkForOutsideChange();
    std::optional<SaveResult> beginSave(const QString &path, const ConfirmReplace &confirmReplace);
    void endSave();
    std::optional<SaveResult> continueWaitingSave();
    SaveResult writeLocked(const QString &path, bool lockHeld);
    // How long until the file has been still long enough to merge; zero when it may be read now.
    qint64 msUntilStill(const QString &absolutePath) const;
    void tryLockAgain();
    void finishWaitingSave();
    struct Edit
    {
        enum class Kind { Add, Remove, Clear };
        Kind kind;
        QString text;
    };
    QStringList withPendingEdits(QStringList entries) const;
    QStringList inListOrder(QStringList entries) const;
    void showFileContents(const ListFileContents &contents);
    void remember(const QString &absolutePath, const FileIdentity &identity, bool readWhole);
    void follow(const QString &absolutePath);
    void record(Edit edit);

    BuzzwordList &m_list;
    std::vector<Edit> m_pending;   // the user's edits since the last successful save, in order
    bool m_replaying = false;      // list changes made here are not the user's edits

    QString m_followed;            // absolute path of the file last read or written
    FileIdentity m_followedIdentity;
    bool m_followedReadWhole = false; // false: it could not be read, so it must never be overwritten
    QHash<QString, FileIdentity> m_seen; // every file read or written in this run, as it was then
    QString m_replaceConfirmed;    // the path the user agreed to replace, asked only once

    QFileSystemWatcher m_watcher;
    QTimer m_settle;               // gathers a burst of change notices into one look
    bool m_saving = false;
    bool m_lookAfterSave = false;  // a change notice came during a save
    std::unique_ptr<WaitingSave> m_waiting; // a save waiting for the lock or for the file to be still
    QTimer m_stillTimer;
    QTimer m_lockRetry;            // tries the lock again while a save waits for it
};
