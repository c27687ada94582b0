#pragma once
// Reading a list file whole, as the list document and the early read at
// start-up both do: only a regular file of list size is opened, and a file
// written to while it is read is read again, so what comes back is one
// version of the file, never half of two.

#include "files/fileidentity.h"
#include "list/buzzwordfile.h"

#include <QString>
#include <QStringList>

struct ListFileContents
{
    BuzzwordFileRead::Status status = BuzzwordFileRead::Missing;
    QStringList entries;   // in file order
    FileIdentity identity; // the file as it was when read
    ListFileProblem problem; // why it could not be read whole
};

// One spelling for one file, so two copies given the same file through
// different (relative, symlinked) folder names agree on it.
QString absoluteListPath(const QString &path);

// Why the file at `path` is no list file (a folder, device, pipe or a file
// too large), or no problem if it may be one.
ListFileProblem notAListFile(const QString &path, const FileIdentity &identity);

// Reads the file at `absolutePath`; safe on any thread.
ListFileContents readListFile(const QString &absolutePath);
