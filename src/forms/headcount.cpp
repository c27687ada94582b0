/*
 * Refuses a card deal when the buzzword list has too few usable entries. It shows two exclamation
 * messages over the given widget, one after the other, and returns true so the caller stops.
 */
#include "forms/headcount.h"

#include "forms/dialogs.h"
#include "list/buzzwordlist.h"

#include <QCoreApplication>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("frmMain", text);
}
} // namespace

// Returns false without showing anything once the usable count reaches MinimumBuzzwords; true
// means both messages were handed to the dialogs.
bool RefuseShortList(const BuzzwordList &list, Dialogs &dialogs, QWidget *over)
{
    if (UsableBuzzwordCount(list) >= MinimumBuzzwords)
        return false;
    const QString title = tr("Insufficient Buzzword Headcount");
    MessageRequest first{title, tr("This duh-sn't work very well\nwith less than 24 buzzwords..."), {},
                         MessageRequest::Icon::Exclamation};
    first.over = over;
    dialogs.message(first);
    MessageRequest second{title,
                          tr("...and let's face it, if you can't\ncome up with more than 24 buzzwords,\n"
                             "you probably don't need the card!"),
                          {}, MessageRequest::Icon::Exclamation};
    second.over = over;
    dialogs.message(second);
    return true;
}
