/*
 * Stores and reads the list's location in the per-user QSettings store. When a write fails, it
 * checks the settings file and its folder with stat and access, so the caller gets an errno it can
 * show.
 */
#include "list/buzzwordpath.h"
#include "list/typedpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
constexpr auto Group = "Config";
constexpr auto Key = "Buzzword Path";
} // namespace

StoredBuzzwordPath readBuzzwordPath()
{
    QSettings settings;
    settings.beginGroup(QLatin1StringView(Group));
    const QString sentinel = QString::fromLatin1(NoFileSentinel);
    const QString value = settings.value(QLatin1StringView(Key), sentinel).toString();
    // A stored value equal to the sentinel reads as nothing stored, the same as a missing key.
    if (value == sentinel)
        return {};
    return {true, value};
}

BuzzwordPathWrite writeBuzzwordPath(const QString &path)
{
    QSettings settings;
    settings.beginGroup(QLatin1StringView(Group));
    settings.setValue(QLatin1StringView(Key), path);
    // sync writes now, so status() tells whether the path actually reached the file.
    settings.sync();
    BuzzwordPathWrite result;
    if (settings.status() == QSettings::NoError)
        return result;
    result.written = false;
    result.settingsFile = settings.fileName();
    // QSettings says only that it failed: the file system says why.
    const QByteArray name = QFile::encodeName(result.settingsFile);
    const QByteArray folder = QFile::encodeName(QFileInfo(result.settingsFile).absolutePath());
    struct stat info {};
    // Checked in turn: a settings path that is a folder gives EISDIR; an existing file that cannot
    // be written gives its errno (a missing one is fine, it would be made); otherwise the folder
    // must be writable and searchable. If every check passes, systemError stays 0.
    if (::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        result.systemError = EISDIR;
    else if (::access(name.constData(), W_OK) != 0 && errno != ENOENT)
        result.systemError = errno;
    else if (::access(folder.constData(), W_OK | X_OK) != 0)
        result.systemError = errno;
    return result;
}

QString defaultBuzzwordPath()
{
    // An installed program's own folder is not writable, so the list lives
    // in the per-user data folder instead.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The file sits in a program folder of its own inside the generic data location.
    return QDir::toNativeSeparators(folder + u"/Quibbleton/Buzzwords.txt"_s);
}
