#include "list/listlocation.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

TypedPath ListLocation::current()
{
    const StoredBuzzwordPath remembered = stored();
    return resolve(remembered.stored ? remembered.path : defaultPath());
}

ListFileProblem ListLocation::checkChosen(const QString &path)
{
    ListFileProblem problem = checkListFile(path, ListFileUse::Write);
    if (problem)
        return problem;
    const QString folder = QFileInfo(path).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
        const int failure = errno;
        problem.kind = failure == EACCES || failure == EROFS ? ListFileProblem::Kind::FolderWriteProtected
                                                             : ListFileProblem::Kind::SystemError;
        problem.path = folder;
        problem.systemError = failure;
    }
    return problem;
}
