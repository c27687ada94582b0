#include "list/listlock.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Not $TMPDIR nor the runtime folder: copies started from different sessions
// or with different settings must still meet here.
constexpr auto SharedLockFolder = "/tmp"_L1;

bool statOf(const QString &path, struct stat &info)
{
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

QString identityKey(const struct stat &info)
{
    return QString::number(quint64(info.st_dev)) + u':' + QString::number(quint64(info.st_ino));
}

// A list replaced by rename gets a new inode at every save, so an ordinary
// file is named by its folder's identity and its own name, links resolved. A
// file with several hard links is rewritten in place, keeping its inode,
// which then names it whichever name it is reached by.
QString fileKey(const QString &absolutePath)
{
    struct stat info {};
    if (statOf(absolutePath, info) && S_ISREG(info.st_mode) && info.st_nlink > 1)
        return u"inode "_s + identityKey(info);
    const QString resolved = QFileInfo(absolutePath).canonicalFilePath();
    const QFileInfo file(resolved.isEmpty() ? absolutePath : resolved);
    struct stat folder {};
    if (statOf(file.absolutePath(), folder))
        return u"in "_s + identityKey(folder) + u'/' + file.fileName();
    return u"path "_s + file.absoluteFilePath();
}

} // namespace

QString listLockPath(const QString &absolutePath)
{
    const QByteArray hash = QCryptographicHash::hash(fileKey(absolutePath).toUtf8(), QCryptographicHash::Sha256);
    return SharedLockFolder + u"/quibbleton-list-"_s + QString::fromLatin1(hash.toHex().left(32)) + u".lock"_s;
}
