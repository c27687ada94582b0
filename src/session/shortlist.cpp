#include "session/shortlist.h"

#include "cards/headcount.h"
#include "list/buzzwordlist.h"

#include <QCoreApplication>

namespace {
// The sentences this file words, translated under a context of their own.
class HeadcountText
{
    Q_DECLARE_TR_FUNCTIONS(Headcount)
};
} // namespace

QList<Question> shortListRefusal(const BuzzwordList &list)
{
    const int phrases = UsableBuzzwordCount(list.entries());
    if (phrases >= MinimumBuzzwords)
        return {};
    const QString title = HeadcountText::tr("Insufficient Buzzword Headcount");
    return {
        {title, HeadcountText::tr("This duh-sn't work very well\nwith less than 24 buzzwords..."), {},
         Question::Icon::Exclamation},
        {title,
         HeadcountText::tr("...and let's face it, if you can't\ncome up with more than 24 buzzwords,\n"
                           "you probably don't need the card!"),
         // The list shown may hold 24 entries and still be short of phrases.
         HeadcountText::tr("The list has %n different phrases; repeats, empty lines and \"Bite Me\" don't count.",
                           nullptr, phrases),
         Question::Icon::Exclamation},
    };
}
