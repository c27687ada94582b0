/*
 * Decides whether a PDF may be written at a given name. A name that does not exist passes. A
 * folder, a file that is not regular, or the list file in use is refused. An existing regular file
 * passes only if its first five bytes are the PDF signature. The byte-name overload reaches the
 * name through OpenedPath and runs the text check on the path it gives. It then relabels any
 * result with the name as shown.
 */
#include "output/pdfdestination.h"


#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the regular file open at `descriptor` starts as every PDF file does.
bool startsAsPdf(int descriptor)
{
    char start[5] = {};
    ssize_t got = 0;
    // Loops because read may return fewer bytes than asked, and retries on EINTR. End of file or
    // an error means not a PDF, so a file shorter than five bytes is refused.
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

OutputProblem checkPdfDestination(const QString &destination, const QString &listInUse)
{
    using Kind = OutputProblem::Kind;
    const QByteArray name = QFile::encodeName(destination);
    struct stat target {};
    if (::stat(name.constData(), &target) != 0) {
        if (errno == ENOENT)
            return {};
        return OutputProblem::of(Kind::PdfCannotLookAt, destination, errno);
    }
    if (S_ISDIR(target.st_mode))
        return OutputProblem::of(Kind::PdfIsFolder, destination);
    if (!S_ISREG(target.st_mode))
        return OutputProblem::of(Kind::PdfNotRegularFile, destination);
    struct stat list {};
    // The same device and inode mean the same file, reached by a hard link or a symlink, since
    // stat follows links.
    if (!listInUse.isEmpty() && ::stat(QFile::encodeName(listInUse).constData(), &list) == 0
        && list.st_dev == target.st_dev && list.st_ino == target.st_ino)
        return OutputProblem::of(Kind::PdfIsTheList, destination);

    // Never blocking: it may have become a pipe since the stat.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return OutputProblem::of(Kind::PdfCannotLookAt, destination, errno);
    struct stat opened {};
    const bool pdf = ::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) && startsAsPdf(descriptor);
    ::close(descriptor);
    if (!pdf)
        return OutputProblem::of(Kind::PdfOverOtherFile, destination);
    return {};
}

OutputProblem checkPdfDestination(const ByteFileName &destination, const QString &listInUse)
{
    if (destination.isText())
        return checkPdfDestination(destination.text(), listInUse);
    // What the name leads to, looked at through Qt's path to it.
    const OpenedPath target(destination.bytes());
    OutputProblem found;
    if (target.isOpen())
        found = checkPdfDestination(target.path(), listInUse);
    else if (target.error() != ENOENT)
        found = OutputProblem::of(OutputProblem::Kind::PdfCannotLookAt, {}, target.error());
    found.subject = destination.shown();
    return found;
}
