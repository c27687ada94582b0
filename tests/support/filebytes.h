#pragma once
// A file's bytes, read or written whole, for tests that prepare and inspect files.

#include <QByteArray>
#include <QString>

// The file's contents, or "<unreadable>" when it cannot be opened.
QByteArray readBytes(const QString &path);
// Replaces the file's contents; false when that failed.
bool writeBytes(const QString &path, const QByteArray &bytes);
