#include "list/typedpath.h"

#include <QCoreApplication>
#include <QDir>

TypedPath resolveTypedPath(const QString &typed)
{
    if (typed.isEmpty())
        return {};
    QString path = QDir::fromNativeSeparators(typed);
    if (path == u'~' || path.startsWith(u"~/"))
        path.replace(0, 1, QDir::homePath());
    if (QDir::isRelativePath(path))
        return {TypedPath::Relative, typed};
    return {TypedPath::Full, QDir::toNativeSeparators(path)};
}

QString notAFullPathReason(const QString &typed)
{
    return QCoreApplication::translate("TypedPath",
                                       "\u201c%1\u201d is not a full path. Type one that starts with / "
                                       "(or ~/ for your home folder), or choose the file with the \u201c...\u201d button.")
        .arg(typed);
}
