#pragma once
// Why a file could not be read or written, in the few words a user needs:
// "permission denied", "not found", "disk full", "read-only file system".
// The system's error number says it; Qt's own error texts lose it.

#include <QString>

// A short reason, lower case, for an errno value; the system's own text for
// numbers without a plainer wording.
QString fileFailureReason(int errorNumber);

// Makes `folder` and its missing parents, like mkdir -p. Returns an empty
// text on success, else a sentence naming the folder that could not be made
// and why ("The folder … could not be created (permission denied).").
QString makeFolder(const QString &folder);
