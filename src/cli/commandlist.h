#pragma once
// The list a command-line run uses: named with --list, or else the one the
// window uses; read, checked and counted the same way for sheets and for a
// hosted game. What goes wrong is said on standard error, one line each.

#include "files/bytefilename.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <variant>

struct CommandLine;

struct CommandList
{
    QStringList entries;
    QString path;  // where it was read from
    QString shown; // how messages name it
    // A name Qt's text names cannot carry is reached through this
    // descriptor, and `path` is valid while it is open.
    OpenedPath byBytes;
};

// The list, or the exit status after saying why not (1). `beforeReading`
// runs once the list's path is known and before it is read (the sheets'
// destination checks); a non-zero status it gives stops there.
std::variant<CommandList, int> readCommandList(
    const CommandLine &command,
    const std::function<int(const QString &path, const QString &shown)> &beforeReading = {});

// One line on standard error, after the program's name, as GNU tools say things.
void sayOnStandardError(const QString &text);
