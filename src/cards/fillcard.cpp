#include "cards/fillcard.h"
#include "list/buzzwordlist.h"

#include <vector>

namespace {

// Is `text` acceptable at `position`? A text that shows nothing never is: it
// would be a blank square. Position 1 takes any other text; later positions
// refuse a text equal to one at positions 1 to `position`.
bool acceptable(const CardWords &words, int position, const QString &text)
{
    if (!ShowsOnCard(text))
        return false;
    if (position == 1)
        return true;
    for (int p = 1; p <= position; ++p) {
        if (words[p] == text)
            return false;
    }
    return true;
}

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

void FillCard(CardWords &words, const BuzzwordList &list, CardRandom &random)
{
    words.clear();
    const QStringList &entries = list.entries();
    const int count = int(entries.size());
    if (count == 0)
        return;
    std::uniform_int_distribution<int> anyEntry(0, count - 1);
    std::vector<int> candidates;
    // Entries already on the card: drawn again, they are refused without
    // comparing texts. With few entries for the squares most draws are such
    // repeats.
    std::vector<bool> onCard(std::size_t(count), false);
    const auto acceptableEntry = [&](int position, int entry) {
        return !onCard[std::size_t(entry)] && acceptable(words, position, entries.at(entry));
    };
    const auto place = [&](int position, int entry) {
        words[position] = entries.at(entry);
        onCard[std::size_t(entry)] = true;
    };

    for (int position = 1; position <= CardPositions; ++position) {
        if (position == CentrePosition) {
            words[position] = QString::fromLatin1(CentreText);
            continue;
        }
        bool placed = false;
        for (int draw = 0; draw < DrawsBeforeFallback && !placed; ++draw) {
            const int entry = anyEntry(random);
            if (acceptableEntry(position, entry)) {
                place(position, entry);
                placed = true;
            }
        }
        if (placed)
            continue;

        candidates.clear();
        for (int i = 0; i < count; ++i) {
            if (acceptableEntry(position, i))
                candidates.push_back(i);
        }
        if (candidates.empty())
            return; // nothing fits here: this and every later position stay empty
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        place(position, candidates[pick(random)]);
    }
}
