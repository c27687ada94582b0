#pragma once
// Where the file choosers open. A chooser shown on a folder that does not
// exist opens the folder the program was started from, which the user never
// meant; so each opens on a folder that exists, as near as can be to the
// file it is about.

#include <QString>

// The path the list file chooser starts with: the list's own path when its
// folder exists (the default folder is made first, as the list's home);
// otherwise the same name in the nearest folder above that exists. A typed
// location that is no full path starts in the home folder.
QString listChooserStart(const QString &typedLocation);

// The folder Save as PDF… opens in: `lastUsed` while it exists, else
// Documents, else the home folder.
QString pdfChooserFolder(const QString &lastUsed);
