/*
 * Turns errno values into short lowercase reasons for messages, and makes a folder path, naming
 * the exact folder that could not be made.
 */
#include "list/filefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FileFailure", text);
}

} // namespace

// Common errors get their own translated wording. Any other takes strerror's text with its first
// letter lowered, so it fits inside a sentence such as the "(%2)" below.
QString fileFailureReason(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return tr("permission denied");
    case ENOENT:
        return tr("not found");
    case ENOSPC:
    case EDQUOT:
        return tr("disk full");
    case EROFS:
        return tr("read-only file system");
    case EISDIR:
        return tr("it is a folder");
    case ENOTDIR:
        return tr("a part of the path is not a folder");
    case ENAMETOOLONG:
        return tr("the name is too long");
    case EFBIG:
        return tr("the file is too large");
    case EIO:
        return tr("input/output error");
    default:
        break;
    }
    QString text = QString::fromLocal8Bit(std::strerror(errorNumber));
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

QString makeFolder(const QString &folder)
{
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    struct stat info {};
    // A path that exists is never created: it passes if it is a folder and is reported otherwise.
    if (::stat(QFile::encodeName(absolute).constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return {};
        return tr("%1 is not a folder.").arg(QDir::toNativeSeparators(absolute));
    }
    // Each missing folder from the top down, so the one that fails is named.
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    QString path;
    for (const QString &part : parts) {
        path += u'/' + part;
        const QByteArray name = QFile::encodeName(path);
        // EEXIST is accepted because the folder may already exist or appear meanwhile. The stat
        // then checks it is a folder, so a file in the way gives "… is not a folder."
        if (::mkdir(name.constData(), 0777) == 0 || errno == EEXIST) {
            if (::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode))
                continue;
            return tr("%1 is not a folder.").arg(QDir::toNativeSeparators(path));
        }
        // errno is saved before the translation calls, which could change it.
        const int failure = errno;
        return tr("The folder %1 could not be created (%2).")
            .arg(QDir::toNativeSeparators(path), fileFailureReason(failure));
    }
    return {};
}
