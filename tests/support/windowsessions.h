#pragma once
// The main window's sessions, reached as any child of the window is: the
// window keeps them as QObject children and hands them out to no one.

#include "session/listsession.h"
#include "session/sheetsession.h"

#include <QWidget>

template<typename Session>
Session &windowSession(const QWidget &window)
{
    auto *session = window.findChild<Session *>();
    if (!session)
        qFatal("the window has no %s", Session::staticMetaObject.className());
    return *session;
}

inline ListSession &listSessionOf(const QWidget &window)
{
    return windowSession<ListSession>(window);
}

inline SheetSession &sheetSessionOf(const QWidget &window)
{
    return windowSession<SheetSession>(window);
}
