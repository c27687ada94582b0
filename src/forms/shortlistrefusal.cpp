#include "forms/shortlistrefusal.h"

#include "forms/dialogs.h"
#include "list/buzzwordlist.h"

#include <QCoreApplication>

namespace {
// The sentences this file words, translated under a context of their own.
class HeadcountText
{
    Q_DECLARE_TR_FUNCTIONS(Headcount)
};
} // namespace

bool RefuseShortList(const BuzzwordList &list, Dialogs &dialogs, QWidget *over)
{
    const int phrases = UsableBuzzwordCount(list.entries());
    if (phrases >= MinimumBuzzwords)
        return false;
    const QString title = HeadcountText::tr("Insufficient Buzzword Headcount");
    MessageRequest first{title, HeadcountText::tr("This duh-sn't work very well\nwith less than 24 buzzwords..."),
                         {}, MessageRequest::Icon::Exclamation};
    first.over = over;
    dialogs.message(first);
    MessageRequest second{
        title,
        HeadcountText::tr("...and let's face it, if you can't\ncome up with more than 24 buzzwords,\n"
                          "you probably don't need the card!"),
        // The list shown may hold 24 entries and still be short of phrases.
        HeadcountText::tr("The list has %n different phrases; repeats, empty lines and \"Bite Me\" don't count.",
                          nullptr, phrases),
        MessageRequest::Icon::Exclamation};
    second.over = over;
    dialogs.message(second);
    return true;
}
