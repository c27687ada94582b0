#include "output/pdfdestination.h"

#include "files/filefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The sentences this file words, translated under a context of their own.
class PdfDestinationText
{
    Q_DECLARE_TR_FUNCTIONS(PdfDestination)
};

PdfDestinationProblem problem(PdfDestinationProblem::Kind kind, const QString &path, int systemError = 0)
{
    return {kind, path, systemError};
}

// Whether the regular file open at `descriptor` starts as every PDF file does.
bool startsAsPdf(int descriptor)
{
    char start[5] = {};
    ssize_t got = 0;
    while (got < ssize_t(sizeof start)) {
        const ssize_t count = ::read(descriptor, start + got, sizeof start - std::size_t(got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        got += count;
    }
    return QByteArrayView(start, sizeof start) == QByteArrayView("%PDF-");
}

} // namespace

PdfDestinationProblem checkPdfDestination(const QString &destination, const QString &listInUse)
{
    using Kind = PdfDestinationProblem::Kind;
    const QByteArray name = QFile::encodeName(destination);
    struct stat target {};
    if (::stat(name.constData(), &target) != 0) {
        if (errno == ENOENT)
            return {};
        return problem(Kind::SystemError, destination, errno);
    }
    if (S_ISDIR(target.st_mode))
        return problem(Kind::Folder, destination);
    if (!S_ISREG(target.st_mode))
        return problem(Kind::NotARegularFile, destination);
    struct stat list {};
    if (!listInUse.isEmpty() && ::stat(QFile::encodeName(listInUse).constData(), &list) == 0
        && list.st_dev == target.st_dev && list.st_ino == target.st_ino)
        return problem(Kind::IsTheList, destination);

    // Never blocking: it may have become a pipe since the stat.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return problem(Kind::SystemError, destination, errno);
    struct stat opened {};
    const bool pdf = ::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) && startsAsPdf(descriptor);
    ::close(descriptor);
    if (!pdf)
        return problem(Kind::NotAPdf, destination);
    return {};
}

PdfDestinationProblem checkPdfDestination(const ByteFileName &destination, const QString &listInUse)
{
    if (destination.isText())
        return checkPdfDestination(destination.text(), listInUse);
    // What the name leads to, looked at through Qt's path to it.
    const OpenedPath target(destination.bytes());
    PdfDestinationProblem found;
    if (target.isOpen())
        found = checkPdfDestination(target.path(), listInUse);
    else if (target.error() != ENOENT)
        found = problem(PdfDestinationProblem::Kind::SystemError, {}, target.error());
    found.path = destination.shown();
    return found;
}

QString PdfDestinationProblem::sentence() const
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::IsTheList:
        return PdfDestinationText::tr("%1 is the buzzword list, so it is not replaced by a PDF file. Choose another name.").arg(shown);
    case Kind::NotAPdf:
        return PdfDestinationText::tr("%1 already exists and is not a PDF file, so it is not replaced. Choose another name.").arg(shown);
    case Kind::Folder:
        return PdfDestinationText::tr("%1 is a folder, not a file.").arg(shown);
    case Kind::NotARegularFile:
        return PdfDestinationText::tr("%1 is not a regular file (it is a device or a pipe), so no PDF file is written there.").arg(shown);
    case Kind::SystemError:
        return PdfDestinationText::tr("%1 could not be looked at (%2), so it is not replaced.").arg(shown, fileFailureReason(systemError));
    }
    return {};
}
