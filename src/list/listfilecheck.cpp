#include "list/listfilecheck.h"

#include "files/filefailure.h"
#include "list/buzzwordfile.h"
#include "list/textkind.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The sentences this file words, translated under a context of their own.
class ListFileCheckText
{
    Q_DECLARE_TR_FUNCTIONS(ListFileCheck)
};

struct Signature
{
    QByteArrayView start;
    ListFileProblem::Format format;
};

// The first bytes of the binary files people most often pick by mistake.
// Newer office documents (.docx, .xlsx, .odt) are ZIP archives.
constexpr std::array Signatures{
    Signature{"%PDF-", ListFileProblem::Format::Pdf},
    Signature{"\x89PNG\r\n\x1a\n", ListFileProblem::Format::Png},
    Signature{"\xff\xd8\xff", ListFileProblem::Format::Jpeg},
    Signature{"GIF87a", ListFileProblem::Format::Gif},
    Signature{"GIF89a", ListFileProblem::Format::Gif},
    Signature{"PK\x03\x04", ListFileProblem::Format::Zip},
    Signature{"PK\x05\x06", ListFileProblem::Format::Zip},
    Signature{"PK\x07\x08", ListFileProblem::Format::Zip},
    Signature{"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", ListFileProblem::Format::OfficeDocument},
    Signature{"\x7f" "ELF", ListFileProblem::Format::Program},
    Signature{"\x1f\x8b", ListFileProblem::Format::Gzip},
};

bool startsWithUtf16Mark(QByteArrayView bytes)
{
    return bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff");
}

QString formatName(ListFileProblem::Format format)
{
    switch (format) {
    case ListFileProblem::Format::Pdf: return ListFileCheckText::tr("a PDF document");
    case ListFileProblem::Format::Png: return ListFileCheckText::tr("a PNG picture");
    case ListFileProblem::Format::Jpeg: return ListFileCheckText::tr("a JPEG picture");
    case ListFileProblem::Format::Gif: return ListFileCheckText::tr("a GIF picture");
    case ListFileProblem::Format::Zip: return ListFileCheckText::tr("a ZIP archive or an office document");
    case ListFileProblem::Format::OfficeDocument: return ListFileCheckText::tr("an office document");
    case ListFileProblem::Format::Program: return ListFileCheckText::tr("a program");
    case ListFileProblem::Format::Gzip: return ListFileCheckText::tr("a compressed file");
    case ListFileProblem::Format::Unknown:
    case ListFileProblem::Format::Described: break;
    }
    return {};
}

ListFileProblem problem(ListFileProblem::Kind kind, const QString &path, int systemError = 0)
{
    ListFileProblem result;
    result.kind = kind;
    result.path = path;
    result.systemError = systemError;
    return result;
}

} // namespace

std::optional<BinaryContent> binaryContent(QByteArrayView bytes, bool atStart)
{
    if (atStart) {
        for (const Signature &signature : Signatures) {
            if (bytes.startsWith(signature.start))
                return BinaryContent{signature.format, {}};
        }
        if (startsWithUtf16Mark(bytes) || unmarkedUtf16(bytes))
            return std::nullopt; // UTF-16 text is half NUL bytes
    }
    if (std::memchr(bytes.data(), 0, std::size_t(bytes.size())))
        return BinaryContent{};
    if (atStart) {
        if (std::optional<QString> description = describedAsNotText(bytes)) {
            if (*description == u"data"_s)
                return BinaryContent{}; // nothing it knows: binary data
            return BinaryContent{ListFileProblem::Format::Described, std::move(*description)};
        }
    }
    return std::nullopt;
}

ListFileProblem::Kind listFileKind(unsigned fileMode, qint64 size)
{
    if (S_ISDIR(fileMode))
        return ListFileProblem::Kind::Folder;
    if (!S_ISREG(fileMode))
        return ListFileProblem::Kind::DeviceOrPipe;
    if (size > LargestBuzzwordFile)
        return ListFileProblem::Kind::TooLarge;
    return ListFileProblem::Kind::None;
}

ListFileProblem checkListFile(const QString &path, ListFileUse use)
{
    using Kind = ListFileProblem::Kind;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        const int failure = errno;
        if (failure != ENOENT && failure != ENOTDIR)
            return problem(Kind::SystemError, path, failure);
        if (use == ListFileUse::Read)
            return {}; // a missing file is an empty list
        const QString folder = QFileInfo(path).absolutePath();
        struct stat folderInfo {};
        if (::stat(QFile::encodeName(folder).constData(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode))
            return problem(Kind::MissingFolder, folder);
        return {};
    }
    if (const Kind kind = listFileKind(info.st_mode, info.st_size); kind != Kind::None)
        return problem(kind, path);

    // Never blocking: the file may have been replaced by a pipe since the stat.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return problem(Kind::SystemError, path, errno);
    const auto closeFile = qScopeGuard([descriptor] { ::close(descriptor); });
    if (::fstat(descriptor, &info) != 0)
        return problem(Kind::SystemError, path, errno);
    if (const Kind kind = listFileKind(info.st_mode, info.st_size); kind != Kind::None)
        return problem(kind, path);
    // The whole file, a piece at a time: a NUL byte anywhere makes it binary.
    QByteArray piece(1 << 20, Qt::Uninitialized);
    bool utf16 = false;
    for (qint64 offset = 0; offset <= LargestBuzzwordFile;) {
        const ssize_t count = ::read(descriptor, piece.data(), std::size_t(piece.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return problem(Kind::SystemError, path, errno);
        if (count == 0)
            break;
        const QByteArrayView read(piece.constData(), count);
        if (offset == 0)
            utf16 = startsWithUtf16Mark(read) || unmarkedUtf16(read);
        if (!utf16) {
            if (const auto found = binaryContent(read, offset == 0)) {
                ListFileProblem result = problem(Kind::NotText, path);
                result.format = found->format;
                result.description = found->description;
                return result;
            }
        }
        offset += count;
        if (offset > LargestBuzzwordFile)
            return problem(Kind::TooLarge, path);
    }
    if (use == ListFileUse::Write && !(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        return problem(Kind::ReadOnly, path);
    return {};
}

QString ListFileProblem::sentence() const
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Folder:
        return ListFileCheckText::tr("%1 is a folder, not a file.").arg(shown);
    case Kind::DeviceOrPipe:
        return ListFileCheckText::tr("%1 is not a regular file (it is a device or a pipe), so it is not used as a list.").arg(shown);
    case Kind::TooLarge:
        return ListFileCheckText::tr("%1 is larger than 64 MiB, too large for a buzzword list.").arg(shown);
    case Kind::NotText:
        if (format == Format::Described)
            return ListFileCheckText::tr("%1 is not a text file (the system calls it “%2”), so it is not used as a list.")
                .arg(shown, description);
        if (format == Format::Unknown)
            return ListFileCheckText::tr("%1 is not a text file (it holds binary data), so it is not used as a list.").arg(shown);
        return ListFileCheckText::tr("%1 is not a text file (it is %2), so it is not used as a list.").arg(shown, formatName(format));
    case Kind::ReadOnly:
        return ListFileCheckText::tr("%1 is read-only.").arg(shown);
    case Kind::MissingFolder:
        return ListFileCheckText::tr("The folder %1 does not exist.").arg(shown);
    case Kind::FolderWriteProtected:
        return ListFileCheckText::tr("The folder %1 is write-protected.").arg(shown);
    case Kind::SystemError:
        return ListFileCheckText::tr("%1 could not be used (%2).").arg(shown, fileFailureReason(systemError));
    }
    return {};
}
