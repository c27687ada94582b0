#pragma once
// A player's name as the others see it: what they typed, tidied and limited,
// and told apart from another player of the same name ("Dana", "Dana (2)").

#include <QString>
#include <QStringList>
#include <optional>

// A name long enough for "Dana from Accounting", short enough for a list row
// on a phone; longer names are cut, not refused.
inline constexpr int PlayerNameLimit = 40;

// The name typed, its spaces of any kind run together, ends trimmed, control
// and format characters dropped, cut to PlayerNameLimit characters (never
// inside a surrogate pair). Nothing left: no name.
std::optional<QString> TidyPlayerName(const QString &typed);

// `name` as it is shown beside `taken` (the names shown now): unchanged when
// free, else with the first free " (n)" from 2 on.
QString DistinctPlayerName(const QString &name, const QStringList &taken);
