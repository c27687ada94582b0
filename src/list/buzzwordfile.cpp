#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar ByteOrderMark(0xFEFF);

QString tr(const char *text)
{
    return QCoreApplication::translate("BuzzwordFile", text);
}

QString decodeText(const QByteArray &bytes)
{
    // The decoder drops a leading byte-order mark, which editors on Windows
    // often put at the start of UTF-8 files.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Not UTF-8: a list from an older Windows system, in its 8-bit code page.
    QStringDecoder windows1252("windows-1252");
    if (windows1252.isValid())
        return windows1252.decode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

QStringList decodeBuzzwords(const QByteArray &bytes)
{
    const QString text = decodeText(bytes);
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

QByteArray encodeBuzzwords(const QStringList &entries)
{
    qsizetype length = 0;
    for (const QString &entry : entries)
        length += entry.size() + 2;
    QByteArray bytes;
    bytes.reserve(length + length / 4);
    // Reading drops one leading byte-order mark, so an entry that itself
    // starts with one is written behind an extra mark to come back whole.
    if (!entries.isEmpty() && entries.first().startsWith(ByteOrderMark))
        bytes += QStringView(&ByteOrderMark, 1).toUtf8();
    for (const QString &entry : entries) {
        bytes += entry.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

BuzzwordFileRead readBuzzwordFile(const QString &path)
{
    BuzzwordFileRead result;
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        result.status = BuzzwordFileRead::Missing;
        return result;
    }
    const QString shownPath = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir()) {
        result.status = BuzzwordFileRead::CannotOpen;
        result.error = tr("%1 is a folder, not a file.").arg(shownPath);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = BuzzwordFileRead::CannotOpen;
        result.error = tr("Cannot open %1: %2.").arg(shownPath, file.errorString());
        return result;
    }

    QByteArray bytes;
    constexpr qint64 chunkSize = 1 << 20;
    for (;;) {
        const QByteArray chunk = file.read(chunkSize);
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                // Keep the complete lines read so far, drop the broken last one.
                const qsizetype lastBreak = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
                result.entries = decodeBuzzwords(bytes.left(lastBreak + 1));
                result.status = BuzzwordFileRead::FailedPartWay;
                result.error = tr("Reading %1 failed part-way: %2.").arg(shownPath, file.errorString());
                return result;
            }
            break;
        }
        bytes += chunk;
    }
    result.entries = decodeBuzzwords(bytes);
    result.status = BuzzwordFileRead::Read;
    return result;
}

QString writeBuzzwordFile(const QString &path, const QStringList &entries)
{
    if (path.isEmpty())
        return tr("No file name is set.");
    const QString shownPath = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir())
        return tr("%1 is a folder, not a file.").arg(shownPath);
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder.filePath()));

    // A file marked read-only stays as it is, even for a user (root) whom the
    // system would let replace it.
    const QFileInfo existing(path);
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (existing.exists() && !(existing.permissions() & anyWrite))
        return tr("%1 is read-only.").arg(shownPath);

    // Unbuffered: a buffered QSaveFile can lose the error of its last flush
    // (a full disk) and commit an empty file over the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return tr("Cannot write %1: %2.").arg(shownPath, file.errorString());
    const QByteArray bytes = encodeBuzzwords(entries);
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return tr("Cannot write %1: %2.").arg(shownPath, reason);
    }
    if (!file.commit())
        return tr("Cannot write %1: %2.").arg(shownPath, file.errorString());
    return {};
}

QString GetBuzzwords(BuzzwordList &list, const QString &path)
{
    BuzzwordFileRead read = readBuzzwordFile(path);
    switch (read.status) {
    case BuzzwordFileRead::Missing:
        return {};
    case BuzzwordFileRead::CannotOpen:
        return read.error;
    case BuzzwordFileRead::Read:
    case BuzzwordFileRead::FailedPartWay:
        list.ReplaceAll(std::move(read.entries));
        return read.error;
    }
    return {};
}

QString SaveBuzzwords(const BuzzwordList &list, const QString &path)
{
    return writeBuzzwordFile(path, list.entries());
}
