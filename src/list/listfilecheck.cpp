/*
 * Decides whether a path may be used as the buzzword list file. `checkListFile` stats the path,
 * rejects folders, devices, pipes and oversized files through `listFileKind`, then opens it
 * without blocking and repeats that check on the opened descriptor. It then reads the whole file
 * in 1 MiB pieces, passing each piece to `binaryContent` unless the first piece looked like
 * UTF-16. For a Write use, it also requires the folder to exist and the file to carry a write bit.
 */
#include "list/listfilecheck.h"

#include "list/buzzwordfile.h"
#include "list/textkind.h"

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

// A leading byte pattern and the format it names; only compared against a file's first bytes.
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

// Accepts either byte order of the UTF-16 mark.
bool startsWithUtf16Mark(QByteArrayView bytes)
{
    return bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff");
}

} // namespace

// Signatures are tried before the UTF-16 test, so a known format wins. A NUL byte alone gives a
// result with Format::Unknown and no description.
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
    // This runs for every piece, including those with `atStart` false, so a NUL byte deep in the
    // file is still found.
    if (std::memchr(bytes.data(), 0, std::size_t(bytes.size())))
        return BinaryContent{};
    if (atStart) {
        if (std::optional<QString> description = describedAsNotText(bytes)) {
            // A description of just "data" is reported like a NUL byte, not as Format::Described.
            if (*description == u"data"_s)
                return BinaryContent{}; // nothing it knows: binary data
            return BinaryContent{ListFileProblem::Format::Described, std::move(*description)};
        }
    }
    return std::nullopt;
}

// Size matters only for regular files. A file of exactly LargestBuzzwordFile bytes gives None; one
// byte more gives TooLarge.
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
        // Only "nothing there" counts as missing; any other failure, such as a permission error,
        // is reported with its errno.
        if (failure != ENOENT && failure != ENOTDIR)
            return ListFileProblem::of(Kind::SystemError, path, failure);
        if (use == ListFileUse::Read)
            return {}; // a missing file is an empty list
        // For a save the parent must be a folder. If a regular file stands where the folder should
        // be, the result is MissingFolder, naming the folder.
        const QString folder = QFileInfo(path).absolutePath();
        struct stat folderInfo {};
        if (::stat(QFile::encodeName(folder).constData(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode))
            return ListFileProblem::of(Kind::MissingFolder, folder);
        return {};
    }
    if (const Kind kind = listFileKind(info.st_mode, info.st_size); kind != Kind::None)
        return ListFileProblem::of(kind, path);

    // Never blocking: the file may have been replaced by a pipe since the stat.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return ListFileProblem::of(Kind::SystemError, path, errno);
    const auto closeFile = qScopeGuard([descriptor] { ::close(descriptor); });
    // The first stat may describe a different file than the one opened, so the checks are repeated
    // on what the descriptor holds.
    if (::fstat(descriptor, &info) != 0)
        return ListFileProblem::of(Kind::SystemError, path, errno);
    if (const Kind kind = listFileKind(info.st_mode, info.st_size); kind != Kind::None)
        return ListFileProblem::of(kind, path);
    // The whole file, a piece at a time: a NUL byte anywhere makes it binary.
    QByteArray piece(1 << 20, Qt::Uninitialized);
    bool utf16 = false;
    // The size limit is enforced while reading too, since the file may grow after the stat.
    // Reaching exactly the limit is fine; the next read returns 0 and the loop ends.
    for (qint64 offset = 0; offset <= LargestBuzzwordFile;) {
        const ssize_t count = ::read(descriptor, piece.data(), std::size_t(piece.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return ListFileProblem::of(Kind::SystemError, path, errno);
        if (count == 0)
            break;
        const QByteArrayView read(piece.constData(), count);
        // Whether the file is UTF-16 is decided from the first piece only, and the result holds
        // for every later piece.
        if (offset == 0)
            utf16 = startsWithUtf16Mark(read) || unmarkedUtf16(read);
        if (!utf16) {
            if (const auto found = binaryContent(read, offset == 0)) {
                ListFileProblem result = ListFileProblem::of(Kind::NotText, path);
                result.format = found->format;
                result.description = found->description;
                return result;
            }
        }
        offset += count;
        if (offset > LargestBuzzwordFile)
            return ListFileProblem::of(Kind::TooLarge, path);
    }
    // Any write bit is enough, whether for the owner, group or others.
    if (use == ListFileUse::Write && !(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        return ListFileProblem::of(Kind::ReadOnly, path);
    return {};
}
