#include "cards/headcount.h"
#include "cards/cardwords.h"
#include "list/buzzwordlist.h"

#include <QSet>

int UsableBuzzwordCount(const BuzzwordList &list, int enough)
{
    const QString centre = QString::fromLatin1(CentreText);
    QSet<QString> different;
    for (const QString &entry : list.entries()) {
        if (!ShowsOnCard(entry) || entry == centre)
            continue;
        different.insert(entry);
        if (different.size() >= enough)
            break;
    }
    return int(different.size());
}
