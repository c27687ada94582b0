#pragma once
// Where the buzzword list lives, the same for the window and the command
// line: the location remembered per user, the default one, what a typed or
// stored text names ("~" is the home folder; a relative path names no file),
// and what a chosen path may be. Both read the location only through here, so
// a location one of them takes is never refused or read elsewhere by the other.

#include "list/buzzwordpath.h"
#include "list/listfilecheck.h"
#include "list/typedpath.h"

#include <QString>

// Where the window's list is at start, worked out once for the list read
// early, on other cores, and for the window itself.
struct StartLocation
{
    QString text;       // the location as the window's field shows it
    bool remembered = false; // false on a first start: nothing given, nothing stored
    QString file;       // the full path it names; empty when it names no file (relative)
};

class ListLocation
{
public:
    // The remembered location; nothing stored when the "**nofile**" sentinel comes back.
    static StoredBuzzwordPath stored() { return readBuzzwordPath(); }
    static BuzzwordPathWrite store(const QString &path) { return writeBuzzwordPath(path); }
    // The per-user data folder followed by "Buzzwords.txt".
    static QString defaultPath() { return defaultBuzzwordPath(); }

    // What the text of a location names: "~" expanded, relative refused.
    static TypedPath resolve(const QString &text) { return resolveTypedPath(text); }

    // The list the program uses when no file is named: the remembered
    // location, else the default, resolved.
    static TypedPath current();

    // The window's list at start: the file given on the command line, else
    // the remembered location, else the default.
    static StartLocation atStart(const QString &givenFile);

    // Whether the list may be saved at `path`, a full path the user chose:
    // the same check of the file every way in uses, and a folder the program
    // can write in (the chooser offers no read-only places).
    static ListFileProblem checkChosen(const QString &path);
};
