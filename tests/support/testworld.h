#pragma once
// A world of its own for a test: the settings store, the data folder and
// the runtime folder (where the list's lock lives) in a temporary folder,
// so no test sees the user's list or another test's.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

class TestWorld
{
public:
    TestWorld()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Quibbleton"));
        QCoreApplication::setApplicationName(QStringLiteral("Quibbleton"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("config")));
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        QDir().mkdir(dir.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.filePath(QStringLiteral("runtime")).toLocal8Bit());
    }

    // As if a path had been remembered by an earlier run.
    void storePath(const QString &path)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Config/Buzzword Path"), path);
    }

    QString storedPath() const
    {
        QSettings settings;
        return settings.value(QStringLiteral("Config/Buzzword Path"), QStringLiteral("<none>")).toString();
    }

    // A list file of `count` different entries, "entry 1" and on.
    static QByteArray numberedList(int count)
    {
        QByteArray bytes;
        for (int i = 1; i <= count; ++i)
            bytes += "entry " + QByteArray::number(i) + "\r\n";
        return bytes;
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};
