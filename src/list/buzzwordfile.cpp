#include "list/buzzwordfile.h"
#include "files/prefault.h"
#include "list/listfilecheck.h"
#include "list/savejournal.h"
#include "list/textkind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <vector>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar ByteOrderMark(0xFEFF);
constexpr QByteArrayView Utf8ByteOrderMark("\xef\xbb\xbf");


// Splits decoded text at CR LF, CR or LF.
QStringList splitLines(const QString &text)
{
    QStringList entries;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        entries.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        entries.append(text.mid(start));
    return entries;
}

QStringList decodeUtf16(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    // The decoder drops the byte-order mark, and keeps a half of a surrogate
    // pair that has no other half: that becomes a replacement character, as
    // UTF-8 could not hold it.
    QStringDecoder utf16(encoding, QStringConverter::Flag::Stateless);
    QString text = utf16.decode(bytes);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return splitLines(text);
}

// Line by line: a valid UTF-8 line is taken as it is, any other line as
// Windows-1252. Both keep CR and LF as themselves, so the lines can be found
// in the bytes before decoding.
QStringList decodeEightBit(QByteArrayView bytes)
{
    // One leading byte-order mark, which editors on Windows often put at the
    // start of UTF-8 files, is not part of the first entry.
    if (bytes.startsWith(Utf8ByteOrderMark))
        bytes = bytes.sliced(Utf8ByteOrderMark.size());
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    std::optional<QStringDecoder> windows1252;
    // The usual file is UTF-8 throughout, and then so is every line: one
    // check of the whole file spares one for each line.
    const bool allUtf8 = bytes.isValidUtf8();
    const auto decodeLine = [&](QByteArrayView line) -> QString {
        if (allUtf8 || line.isValidUtf8())
            return utf8.decode(line);
        if (!windows1252)
            windows1252.emplace("windows-1252");
        if (windows1252->isValid())
            return windows1252->decode(line);
        return QString::fromLatin1(line);
    };

    // Line ends are found with memchr, which looks at many bytes at a time:
    // the next LF, then any CR before it.
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();
    const auto find = [data](char c, qsizetype from, qsizetype to) {
        const void *found = std::memchr(data + from, c, std::size_t(to - from));
        return found ? static_cast<const char *>(found) - data : to;
    };
    QStringList entries;
    entries.reserve(std::count(data, data + size, '\n') + 1); // most files end lines in LF or CR LF
    prefaultForWriting(entries.data(), std::size_t(entries.capacity()) * sizeof(QString));
    // Each entry's text is a heap block of its own: two bytes a character
    // (counted as the bytes that start a UTF-8 character), and about 40 for
    // its header, terminator and rounding. That much heap is readied at once.
    const auto characters = std::count_if(data, data + size, [](char c) { return (uchar(c) & 0xc0) != 0x80; });
    prefaultHeap(std::size_t(characters) * 2 + std::size_t(entries.capacity()) * 40);
    qsizetype nextLf = -1;
    for (qsizetype start = 0; start < size;) {
        if (nextLf < start)
            nextLf = find('\n', start, size);
        const qsizetype end = find('\r', start, nextLf);
        entries.append(decodeLine(bytes.sliced(start, end - start)));
        start = end + 1;
        if (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n')
            ++start;
    }
    return entries;
}

} // namespace

QStringList decodeBuzzwords(const QByteArray &bytes)
{
    if (bytes.startsWith("\xff\xfe"))
        return decodeUtf16(bytes, QStringConverter::Utf16LE);
    if (bytes.startsWith("\xfe\xff"))
        return decodeUtf16(bytes, QStringConverter::Utf16BE);
    if (const auto utf16 = unmarkedUtf16(bytes))
        return decodeUtf16(bytes, *utf16);
    return decodeEightBit(bytes);
}

QByteArray encodeBuzzwords(const QStringList &entries)
{
    qsizetype length = 0;
    for (const QString &entry : entries)
        length += entry.size() + 2;
    QByteArray bytes;
    bytes.reserve(length + length / 4);
    // Reading drops one leading byte-order mark, so an entry that itself
    // starts with one is written behind an extra mark to come back whole.
    // UTF-8 never holds the bytes FF and FE, so what is written is never
    // taken for UTF-16.
    if (!entries.isEmpty() && entries.first().startsWith(ByteOrderMark))
        bytes += QStringView(&ByteOrderMark, 1).toUtf8();
    for (const QString &entry : entries) {
        bytes += entry.toUtf8();
        bytes += "\r\n";
    }
    // Entries holding NUL characters can give UTF-8 whose NUL bytes fall
    // like UTF-16's; a byte-order mark keeps it from being read as such.
    if (unmarkedUtf16(bytes))
        bytes.prepend(Utf8ByteOrderMark.toByteArray());
    return bytes;
}

