#pragma once
// A main window in a world of its own: settings and data folders in a
// temporary folder, dialogs answered by script, widgets found by object name.

#include "forms/frmmain.h"
#include "scripteddialogs.h"
#include "support/filebytes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class MainWindowFixture
{
public:
    MainWindowFixture()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Quibbleton"));
        QCoreApplication::setApplicationName(QStringLiteral("Quibbleton"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("config")));
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        // The list file's lock lives in the runtime folder; a private one keeps tests apart.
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

    QString listPath() const { return dir.filePath(QStringLiteral("Buzzwords.txt")); }

    void writeList(const QByteArray &bytes) const { QVERIFY(writeBytes(listPath(), bytes)); }

    // A list file of `count` different entries, "entry 1" and on.
    static QByteArray numberedList(int count)
    {
        QByteArray bytes;
        for (int i = 1; i <= count; ++i)
            bytes += "entry " + QByteArray::number(i) + "\r\n";
        return bytes;
    }

    QByteArray fileBytes(const QString &path = {}) const { return readBytes(path.isEmpty() ? listPath() : path); }

    // A returning user's start: the list file's path remembered, the list
    // written there, then the window started.
    frmMain &startWithList(const QByteArray &bytes)
    {
        storePath(listPath());
        writeList(bytes);
        return start();
    }

    // Starts the window as the program does: load, then show.
    frmMain &start()
    {
        window = std::make_unique<frmMain>(dialogs);
        window->form_load();
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the main window was not exposed");
        return *window;
    }

    // Waits for the run of sheets going on (printed or saved as PDF) to end.
    bool waitForRunEnd(int timeoutMs = 60000) const
    {
        return QTest::qWaitFor([this] { return !window->printing(); }, timeoutMs);
    }

    template<typename Widget>
    Widget *find(const char *name) const
    {
        auto *widget = window->findChild<Widget *>(QString::fromLatin1(name));
        if (!widget)
            qWarning("no widget %s", name);
        return widget;
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<frmMain> window;
};
