#include "cards/headcount.h"

#include "cards/cardwords.h"
#include "list/buzzwordlist.h"

#include <QSet>

int honestHeadcount(const BuzzwordList &list)
{
    QSet<QString> different;
    for (const QString &entry : list.entries()) {
        if (!entry.isEmpty() && entry != QLatin1String(CentreText))
            different.insert(entry);
    }
    return int(different.size());
}
