#include "files/bytenamedsave.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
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
    // A link is followed, as QSaveFile follows it: the file it leads to is
    // replaced and the link stays. A relative link leads on from its own folder.
    ByteFileName name = m_name;
    for (int links = 0;; ++links) {
        OpenedPath folder(name.folder(), O_DIRECTORY);
        if (!folder.isOpen())
            return folder.error();
        m_folder = std::move(folder);
        m_leaf = name.leaf();
        char target[PATH_MAX];
        const ssize_t size = ::readlinkat(m_folder.descriptor(), m_leaf.constData(), target, sizeof target);
        if (size < 0)
            break; // not a link, or nothing there yet
        if (links == MaximumLinks)
            return ELOOP;
        const QByteArray link(target, size);
        name = ByteFileName(link.startsWith('/') ? link : QFile::encodeName(m_folder.path()) + '/' + link);
    }
    struct stat existing {};
    const bool replaces = ::fstatat(m_folder.descriptor(), m_leaf.constData(), &existing, 0) == 0
        && S_ISREG(existing.st_mode);
    // A file the user may not write is not theirs to replace, even where the
    // folder would let a rename do it (QSaveFile refuses it too).
    if (replaces && ::faccessat(m_folder.descriptor(), m_leaf.constData(), W_OK, 0) != 0)
        return errno;
    // Unreadable by others until it has the permissions of the file it replaces.
    const mode_t mode = replaces ? 0600 : 0666;
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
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
    const int file = std::exchange(m_file, -1);
    if (::close(file) != 0) {
        const int failure = errno;
        cancel();
        return failure;
    }
    if (::renameat(m_folder.descriptor(), m_beside.constData(), m_folder.descriptor(), m_leaf.constData()) != 0) {
        const int failure = errno;
        cancel();
        return failure;
    }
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
