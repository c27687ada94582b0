#pragma once
// The buzzword file: one entry per line, each written with CR LF, UTF-8
// without a byte-order mark. Reading accepts CR LF, CR or LF line ends. Each
// line that is not valid UTF-8 is read as Windows-1252, so lists written on
// older Windows systems load unchanged and one stray byte garbles only its
// own line. A file that starts with a UTF-16 byte-order mark (what
// spreadsheets save as "Unicode text") is read as UTF-16.

#include "list/listfileproblem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

QStringList decodeBuzzwords(const QByteArray &bytes);
QByteArray encodeBuzzwords(const QStringList &entries);

// Only regular files up to this size are read as lists: anything larger is
// no list a person keeps, and reading it would take the memory of the machine.
inline constexpr qint64 LargestBuzzwordFile = 64 * 1024 * 1024;

struct BuzzwordFileRead
{
    // NotAList: a folder, a device, a pipe, a file over LargestBuzzwordFile or
    // one that is not text (see listfilecheck.h); no entry is taken from it
    // (and nothing should be written over it).
    enum Status { Read, Missing, CannotOpen, NotAList, FailedPartWay };
    Status status = Missing;
    QStringList entries; // what was read, also when reading failed part-way
    ListFileProblem problem; // why it failed
};
BuzzwordFileRead readBuzzwordFile(const QString &path);

// Writes atomically: the new list is written beside the old one (a hidden
// ".NAME.quibbleton-save-XXXXXX") and renamed over it, so the old file stays
// whole until the new one is complete. Where the folder takes no new file, or
// a new file would lose the old one's other names (hard links), owner or
// ACLs, the file is rewritten in place instead, a copy of the change kept
// first in the user's own data folder (savejournal.h). Only a regular file
// (or none) is written, and never a list over LargestBuzzwordFile, which
// could not be read back. Returns why it failed, or no problem.
ListFileProblem writeBuzzwordFile(const QString &path, const QStringList &entries);

// Removes what saves killed part-way left beside the list at `path` (their
// hidden files, see writeBuzzwordFile). Only for a caller holding the list's
// lock: another copy's save under way would lose its file.
void removeLeftoverSaves(const QString &path);
