#pragma once
// Where the buzzword file lives: remembered per user in the settings store
// under Config/"Buzzword Path". Reading asks with the "**nofile**" sentinel,
// so getting exactly that back means nothing is stored.

#include <QString>

inline constexpr auto NoFileSentinel = "**nofile**";

struct StoredBuzzwordPath
{
    bool stored = false; // false: nothing stored, the caller warns and takes the default
    QString path;
};
StoredBuzzwordPath readBuzzwordPath();

// Whether the path reached the settings file, and if not, why.
struct BuzzwordPathWrite
{
    bool written = true;
    QString settingsFile; // the file the settings store writes
    int systemError = 0;  // errno of why it cannot be written; 0 when unknown (a bad format)
};
BuzzwordPathWrite writeBuzzwordPath(const QString &path);

// The per-user data folder followed by the separator and "Buzzwords.txt".
QString defaultBuzzwordPath();
