#pragma once
// Qt writes notices of its own to standard error that tell a user nothing
// they can act on. Runs from cron or after su have no login session and so
// no XDG_RUNTIME_DIR; Qt then takes a private folder in /tmp by itself and
// says so at every start. That notice is dropped; every other message of
// Qt's passes as before.

void dropNoticesUsersCannotActOn();
