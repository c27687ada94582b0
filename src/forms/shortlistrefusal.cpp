#include "forms/shortlistrefusal.h"

#include "forms/dialogs.h"
#include "list/buzzwordlist.h"

#include <QCoreApplication>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("frmMain", text);
}
} // namespace

bool RefuseShortList(const BuzzwordList &list, Dialogs &dialogs, QWidget *over)
{
    const int phrases = UsableBuzzwordCount(list);
    if (phrases >= MinimumBuzzwords)
        return false;
    const QString title = tr("Insufficient Buzzword Headcount");
    MessageRequest first{title, tr("This duh-sn't work very well\nwith less than 24 buzzwords..."), {},
                         MessageRequest::Icon::Exclamation};
    first.over = over;
    dialogs.message(first);
    MessageRequest second{title,
                          tr("...and let's face it, if you can't\ncome up with more than 24 buzzwords,\n"
                             "you probably don't need the card!"),
                          // The list shown may hold 24 entries and still be short of phrases.
                          tr("The list has %1 different phrases; repeats, empty lines and \"Bite Me\" don't count.")
                              .arg(phrases),
                          MessageRequest::Icon::Exclamation};
    second.over = over;
    dialogs.message(second);
    return true;
}
