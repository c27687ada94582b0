/*
 * Takes one stat of a path, following links, and records its kind, device, inode, size and
 * modification time.
 */
#include "files/fileidentity.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

FileIdentity FileIdentity::of(const QString &path)
{
    FileIdentity identity;
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) {
        // An empty path, or one whose folder part is gone, is Missing. Any other stat failure is
        // Unknown.
        const bool gone = path.isEmpty() || errno == ENOENT || errno == ENOTDIR;
        identity.kind = gone ? Kind::Missing : Kind::Unknown;
        return identity;
    }
    identity.kind = S_ISREG(info.st_mode) ? Kind::Regular : Kind::Other;
    identity.device = quint64(info.st_dev);
    identity.inode = quint64(info.st_ino);
    identity.size = qint64(info.st_size);
    identity.modifiedNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + qint64(info.st_mtim.tv_nsec);
    return identity;
}
