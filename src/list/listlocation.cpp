/*
 * Decides where the list lives and whether a chosen save path may be used. current() calls atStart
 * with no given file, so both take a given file, else the stored location, else the default.
 */
#include "list/listlocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

TypedPath ListLocation::current()
{
    return resolve(atStart({}).text);
}

StartLocation ListLocation::atStart(const QString &givenFile)
{
    StartLocation start;
    if (!givenFile.isEmpty()) {
        start.text = QDir::toNativeSeparators(givenFile);
        start.remembered = true;
    } else if (const StoredBuzzwordPath remembered = stored(); remembered.stored) {
        start.text = remembered.path;
        start.remembered = true;
    } else {
        start.text = defaultPath();
    }
    const TypedPath typed = resolve(start.text);
    // A relative text keeps its shown text but names no file.
    start.file = typed.kind == TypedPath::Full ? typed.path : QString();
    return start;
}

ListFileProblem ListLocation::checkChosen(const QString &path)
{
    ListFileProblem problem = checkListFile(path, ListFileUse::Write);
    if (problem)
        return problem;
    const QString folder = QFileInfo(path).absolutePath();
    // Making files needs write and search rights on the folder; EACCES or EROFS means protected,
    // other errnos a system error.
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
        const int failure = errno;
        problem.kind = failure == EACCES || failure == EROFS ? ListFileProblem::Kind::FolderWriteProtected
                                                             : ListFileProblem::Kind::SystemError;
        problem.path = folder;
        problem.systemError = failure;
    }
    return problem;
}
