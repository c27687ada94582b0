#include "list/listfileread.h"
#include "list/listfilecheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// A file that keeps changing while it is read is given up on after this many tries.
constexpr int ReadAttempts = 4;

// The sentences this file words, translated under a context of their own.
class ListFileReadText
{
    Q_DECLARE_TR_FUNCTIONS(ListFileRead)
};

} // namespace

QString absoluteListPath(const QString &path)
{
    const QFileInfo file(path);
    QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        folder = file.absolutePath();
    return QDir::cleanPath(folder + u'/' + file.fileName());
}

QString notAListFile(const QString &path, const FileIdentity &identity)
{
    if (identity.kind != FileIdentity::Kind::Other && identity.kind != FileIdentity::Kind::Regular)
        return {};
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {}; // gone meanwhile: the read says what it finds
    ListFileProblem problem;
    problem.kind = listFileKind(info.st_mode, info.st_size);
    problem.path = path;
    return problem.sentence();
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
        contents.error = notAListFile(path, before);
        if (!contents.error.isEmpty()) {
            contents.status = BuzzwordFileRead::CannotOpen;
            return contents;
        }
        BuzzwordFileRead read = readBuzzwordFile(path);
        contents.status = read.status;
        contents.entries = std::move(read.entries);
        contents.error = read.error;
        if (read.status != BuzzwordFileRead::Read)
            return contents;
        if (FileIdentity::of(path) == before)
            return contents;
        // Written to while being read: what was read may be half of each version.
    }
    contents.status = BuzzwordFileRead::FailedPartWay;
    contents.error = ListFileReadText::tr("%1 kept changing while it was read.").arg(QDir::toNativeSeparators(path));
    return contents;
}
