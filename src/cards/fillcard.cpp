#include "cards/fillcard.h"
#include "cards/cardphrases.h"

#include <vector>

namespace {

// Drawing and refusing gives each acceptable entry the same chance; once
// refusals pile up, drawing among the acceptable entries alone gives the same
// distribution and always ends.
constexpr int DrawsBeforeFallback = 16;

} // namespace

CardRandom &cardRandom()
{
    static CardRandom generator = [] {
        std::random_device entropy;
        std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
        return CardRandom(seed);
    }();
    return generator;
}

namespace {

// The fill itself: `acceptable(entry)` tells whether an entry may take the
// next position, `place(position, entry)` puts it there, `placeCentre()`
// the centre's text.
template<typename Acceptable, typename Place, typename PlaceCentre>
void fill(int count, CardRandom &random, Acceptable acceptable, Place place, PlaceCentre placeCentre)
{
    if (count == 0)
        return;
    std::uniform_int_distribution<int> anyEntry(0, count - 1);
    std::vector<int> candidates;
    for (int position = 1; position <= CardPositions; ++position) {
        if (position == CentrePosition) {
            placeCentre();
            continue;
        }
        bool placed = false;
        for (int draw = 0; draw < DrawsBeforeFallback && !placed; ++draw) {
            const int entry = anyEntry(random);
            if (acceptable(entry)) {
                place(position, entry);
                placed = true;
            }
        }
        if (placed)
            continue;

        candidates.clear();
        for (int i = 0; i < count; ++i) {
            if (acceptable(i))
                candidates.push_back(i);
        }
        if (candidates.empty())
            return; // nothing fits here: this and every later position stay empty
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        place(position, candidates[pick(random)]);
    }
}

} // namespace

void FillCard(CardWords &words, const CardPhrases &phrases, CardRandom &random)
{
    words.clear();
    const QStringList &entries = phrases.entries();
    // The phrases on the card so far: an entry is refused by its phrase's
    // number, never by comparing texts. With few entries for the squares most
    // draws are such repeats.
    std::vector<bool> onCard(std::size_t(phrases.phraseCount()), false);
    fill(
        int(entries.size()), random,
        [&](int entry) {
            const int phrase = phrases.phraseOf(entry);
            return phrase >= 0 && !onCard[std::size_t(phrase)];
        },
        [&](int position, int entry) {
            words[position] = entries.at(entry);
            onCard[std::size_t(phrases.phraseOf(entry))] = true;
        },
        [&] {
            words[CentrePosition] = QString::fromLatin1(CentreText);
            onCard[std::size_t(phrases.centrePhrase())] = true;
        });
}

void FillCard(CardWords &words, const QStringList &entries, CardRandom &random)
{
    // One card: only the entries drawn are looked at, however long the list.
    words.clear();
    QStringList onCard; // the phrases on the card so far, as drawn
    fill(
        int(entries.size()), random,
        [&](int entry) {
            return ShowsOnCard(entries.at(entry)) && !onCard.contains(DrawnKey(entries.at(entry)));
        },
        [&](int position, int entry) {
            words[position] = entries.at(entry);
            onCard.append(DrawnKey(entries.at(entry)));
        },
        [&] {
            words[CentrePosition] = QString::fromLatin1(CentreText);
            onCard.append(DrawnKey(words[CentrePosition]));
        });
}
