#include "cards/cardwords.h"

#include <algorithm>

void CardWords::clear()
{
    for (QString &word : m_words)
        word.clear();
}

bool ShowsOnCard(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}