BuzzwordFileRead readBuzzwordFile(const QString &path)
{
    BuzzwordFileRead result;
    if (path.isEmpty())
        return result;
    const QByteArray name = QFile::encodeName(path);
    const auto refuse = [&](BuzzwordFileRead::Status status, ListFileProblem problem) {
        result.status = status;
        result.problem = std::move(problem);
        return result;
    };
    const auto notAList = [&](const struct stat &info) {
        return refuse(BuzzwordFileRead::NotAList, ListFileProblem::of(listFileKind(info.st_mode, info.st_size), path));
    };
    const auto isList = [](const struct stat &info) {
        return listFileKind(info.st_mode, info.st_size) == ListFileProblem::Kind::None;
    };

    // Look before opening: opening a device can have effects of its own, and
    // a pipe would wait for a writer.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        const int failure = errno;
        if (failure == ENOENT)
            return result; // Missing
        return refuse(BuzzwordFileRead::CannotOpen, ListFileProblem::of(ListFileProblem::Kind::CannotOpen, path, failure));
    }
    if (!isList(info))
        return notAList(info);
    // Never blocking, and checked again on what was opened, in case the path
    // was replaced in between.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        const int failure = errno;
        if (failure == ENOENT)
            return result;
        return refuse(BuzzwordFileRead::CannotOpen, ListFileProblem::of(ListFileProblem::Kind::CannotOpen, path, failure));
    }
    const auto closeFile = qScopeGuard([descriptor] { ::close(descriptor); });
    if (::fstat(descriptor, &info) != 0 || !isList(info))
        return notAList(info);

    // Straight into one buffer the size of the file (and a byte more, to see
    // that it grew meanwhile): no chunks to copy, far fewer pages to touch.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    prefaultForWriting(bytes.data(), std::size_t(bytes.size()));
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(std::min(std::max(got * 2, qsizetype(4096)), qsizetype(LargestBuzzwordFile + 1)));
        const ssize_t count = ::read(descriptor, bytes.data() + got, size_t(bytes.size() - got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int failure = errno;
            // Keep the complete lines read so far, drop the broken last one.
            const QByteArrayView read(bytes.constData(), got);
            const qsizetype lastBreak = std::max(read.lastIndexOf('\n'), read.lastIndexOf('\r'));
            result.entries = decodeBuzzwords(bytes.left(lastBreak + 1));
            result.status = BuzzwordFileRead::FailedPartWay;
            result.problem = ListFileProblem::of(ListFileProblem::Kind::ReadFailedPartWay, path, failure);
            return result;
        }
        if (count == 0)
            break;
        got += count;
        if (got > LargestBuzzwordFile) {
            info.st_size = got; // it grew while being read
            return notAList(info);
        }
    }
    bytes.truncate(got);
    // A picture, a PDF or a program read line by line gives hundreds of
    // entries of junk, and the next save would replace it by them.
    if (const auto found = binaryContent(bytes)) {
        ListFileProblem problem;
        problem.kind = ListFileProblem::Kind::NotText;
        problem.format = found->format;
        problem.description = found->description;
        problem.path = path;
        return refuse(BuzzwordFileRead::NotAList, std::move(problem));
    }
    result.entries = decodeBuzzwords(bytes);
    result.status = BuzzwordFileRead::Read;
    return result;
}

