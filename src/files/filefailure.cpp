/*
 * Turns errno values into short lower-case reasons, and makes a folder with its parents while
 * naming the first folder on the way that fails. Common errors get translated wordings, and any
 * other number falls back to the system's strerror text.
 */
#include "files/filefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// The sentences this file words, translated under a context of their own.
class FileFailureText
{
    // Gives tr() the translation context FileFailure without making the class a QObject.
    Q_DECLARE_TR_FUNCTIONS(FileFailure)
};

} // namespace

QString fileFailureReason(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return FileFailureText::tr("permission denied");
    case ENOENT:
        return FileFailureText::tr("not found");
    case ENOSPC:
    case EDQUOT:
        return FileFailureText::tr("disk full");
    case EROFS:
        return FileFailureText::tr("read-only file system");
    case EISDIR:
        return FileFailureText::tr("it is a folder");
    case ENOTDIR:
        return FileFailureText::tr("a part of the path is not a folder");
    case ENAMETOOLONG:
        return FileFailureText::tr("the name is too long");
    case EFBIG:
        return FileFailureText::tr("the file is too large");
    case EIO:
        return FileFailureText::tr("input/output error");
    default:
        break;
    }
    // The first character is lowered so that the system text reads like the translated reasons.
    QString text = QString::fromLocal8Bit(std::strerror(errorNumber));
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

FolderFailure makeFolder(const QString &folder)
{
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    struct stat info {};
    // An existing folder is success at once, and anything else already at the path is NotAFolder.
    if (::stat(QFile::encodeName(absolute).constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return {};
        return {FolderFailure::Kind::NotAFolder, absolute};
    }
    // Each missing folder from the top down, so the one that fails is named.
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    QString path;
    for (const QString &part : parts) {
        // For "/a/b/c" the paths tried are "/a", then "/a/b", then "/a/b/c".
        path += u'/' + part;
        const QByteArray name = QFile::encodeName(path);
        // EEXIST counts as made, but only once stat shows a folder there. The 0777 mode is reduced
        // by the umask.
        if (::mkdir(name.constData(), 0777) == 0 || errno == EEXIST) {
            if (::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode))
                continue;
            return {FolderFailure::Kind::NotAFolder, path};
        }
        return {FolderFailure::Kind::CannotCreate, path, errno};
    }
    return {};
}
