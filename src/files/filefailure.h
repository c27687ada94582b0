#pragma once
// Why a file could not be read or written, in the few words a user needs:
// "permission denied", "not found", "disk full", "read-only file system".
// The system's error number says it; Qt's own error texts lose it.

#include <QString>

// A short reason, lower case, for an errno value; the system's own text for
// numbers without a plainer wording.
QString fileFailureReason(int errorNumber);

// Why a folder could not be made: the folder on the way that failed, and how.
struct FolderFailure
{
    enum class Kind { None, NotAFolder, CannotCreate };
    Kind kind = Kind::None;
    QString path;        // the folder (or what stands in its place) that failed
    int systemError = 0; // errno, for CannotCreate
    explicit operator bool() const { return kind != Kind::None; }
};

// Makes `folder` and its missing parents, like mkdir -p, naming the one that
// could not be made.
FolderFailure makeFolder(const QString &folder);
