#pragma once
// What the text of the path field names. A user may type "~" for the home
// folder, as in a shell. A relative path names no file: it would depend on
// the folder the program happened to be started in, so it is refused rather
// than written somewhere the user never looks.

#include <QString>

struct TypedPath
{
    enum Kind { Empty, Relative, Full };
    Kind kind = Empty;
    QString path; // Full: the path with "~" expanded; otherwise the text as typed
};
TypedPath resolveTypedPath(const QString &typed);
