/*
 * Records each in-place overwrite of a list before it starts, so that the next start or save can
 * finish a save killed partway. write() fills a randomly tagged file with the header, path, old
 * bytes and new bytes, then locks it and syncs it. It then renames the file to its device-inode
 * name, and the open descriptor holds the lock until end() unlinks it. finishInterruptedSaves()
 * skips locked journals and deletes unrenamed ones. It passes each parsed journal to finish(),
 * which rewrites the list only while it is the same inode and still a cut-short overwrite.
 */
#include "list/savejournal.h"

#include "files/filefailure.h"
#include "list/listlock.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView Magic = "quibbleton unfinished save 1\n";
// A finished journal's name ends in this; one still being written has a dot and a random tag after
// it.
constexpr auto Suffix = ".journal"_L1;

// Loops over short writes and EINTR. With an offset it uses pwrite, which leaves the file position
// alone. Returns 0 or the errno.
int writeAll(int descriptor, QByteArrayView bytes, off_t at = -1)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t count = at < 0 ? ::write(descriptor, bytes.data() + done, std::size_t(bytes.size() - done))
                                     : ::pwrite(descriptor, bytes.data() + done, std::size_t(bytes.size() - done),
                                                at + done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        done += count;
    }
    return 0;
}

// Reads to the end of the file. Gives nothing on a read error, or once more than limit bytes have
// come, so an oversized file is refused rather than kept.
std::optional<QByteArray> readAll(int descriptor, qint64 limit)
{
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return bytes;
        bytes.append(buffer, count);
        if (bytes.size() > limit)
            return std::nullopt;
    }
}

void syncFolder(const QByteArray &folder)
{
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

struct Journal
{
    QByteArray path;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray oldBytes;
    QByteArray newBytes;
};

std::optional<Journal> parse(const QByteArray &bytes)
{
    if (!bytes.startsWith(Magic))
        return std::nullopt;
    const qsizetype headerEnd = bytes.indexOf('\n', Magic.size());
    if (headerEnd < 0)
        return std::nullopt;
    // The header holds five decimal numbers: device, inode, then the sizes of the path, the old
    // bytes and the new bytes.
    const QList<QByteArray> fields = bytes.mid(Magic.size(), headerEnd - Magic.size()).split(' ');
    if (fields.size() != 5)
        return std::nullopt;
    Journal journal;
    bool ok[5] = {};
    journal.device = fields[0].toULongLong(&ok[0]);
    journal.inode = fields[1].toULongLong(&ok[1]);
    const qsizetype pathSize = fields[2].toLongLong(&ok[2]);
    const qsizetype oldSize = fields[3].toLongLong(&ok[3]);
    const qsizetype newSize = fields[4].toLongLong(&ok[4]);
    // The sizes must add up exactly: a header ending at index 40 with sizes 20, 100 and 120 needs
    // 281 bytes in all.
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) || pathSize < 0 || oldSize < 0
        || newSize < 0 || bytes.size() != headerEnd + 1 + pathSize + oldSize + newSize)
        return std::nullopt;
    journal.path = bytes.mid(headerEnd + 1, pathSize);
    journal.oldBytes = bytes.mid(headerEnd + 1 + pathSize, oldSize);
    journal.newBytes = bytes.mid(headerEnd + 1 + pathSize + oldSize, newSize);
    return journal;
}

// What an overwrite from the start, cut short anywhere, leaves: the first
// `written` bytes of the new list over the old one, its tail not yet cut off.
bool isCutShortOverwrite(QByteArrayView now, QByteArrayView oldBytes, QByteArrayView newBytes)
{
    // Past the old length, the overwrite has gone beyond the old tail, so the file must be a
    // prefix of the new bytes.
    if (now.size() > oldBytes.size())
        return now.size() <= newBytes.size() && newBytes.startsWith(now);
    // Until the final ftruncate the file never gets shorter than the old list, so any other length
    // is not a mixture.
    if (now.size() != oldBytes.size())
        return false;
    qsizetype prefix = 0;
    while (prefix < now.size() && prefix < newBytes.size() && now[prefix] == newBytes[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < now.size() && now[now.size() - 1 - suffix] == oldBytes[oldBytes.size() - 1 - suffix])
        ++suffix;
    // The front match with the new bytes and the back match with the old bytes must cover the
    // file. With old aaaa and new bbbbbb, the file bbaa gives 2 and 2, a mixture; baba gives 1 and
    // 1, not a mixture.
    return now.size() - suffix <= prefix;
}

// Brings the list a journal names to its new contents, if it is still ours
// to finish. True when the journal is done with.
bool finish(const Journal &journal)
{
    const int descriptor = ::open(journal.path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // The file is gone, replaced by a link, or not writable by this user, so there is nothing left
    // to finish and the journal is dropped. Other errors keep it.
    if (descriptor < 0)
        return errno == ENOENT || errno == ELOOP || errno == EACCES || errno == EPERM;
    const auto closeFile = qScopeGuard([descriptor] { ::close(descriptor); });
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || quint64(info.st_dev) != journal.device
        || quint64(info.st_ino) != journal.inode)
        return true; // replaced since: not the file the journal is about
    // Busy keeps the journal for later. Held or Unavailable goes on, and the lock is let go when
    // it leaves scope.
    ListLock lock(QFile::decodeName(journal.path));
    if (lock.tryTake() == ListLock::State::Busy)
        return false; // someone is saving it now: next time
    const std::optional<QByteArray> now =
        readAll(descriptor, std::max(journal.oldBytes.size(), journal.newBytes.size()));
    if (!now || *now == journal.newBytes || !isCutShortOverwrite(*now, journal.oldBytes, journal.newBytes))
        return true; // done, or written by someone else since
    // Rewrites from offset 0, cuts the file to the new size and syncs it; any failure keeps the
    // journal.
    return writeAll(descriptor, journal.newBytes, 0) == 0 && ::ftruncate(descriptor, journal.newBytes.size()) == 0
        && ::fsync(descriptor) == 0;
}

} // namespace

