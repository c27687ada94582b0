/*
 * Picks the paths file choosers start on by walking up from the wanted folder to one that exists,
 * with fallbacks to standard folders.
 */
#include "list/chooserfolder.h"

#include "list/buzzwordpath.h"
#include "list/typedpath.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString nearestExistingFolder(QString folder)
{
    // Climbs to parents until one is a folder. The root is its own parent, so reaching it without
    // finding one gives the home folder. For example, with /home/u/a/b missing, it tries
    // /home/u/a, then /home/u.
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return QDir::homePath();
        folder = parent;
    }
    return folder;
}

} // namespace

QString listChooserStart(const QString &typedLocation)
{
    const TypedPath typed = resolveTypedPath(typedLocation);
    // A location that is not a full path starts on the default file name in the home folder.
    if (typed.kind != TypedPath::Full)
        return QDir(QDir::homePath()).filePath(QFileInfo(defaultBuzzwordPath()).fileName());
    const QFileInfo file(typed.path);
    if (typed.path == defaultBuzzwordPath())
        QDir().mkpath(file.absolutePath()); // where it fails, the nearest folder is taken below
    return QDir(nearestExistingFolder(file.absolutePath())).filePath(file.fileName());
}

QString pdfChooserFolder(const QString &lastUsed)
{
    // An empty or vanished last folder is passed over.
    if (!lastUsed.isEmpty() && QFileInfo(lastUsed).isDir())
        return lastUsed;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
