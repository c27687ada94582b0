#include "list/listfileread.h"
#include "list/listfilecheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// A file that keeps changing while it is read is given up on after this many tries.
constexpr int ReadAttempts = 4;

} // namespace

QString absoluteListPath(const QString &path)
{
    const QFileInfo file(path);
    QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        folder = file.absolutePath();
    return QDir::cleanPath(folder + u'/' + file.fileName());
}

ListFileProblem notAListFile(const QString &path, const FileIdentity &identity)
{
    if (identity.kind != FileIdentity::Kind::Other && identity.kind != FileIdentity::Kind::Regular)
        return {};
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {}; // gone meanwhile: the read says what it finds
    return ListFileProblem::of(listFileKind(info.st_mode, info.st_size), path);
}

ListFileContents readListFile(const QString &path)
{
    ListFileContents contents;
    for (int attempt = 0; attempt < ReadAttempts; ++attempt) {
        const FileIdentity before = FileIdentity::of(path);
        contents.identity = before;
        if (before.kind == FileIdentity::Kind::Missing) {
            contents.status = BuzzwordFileRead::Missing;
            return contents;
        }
        // A pipe or device would block or never end; neither is a list.
        contents.problem = notAListFile(path, before);
        if (contents.problem) {
            contents.status = BuzzwordFileRead::CannotOpen;
            return contents;
        }
        BuzzwordFileRead read = readBuzzwordFile(path);
        contents.status = read.status;
        contents.entries = std::move(read.entries);
        contents.problem = std::move(read.problem);
        if (read.status != BuzzwordFileRead::Read)
            return contents;
        if (FileIdentity::of(path) == before)
            return contents;
        // Written to while being read: what was read may be half of each version.
    }
    contents.status = BuzzwordFileRead::FailedPartWay;
    contents.problem = ListFileProblem::of(ListFileProblem::Kind::KeptChanging, path);
    return contents;
}
