#pragma once
// A main window in a world of its own: settings and data folders in a
// temporary folder, dialogs answered by script, widgets found by object name.

#include "forms/frmmain.h"
#include "support/scripteddialogs.h"
#include "support/windowsessions.h"
#include "support/filebytes.h"
#include "support/testworld.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// How many entries the window's list shows the user.
inline int shownEntryCount(const QWidget &window)
{
    const auto *list = window.findChild<QListView *>(QStringLiteral("lstBuzzwords"));
    if (!list || !list->model())
        qFatal("the window shows no list");
    return list->model()->rowCount();
}

class MainWindowFixture : public TestWorld
{
public:
    QString listPath() const { return dir.filePath(QStringLiteral("Buzzwords.txt")); }

    void writeList(const QByteArray &bytes) const { QVERIFY(writeBytes(listPath(), bytes)); }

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

    // The window's sessions.
    ListSession &listSession() const { return listSessionOf(*window); }
    SheetSession &sheetSession() const { return sheetSessionOf(*window); }

    template<typename Widget>
    Widget *find(const char *name) const
    {
        auto *widget = window->findChild<Widget *>(QString::fromLatin1(name));
        if (!widget)
            qWarning("no widget %s", name);
        return widget;
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<frmMain> window;
};
