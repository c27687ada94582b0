/*
 * Writes new bytes to a randomly named hidden file in the target's folder and renames it over the
 * target on commit, so the target name only ever names a whole file. Calls go open, then write any
 * number of times, then commit. cancel, also run by the destructor, closes the hidden file and
 * unlinks it while it still exists. Each step returns 0 or an error number.
 */
#include "list/bytenamedsave.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

ByteNamedSave::~ByteNamedSave()
{
    cancel();
}

int ByteNamedSave::open()
{
    // The folder is held open as a descriptor, so the create and the rename resolve against the
    // same folder even if its path changes meanwhile.
    m_folder = OpenedPath(m_name.folder(), O_DIRECTORY);
    if (!m_folder.isOpen())
        return m_folder.error();
    struct stat existing {};
    // Only an existing regular file counts as replaced; otherwise the new file is made with 0666,
    // narrowed by the umask.
    const bool replaces = ::fstatat(m_folder.descriptor(), m_name.leaf().constData(), &existing, 0) == 0
        && S_ISREG(existing.st_mode);
    // Unreadable by others until it has the permissions of the file it replaces.
    const mode_t mode = replaces ? 0600 : 0666;
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // O_EXCL makes a clash with an existing name fail with EEXIST instead of opening that file.
    // Each clash tries eight fresh random characters, up to 100 times.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray beside(".quibbleton-");
        for (int i = 0; i < 8; ++i)
            beside += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        const int file = ::openat(m_folder.descriptor(), beside.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (file < 0 && errno == EEXIST)
            continue;
        if (file < 0)
            return errno;
        m_file = file;
        m_beside = beside;
        // The replaced file's permission bits, setuid and sticky included (07777), are copied. On
        // failure the hidden file is removed and the errno returned.
        if (replaces && ::fchmod(m_file, existing.st_mode & 07777) != 0) {
            const int failure = errno;
            cancel();
            return failure;
        }
        return 0;
    }
    return EEXIST;
}

int ByteNamedSave::write(const QByteArray &bytes)
{
    if (m_file < 0)
        return EBADF;
    qsizetype done = 0;
    // write may write fewer bytes than asked or be interrupted, so it repeats until every byte is
    // written; a zero return is taken as a full disk.
    while (done < bytes.size()) {
        const ssize_t count = ::write(m_file, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        if (count == 0)
            return ENOSPC;
        done += count;
    }
    return 0;
}

int ByteNamedSave::commit()
{
    if (m_file < 0)
        return EBADF;
    // As QSaveFile: synced where the file system can, a failure to sync not fatal.
    ::fsync(m_file);
    // m_file is reset before close, so cancel does not close it a second time when close fails,
    // yet still unlinks the hidden file.
    const int file = std::exchange(m_file, -1);
    if (::close(file) != 0) {
        const int failure = errno;
        cancel();
        return failure;
    }
    if (::renameat(m_folder.descriptor(), m_beside.constData(), m_folder.descriptor(), m_name.leaf().constData()) != 0) {
        const int failure = errno;
        cancel();
        return failure;
    }
    // Cleared after the rename, so neither cancel nor the destructor unlinks the file that now
    // carries the target's name.
    m_beside.clear();
    return 0;
}

void ByteNamedSave::cancel()
{
    closeFile();
    if (!m_beside.isEmpty() && m_folder.isOpen())
        ::unlinkat(m_folder.descriptor(), m_beside.constData(), 0);
    m_beside.clear();
}

void ByteNamedSave::closeFile()
{
    if (m_file >= 0)
        ::close(std::exchange(m_file, -1));
}
