#pragma once
// The host's window of a game dealt from 30 numbered phrases and served on
// 127.0.0.1 only, as the window tests, the browser tests' host and the
// translation tests open it.

#include "forms/playtogetherwindow.h"

#include <QHostAddress>
#include <QStringList>

// `phrase` holds %1 for the number.
inline PlayTogetherWindow *openLoopbackGame(const QString &phrase = QStringLiteral("Phrase %1"))
{
    QStringList phrases;
    for (int i = 1; i <= 30; ++i)
        phrases.append(phrase.arg(i));
    return new PlayTogetherWindow(std::get<BingoGame>(BingoGame::Deal(phrases)), {QHostAddress(QHostAddress::LocalHost)});
}
