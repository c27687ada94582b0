/*
 * Counts the distinct DrawnKey phrases that show on a card, skipping the centre's phrase:
 * ["Synergy", "Synergy", "Bite Me"] counts 1. Counting stops once `enough` have been found.
 */
#include "cards/headcount.h"
#include "cards/cardwords.h"

#include <QSet>

int UsableBuzzwordCount(const QStringList &entries, int enough)
{
    const QString centre = DrawnKey(QString::fromLatin1(CentreText));
    QSet<QString> different;
    for (const QString &entry : entries) {
        if (!ShowsOnCard(entry))
            continue;
        QString key = DrawnKey(entry);
        if (key == centre)
            continue;
        different.insert(std::move(key));
        if (different.size() >= enough)
            break;
    }
    return int(different.size());
}