QString SaveJournal::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/unfinished saves"_s;
}

SaveJournal::~SaveJournal()
{
    release();
}

void SaveJournal::release()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

int SaveJournal::begin(const QByteArray &resolvedName, const struct stat &file, const QByteArray &oldBytes,
                       const QByteArray &newBytes)
{
    // Between making the file and locking it, another copy may take it for a
    // kill's leftover and remove it: then it is written once more.
    int failure = write(resolvedName, file, oldBytes, newBytes);
    if (failure == ENOENT)
        failure = write(resolvedName, file, oldBytes, newBytes);
    return failure;
}

int SaveJournal::write(const QByteArray &resolvedName, const struct stat &file, const QByteArray &oldBytes,
                       const QByteArray &newBytes)
{
    release();
    const QString where = folder();
    // A failure without an errno is reported as ENOTDIR, so the result is never 0.
    if (const FolderFailure failure = makeFolder(where))
        return failure.systemError ? failure.systemError : ENOTDIR;
    const QByteArray folderName = QFile::encodeName(where);
    // Private whatever the umask: it holds the list's contents.
    ::chmod(folderName.constData(), 0700);
    // Named by device and inode, so a later journal for the same file replaces an earlier one on
    // rename.
    const QByteArray name = folderName + '/' + QByteArray::number(quint64(file.st_dev)) + '-'
        + QByteArray::number(quint64(file.st_ino)) + Suffix.data();
    const QByteArray writing = name + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    const int descriptor = ::open(writing.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return errno;
    // Held until the save ends (or the program does): the lock moves with the file when it is renamed.
    int failure = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    const QByteArray header = Magic.toByteArray() + QByteArray::number(quint64(file.st_dev)) + ' '
        + QByteArray::number(quint64(file.st_ino)) + ' ' + QByteArray::number(resolvedName.size()) + ' '
        + QByteArray::number(oldBytes.size()) + ' ' + QByteArray::number(newBytes.size()) + '\n';
    if (!failure)
        failure = writeAll(descriptor, header + resolvedName);
    if (!failure)
        failure = writeAll(descriptor, oldBytes);
    if (!failure)
        failure = writeAll(descriptor, newBytes);
    if (!failure && ::fsync(descriptor) != 0)
        failure = errno;
    // Renamed only once synced, so a finished name never holds a partial journal. A kill before
    // this leaves the tagged name, which the scan deletes.
    if (!failure && ::rename(writing.constData(), name.constData()) != 0)
        failure = errno;
    if (failure) {
        ::unlink(writing.constData());
        ::close(descriptor);
        return failure;
    }
    syncFolder(folderName);
    m_name = name;
    m_descriptor = descriptor;
    return 0;
}

void SaveJournal::end()
{
    // Does nothing before begin succeeds or after end. The file is unlinked while it is still
    // locked.
    if (m_name.isEmpty())
        return;
    ::unlink(m_name.constData());
    m_name.clear();
    release();
}

void SaveJournal::finishInterruptedSaves()
{
    const QByteArray folderName = QFile::encodeName(folder());
    DIR *entries = ::opendir(folderName.constData());
    if (!entries)
        return; // none was ever needed
    const auto closeFolder = qScopeGuard([entries] { ::closedir(entries); });
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray leaf(entry->d_name);
        const QByteArray name = folderName + '/' + leaf;
        if (!leaf.contains(Suffix.data()))
            continue;
        const int descriptor = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        const auto closeJournal = qScopeGuard([descriptor] { ::close(descriptor); });
        // Locked: a save of another copy is under way with it.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
            continue;
        if (!leaf.endsWith(Suffix.data())) {
            ::unlink(name.constData()); // a journal killed while it was written: its save never began
            continue;
        }
        // Allows at most three times 64 MiB for the path, old bytes and new bytes together; a
        // bigger journal reads as nothing and is deleted.
        const std::optional<QByteArray> bytes = readAll(descriptor, 3 * qint64(64) * 1024 * 1024);
        const std::optional<Journal> journal = bytes ? parse(*bytes) : std::nullopt;
        // An unreadable or malformed journal is deleted; a parsed one is deleted only when finish
        // is done with it.
        if (!journal || finish(*journal))
            ::unlink(name.constData());
    }
}
