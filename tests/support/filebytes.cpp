/*
 * Whole-file read and write helpers on QFile, so tests can prepare files and compare their exact
 * bytes.
 */
#include "filebytes.h"

#include <QFile>

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
