#include "forms/shortlistrefusal.h"

#include "forms/dialogs.h"
#include "session/shortlist.h"

#include <QWidget>

bool RefuseShortList(const BuzzwordList &list, Dialogs &dialogs, QWidget *over)
{
    const QList<Question> refusal = shortListRefusal(list);
    for (Question notice : refusal) {
        notice.over = over;
        dialogs.message(notice);
    }
    return !refusal.isEmpty();
}
