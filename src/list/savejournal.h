#pragma once
// A list rewritten in place (kept for its hard links, its owner, its ACLs, or
// a folder that takes no new file) is a mixture of the old and the new list
// while it is written: a kill then would leave the new lines followed by the
// old list's tail. So the whole change is written down first, in a journal in
// the user's own data folder where no one else can write, synced, and only
// then is the list written over; the journal goes once the list is synced.
// The next start or save of the same user finds a journal left by a kill and
// finishes that save, so the list ends old or new, never mixed. A list
// written since by someone else (it is no longer a mixture of the two) is
// left as it is. A journal is locked (flock) while its save is under way, so
// a second copy of the program never takes a live save's journal for one a
// kill left behind.

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

class SaveJournal
{
public:
    // Writes down that the file `resolvedName` (links followed), now `file`
    // and holding `oldBytes`, is about to be written over with `newBytes`.
    // 0 when the journal is safely on disk, else the errno.
    [[nodiscard]] int begin(const QByteArray &resolvedName, const struct stat &file, const QByteArray &oldBytes,
                            const QByteArray &newBytes);
    // The list is written and synced: the journal goes.
    void end();
    SaveJournal() = default;
    SaveJournal(const SaveJournal &) = delete;
    SaveJournal &operator=(const SaveJournal &) = delete;
    ~SaveJournal(); // a journal not ended stays, for the next start or save to finish

    // This user's journal folder.
    static QString folder();
    // Finishes or drops every journal of this user that a kill left behind.
    static void finishInterruptedSaves();

private:
    int write(const QByteArray &resolvedName, const struct stat &file, const QByteArray &oldBytes,
              const QByteArray &newBytes);
    void release();

    QByteArray m_name;
    int m_descriptor = -1; // holds the journal's lock until the save ends

};
