#pragma once
// The lock that makes saves of one list file take turns across every copy of
// the program on this machine, whichever user runs it and whatever name
// (symbolic link, hard link, folder link) it reaches the file by.
//
// It is an flock(2) lock, which the kernel lets go of when its holder dies,
// so no lock is ever left stale by a killed save. It lives beside the list,
// never in a folder every user can write: the hidden file
// ".NAME.quibbleton-lock" in the folder the list's links lead to. The list
// itself is locked instead where no such file can be had or trusted: a list
// with several hard links (rewritten in place, so its inode names it by any
// name), a folder every user may write (/tmp), a folder this user cannot
// write and where no lock file exists yet, or a lock file that is not an
// ordinary file (a pipe or a link put there by someone else).
//
// Anyone who can read the file can hold an advisory lock too, so the lock
// only decides who goes first: nothing here ever waits for it. `tryTake`
// returns at once, and the caller gives up waiting after `GiveUpAfterMs` and
// saves anyway (a save re-reads and merges what is on disk).

#include <QString>

class ListLock
{
public:
    // How long a save waits for the lock before it goes ahead without it.
    static constexpr int GiveUpAfterMs = 3000;
    // How often a waiting save tries again.
    static constexpr int RetryEveryMs = 50;

    enum class State {
        Held,        // taken by this object
        Busy,        // someone holds it: try again later
        Unavailable, // nothing could be locked (no file yet, an unreadable one): save without
    };

    // The lock for the list at `absolutePath`, which need not exist yet.
    // Opens nothing yet.
    explicit ListLock(QString absolutePath);
    ~ListLock();
    ListLock(const ListLock &) = delete;
    ListLock &operator=(const ListLock &) = delete;

    // One try, never blocking; once Held, stays held until release.
    State tryTake();
    bool isHeld() const { return m_held; }
    void release();
    // Whether the one holding it now is a copy of this program (a process of
    // the same name); false when it cannot be told, or nobody holds it.
    bool holderIsThisProgram() const;

    // The lock file beside the list at `absolutePath`, whether or not it is
    // used; the leftover files of an interrupted save are named after it too.
    static QString lockFileName(const QString &absolutePath);

private:
    int open();

    QString m_path;
    int m_descriptor = -1;
    bool m_held = false;
};
