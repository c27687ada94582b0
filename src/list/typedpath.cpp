/*
 * Sorts typed path text into Empty, Relative or Full, expanding a leading "~" first so that "~/x"
 * counts as Full.
 */
#include "list/typedpath.h"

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
