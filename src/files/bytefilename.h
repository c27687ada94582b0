#pragma once
// A file name as the system hands it over: bytes. Qt names files by text, and
// on Linux a name whose bytes are not UTF-8 (Latin-1 names from older disks)
// cannot go through a QString and come back the same: another file would be
// read or written. Such a name is reached through a descriptor instead: the
// file, or the folder it goes in, is opened by its bytes, and Qt is handed
// /proc/self/fd/N, which the kernel resolves to exactly what was opened.

#include <QByteArray>
#include <QString>

#include <utility>

class ByteFileName
{
public:
    ByteFileName() = default;
    explicit ByteFileName(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    // Command-line arguments as text that keeps every byte: a byte that is
    // not part of valid UTF-8 becomes the lone surrogate U+DC80..U+DCFF, as
    // no decoded text holds one, and fromArgument() gives the bytes back.
    static QString argumentText(const QByteArray &bytes);
    static ByteFileName fromArgument(const QString &argumentText);
    // Argument text made fit to show: each kept byte as \xE9.
    static QString readable(const QString &argumentText);

    const QByteArray &bytes() const { return m_bytes; }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    // Whether Qt's text name reaches this very file.
    bool isText() const;
    // The name as Qt names it; only the same file when isText().
    QString text() const;
    // The name for a person: valid text as it is, any other byte as \xE9.
    QString shown() const;
    // The folder part ("." for a bare name) and the last part.
    QByteArray folder() const;
    QByteArray leaf() const;

    friend bool operator==(const ByteFileName &, const ByteFileName &) = default;

private:
    QByteArray m_bytes;
};

// A descriptor opened with O_PATH (nothing is read or written through it,
// and a pipe or device is not opened for real), closed with this object.
// Through path() Qt reaches the very file or folder that was opened.
class OpenedPath
{
public:
    OpenedPath() = default;
    // `flags` are added to O_PATH | O_CLOEXEC, e.g. O_DIRECTORY. Links are followed.
    explicit OpenedPath(const QByteArray &name, int flags = 0);
    ~OpenedPath();
    OpenedPath(OpenedPath &&other) noexcept;
    OpenedPath &operator=(OpenedPath &&other) noexcept;
    OpenedPath(const OpenedPath &) = delete;
    OpenedPath &operator=(const OpenedPath &) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }
    // errno of a failed open.
    int error() const { return m_error; }
    // "/proc/self/fd/N" while open.
    QString path() const;

private:
    int m_descriptor = -1;
    int m_error = 0;
};
