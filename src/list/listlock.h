#pragma once
// Where the lock lives that makes saves of one list file take turns, across
// every copy of the program on this machine: each copy may reach the file by
// another path (a symbolic link, a bind mount, a hard link) and may run with
// its own runtime folder, so the lock is named after the file itself and kept
// in the machine's shared temporary folder.

#include <QString>

// The lock file's path for the list at `absolutePath`, which need not exist yet.
QString listLockPath(const QString &absolutePath);
