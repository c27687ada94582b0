#include "cards/cardphrases.h"
#include "cards/cardwords.h"

#include <QHash>

CardPhrases::CardPhrases(const QStringList &entries) : m_entries(entries)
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

bool CardPhrases::isOf(const QStringList &entries) const
{
    // Copies of a list share its entries until one of them is changed.
    return m_entries.size() == entries.size()
           && (m_entries.isEmpty() || m_entries.constData() == entries.constData());
}
