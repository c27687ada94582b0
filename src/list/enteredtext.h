#pragma once
// The entries a text typed or pasted into the add box stands for. An entry
// is one line: a pasted text of several lines gives one entry a line, empty
// lines giving none. Tabs become spaces, and other control characters, which
// show as nothing, are dropped, so what is stored is what the user sees.

#include <QString>
#include <QStringList>

QStringList entriesFromText(const QString &text);
