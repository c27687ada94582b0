/*
 * Blanks all 25 texts, the centre's included; filling writes them anew.
 */
#include "cards/cardwords.h"

void CardWords::clear()
{
    for (QString &word : m_words)
        word.clear();
}
