#include "cards/cardphrases.h"
#include "cards/cardwords.h"
#include "list/buzzwordlist.h"

#include <QHash>

CardPhrases::CardPhrases(const BuzzwordList &list) : m_entries(list.entries())
{
    QHash<QString, int> numbers;
    numbers.reserve(m_entries.size() + 1);
    // The centre's text is phrase 0, whether or not an entry shows it.
    numbers.insert(DrawnKey(QString::fromLatin1(CentreText)), 0);
    m_phraseOf.reserve(m_entries.size());
    for (const QString &entry : std::as_const(m_entries)) {
        if (!ShowsOnCard(entry)) {
            m_phraseOf.append(-1);
            continue;
        }
        const QString key = DrawnKey(entry);
        auto number = numbers.constFind(key);
        if (number == numbers.cend())
            number = numbers.insert(key, int(numbers.size()));
        m_phraseOf.append(*number);
    }
    m_phraseCount = int(numbers.size());
}

bool CardPhrases::isOf(const BuzzwordList &list) const
{
    // The list's entries are shared with these until the list changes them.
    return m_entries.size() == list.entries().size()
           && (m_entries.isEmpty() || m_entries.constData() == list.entries().constData());
}
