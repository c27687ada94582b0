#pragma once
// Whether a path can hold the buzzword list, decided in one place for every
// way a path comes in: the stored location, a file named on the command line
// or with --list, the file chooser, a path typed into the window. A file that
// is no list (a folder, a device or pipe, a picture, a PDF, a program) is
// never read as one, and so is never written over with the list either.

#include "list/listfileproblem.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

enum class ListFileUse {
    Read,  // only reading: a missing file or folder is an empty list, no problem
    Write, // the list will be saved there: the folder must exist, the file be writable
};

// Looks at the file at `path` (following symbolic links) as a list to be used
// as `use` says. Reads it to tell text from binary, never waits on a pipe.
ListFileProblem checkListFile(const QString &path, ListFileUse use);

// The file behind an open descriptor, known to be no larger than the read
// limit, is looked at as a list: its kind and size, not its contents.
ListFileProblem::Kind listFileKind(unsigned fileMode, qint64 size);

// Whether `bytes`, the start of a file (or all of it), are the text of a
// list: no known binary format at the start, no NUL byte (except in UTF-16
// text), and at the start nothing libmagic names as data (see textkind.h).
// Gives the format found, with libmagic's words for Format::Described.
struct BinaryContent
{
    ListFileProblem::Format format = ListFileProblem::Format::Unknown;
    QString description;
};
std::optional<BinaryContent> binaryContent(QByteArrayView bytes, bool atStart = true);
