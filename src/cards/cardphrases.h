#pragma once
// The list as cards see it: each entry's phrase as a square shows it
// (DrawnKey), entries that look the same sharing one number, and entries that
// show nothing set apart. Worked out once for a run of cards, so filling a
// card tells phrases apart by number, without comparing texts.

#include <QList>
#include <QStringList>

class CardPhrases
{
public:
    explicit CardPhrases(const QStringList &entries);

    // The entries as they were when these were worked out.
    const QStringList &entries() const { return m_entries; }
    // The phrase an entry shows, numbered from 0; -1 when it shows nothing.
    int phraseOf(int entry) const { return m_phraseOf.at(entry); }
    int phraseCount() const { return m_phraseCount; }
    // The phrase of the hidden centre text, which entries may show too.
    int centrePhrase() const { return m_centrePhrase; }
    // Were these worked out from these very entries (a copy of them, not
    // changed since)?
    bool isOf(const QStringList &entries) const;

private:
    QStringList m_entries;
    QList<int> m_phraseOf;
    int m_phraseCount = 0;
    int m_centrePhrase = 0;
};