namespace {

// Where the folder takes no new file, the file is rewritten in place; that
// empties it first, so it is only started when the disk holds the new list.
bool roomToRewriteInPlace(const QByteArray &name, const struct stat &file, qint64 bytes)
{
    struct statvfs disk {};
    if (::statvfs(name.constData(), &disk) != 0)
        return true; // cannot tell: the write itself will say
    const qint64 freed = qint64(file.st_blocks) * 512;
    const qint64 available = qint64(disk.f_bavail) * qint64(disk.f_frsize);
    return bytes <= freed + available;
}

bool inGroup(gid_t group)
{
    if (group == ::getegid())
        return true;
    std::vector<gid_t> groups(std::size_t(std::max(::getgroups(0, nullptr), 0)));
    const int count = ::getgroups(int(groups.size()), groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(count, 0), group) != groups.begin() + std::max(count, 0);
}

// A new file put in the old one's place would lose what makes it the same
// file: its other names (hard links), or an owner or group this user cannot
// give it. Such a file is rewritten in place instead.
bool keepsOnlyInPlace(const struct stat &file)
{
    if (file.st_nlink > 1)
        return true;
    if (::geteuid() == 0)
        return false;
    return file.st_uid != ::geteuid() || !inGroup(file.st_gid);
}

// Gives the new file (not yet in place) the old one's owner, group, extended
// attributes (ACLs among them) and mode. False when any of them could not be kept.
bool keepAttributes(int descriptor, const QByteArray &name, const struct stat &old)
{
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
        return false;
    const ssize_t listSize = ::listxattr(name.constData(), nullptr, 0);
    if (listSize < 0 && errno != ENOTSUP)
        return false;
    if (listSize > 0) {
        QByteArray names(qsizetype(listSize), '\0');
        const ssize_t got = ::listxattr(name.constData(), names.data(), std::size_t(names.size()));
        if (got < 0)
            return false;
        for (const QByteArray &attribute : names.left(got).split('\0')) {
            if (attribute.isEmpty())
                continue;
            const ssize_t valueSize = ::getxattr(name.constData(), attribute.constData(), nullptr, 0);
            if (valueSize < 0)
                return false;
            QByteArray value(qsizetype(valueSize), '\0');
            const ssize_t read = ::getxattr(name.constData(), attribute.constData(), value.data(), std::size_t(value.size()));
            if (read < 0 || ::fsetxattr(descriptor, attribute.constData(), value.constData(), std::size_t(read), 0) != 0)
                return false;
        }
    }
    return ::fchmod(descriptor, old.st_mode & 07777) == 0;
}

// Writes `bytes` over the file's old contents, keeping the file itself,
// after a journal of the change is safely on disk (see savejournal.h). Not
// atomic: called only once the disk is known to hold the new list. Fills
// `journalFailure` when the journal could not be written, so nothing was.
int rewriteInPlace(const QByteArray &name, const QByteArray &bytes, int &journalFailure)
{
    const int descriptor = ::open(name.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return errno;
    const auto closeFile = qScopeGuard([descriptor] { ::close(descriptor); });
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return errno;
    if (!S_ISREG(info.st_mode) || info.st_size > LargestBuzzwordFile)
        return EINVAL; // replaced by something else meanwhile
    QByteArray old(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < old.size()) {
        const ssize_t count = ::pread(descriptor, old.data() + got, std::size_t(old.size() - got), got);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        if (count == 0)
            break;
        got += count;
    }
    old.truncate(got);
    if (old == bytes)
        return 0; // nothing to change: nothing to cut short
    const QString resolved = QFileInfo(QFile::decodeName(name)).canonicalFilePath();
    SaveJournal journal;
    if (const int failure = journal.begin(QFile::encodeName(resolved.isEmpty() ? QFile::decodeName(name) : resolved),
                                          info, old, bytes)) {
        journalFailure = failure;
        return failure;
    }
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t count = ::pwrite(descriptor, bytes.constData() + written, std::size_t(bytes.size() - written), written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno; // the journal stays: the next save puts the list right
        written += count;
    }
    if (::ftruncate(descriptor, bytes.size()) != 0 || ::fsync(descriptor) != 0)
        return errno;
    journal.end();
    return 0;
}

// The hidden files a save writes beside the list before renaming one over
// it: ".NAME.quibbleton-save-" and six more characters. Ours alone carry
// that name, so what a killed save left is known to be ours to remove.
QByteArray besidePrefix(const QByteArray &leaf)
{
    return '.' + leaf + ".quibbleton-save-";
}
constexpr int BesideRandomLength = 6;

void syncFolder(const QByteArray &folder)
{
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

mode_t currentUmask()
{
    // Read without changing it: another thread may be creating files.
    QFile status(u"/proc/self/status"_s);
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    return 022;
}

// Writes the new list beside the old one and renames it over it, so the
// list is the old one or the new one whenever the program is killed.
// Returns 0, or the errno of the failure; `attributesLost` says the new file
// could not be made the old one's equal (then nothing was replaced).
int replaceByRename(const QByteArray &name, const QByteArray &bytes, const struct stat *old, bool &attributesLost)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(name)).absolutePath());
    const QByteArray leaf = QFile::encodeName(QFileInfo(QFile::decodeName(name)).fileName());
    QByteArray beside = folder + '/' + besidePrefix(leaf) + QByteArray(BesideRandomLength, 'X');
    const int descriptor = ::mkostemp(beside.data(), O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    bool done = false;
    const auto tidy = qScopeGuard([&] {
        ::close(descriptor);
        if (!done)
            ::unlink(beside.constData());
    });
    if (old) {
        if (!keepAttributes(descriptor, name, *old)) {
            attributesLost = true;
            return EPERM;
        }
    } else if (::fchmod(descriptor, 0666 & ~currentUmask()) != 0) {
        return errno;
    }
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t count = ::write(descriptor, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        written += count;
    }
    if (::fsync(descriptor) != 0)
        return errno;
    if (::rename(beside.constData(), name.constData()) != 0)
        return errno;
    done = true;
    syncFolder(folder);
    return 0;
}

} // namespace

