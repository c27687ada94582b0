#pragma once
// The locale the list sorts by: the one the environment names for
// collation, looked up as the C library does for sort(1): LC_ALL, then
// LC_COLLATE, then LANG. A desktop may set LC_COLLATE apart from the language
// (KDE's separate sorting setting); Qt's own system locale follows the
// language, so this reads the variables itself.

#include <QLocale>

QLocale collationLocale();
