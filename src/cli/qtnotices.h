#pragma once
// Qt writes notices of its own to standard error that tell a user nothing
// they can act on. Runs from cron or after su have no login session and so
// no XDG_RUNTIME_DIR; Qt then takes a private folder in /tmp by itself and
// says so at every start. In the plain C locale (LC_ALL=C, for English
// messages) Qt reads text as UTF-8 anyway and says so at every start. A face
// without the tables for a script (Hebrew, emoji, ...) makes Qt's font
// database warn once for each script, although the text is drawn from a
// fallback face all the same. Those notices are dropped by their words; every
// other message of Qt's passes as before.

void dropNoticesUsersCannotActOn();