ListFileProblem writeBuzzwordFile(const QString &path, const QStringList &entries)
{
    using Kind = ListFileProblem::Kind;
    if (path.isEmpty())
        return ListFileProblem::of(Kind::NoPath, path);
    if (QDir::isRelativePath(path))
        return ListFileProblem::of(Kind::NotFullPath, path);
    const QByteArray name = QFile::encodeName(path);
    const QString folder = QFileInfo(path).absolutePath();

    struct stat info {};
    const bool exists = ::stat(name.constData(), &info) == 0;
    if (!exists && errno != ENOENT)
        return ListFileProblem::of(Kind::CannotWrite, path, errno);
    // Only what could be read back as a list is written over. A file over
    // the read limit stays too: it was never this program's list.
    if (exists) {
        if (const auto problem = ListFileProblem::of(listFileKind(info.st_mode, info.st_size), path))
            return problem;
    }

    struct stat folderInfo {};
    if (::stat(QFile::encodeName(folder).constData(), &folderInfo) != 0) {
        if (errno == ENOENT)
            return ListFileProblem::of(Kind::MissingFolder, folder);
        return ListFileProblem::of(Kind::FolderUnusable, folder, errno);
    }
    if (!S_ISDIR(folderInfo.st_mode))
        return ListFileProblem::of(Kind::NotAFolder, folder);

    // A file marked read-only stays as it is, even for a user (root) whom the
    // system would let replace it.
    if (exists && !(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        return ListFileProblem::of(Kind::ReadOnly, path);

    const QByteArray bytes = encodeBuzzwords(entries);
    // Each line end grows by a byte when written: a list read just under the
    // limit can come out over it, and could then never be read again.
    if (bytes.size() > LargestBuzzwordFile) {
        ListFileProblem problem = ListFileProblem::of(Kind::ListTooLarge, path);
        problem.size = bytes.size();
        return problem;
    }
    bool folderWriteProtected = false;
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
        const int failure = errno;
        if (!exists)
            return ListFileProblem::of(Kind::CannotCreate, path, failure);
        if (failure != EACCES)
            return ListFileProblem::of(Kind::CannotWrite, path, failure);
        // The folder is write-protected: the file can only be rewritten in place.
        folderWriteProtected = true;
        if (::access(name.constData(), W_OK) != 0)
            return ListFileProblem::of(Kind::CannotWrite, path, errno);
        if (!roomToRewriteInPlace(name, info, bytes.size()))
            return ListFileProblem::of(Kind::CannotWrite, path, ENOSPC);
    }

    // The name the list is written under: where its links lead.
    QByteArray target = name;
    if (exists) {
        const QString resolved = QFileInfo(path).canonicalFilePath();
        if (!resolved.isEmpty())
            target = QFile::encodeName(resolved);
    }
    const auto inPlace = [&]() -> ListFileProblem {
        if (!roomToRewriteInPlace(target, info, bytes.size()))
            return ListFileProblem::of(Kind::CannotWrite, path, ENOSPC);
        int journalFailure = 0;
        if (const int failure = rewriteInPlace(target, bytes, journalFailure)) {
            if (journalFailure) {
                ListFileProblem problem = ListFileProblem::of(Kind::JournalFailed, path, journalFailure);
                problem.otherPath = SaveJournal::folder();
                return problem;
            }
            return ListFileProblem::of(Kind::CannotWrite, path, failure);
        }
        return {};
    };
    if (exists && (keepsOnlyInPlace(info) || folderWriteProtected))
        return inPlace();

    bool attributesLost = false;
    if (const int failure = replaceByRename(target, bytes, exists ? &info : nullptr, attributesLost)) {
        // Where the new file cannot be made the old one's equal, the old one
        // is kept and written over instead.
        if (attributesLost)
            return inPlace();
        return ListFileProblem::of(Kind::CannotWrite, path, failure);
    }
    return {};
}

void removeLeftoverSaves(const QString &path)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    const QFileInfo list(resolved.isEmpty() ? path : resolved);
    const QByteArray folder = QFile::encodeName(list.absolutePath());
    const QByteArray prefix = besidePrefix(QFile::encodeName(list.fileName()));
    DIR *entries = ::opendir(folder.constData());
    if (!entries)
        return;
    const auto closeFolder = qScopeGuard([entries] { ::closedir(entries); });
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArrayView leaf(entry->d_name);
        if (!leaf.startsWith(prefix) || leaf.size() != prefix.size() + BesideRandomLength)
            continue;
        struct stat info {};
        const QByteArray name = folder + '/' + leaf.toByteArray();
        // Only what our saves make: an ordinary file, never a link or a folder.
        if (::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(name.constData());
    }
}
