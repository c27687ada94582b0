/*
 * Reads the collation locale from the environment variables in turn; the first one that is set
 * decides.
 */
#include "list/collationlocale.h"

#include <QtGlobal>

QLocale collationLocale()
{
    for (const char *variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        QString name = qEnvironmentVariable(variable);
        if (name.isEmpty())
            continue;
        // "sv_SE.UTF-8@euro": the codeset and modifier do not change the order.
        name.truncate(name.indexOf(u'.') >= 0 ? name.indexOf(u'.') : name.size());
        name.truncate(name.indexOf(u'@') >= 0 ? name.indexOf(u'@') : name.size());
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            return QLocale::c();
        return QLocale(name);
    }
    // With none set, the C locale is returned, which BuzzwordOrder orders as English.
    return QLocale::c();
}
