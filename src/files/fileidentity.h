#pragma once
// What a file on disk is right now, cheaply (one stat): which file (device and
// inode), how long, and when it last changed, to the nanosecond. Two equal
// identities at one path mean nobody wrote the file in between, so a save can
// tell its own file from one another program changed or replaced.

#include <QString>
#include <QtGlobal>

struct FileIdentity
{
    enum class Kind {
        Missing, // nothing at the path (or its folder is gone)
        Regular, // an ordinary file
        Other,   // a folder, device, pipe or socket: nothing to read or save whole
        Unknown, // the path could not be looked at (permission denied and the like)
    };
    Kind kind = Kind::Missing;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    bool operator==(const FileIdentity &) const = default;
    bool isRegular() const { return kind == Kind::Regular; }

    // Follows symbolic links: the identity is that of the file a link leads to.
    static FileIdentity of(const QString &path);
};
