#pragma once
// The buzzword file: one entry per line, each written with CR LF, UTF-8
// without a byte-order mark. Reading accepts CR LF, CR or LF line ends and
// falls back to Windows-1252 for files that are not valid UTF-8, so lists
// written on older Windows systems load unchanged.

#include <QByteArray>
#include <QString>
#include <QStringList>

class BuzzwordList;

QStringList decodeBuzzwords(const QByteArray &bytes);
QByteArray encodeBuzzwords(const QStringList &entries);

struct BuzzwordFileRead
{
    enum Status { Read, Missing, CannotOpen, FailedPartWay };
    Status status = Missing;
    QStringList entries; // what was read, also when reading failed part-way
    QString error;       // why it failed, for the user
};
BuzzwordFileRead readBuzzwordFile(const QString &path);

// Writes atomically: the old file stays whole until the new one is complete.
// Returns the reason on failure, an empty text on success.
QString writeBuzzwordFile(const QString &path, const QStringList &entries);

// Loads the file into the list. A missing file leaves the list untouched and
// is no error; a file that cannot be opened leaves it untouched too; a read
// that fails part-way keeps what was read. Returns the reason on failure.
QString GetBuzzwords(BuzzwordList &list, const QString &path);
// Rewrites the file from the list; returns the reason on failure.
QString SaveBuzzwords(const BuzzwordList &list, const QString &path);
