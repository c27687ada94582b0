#include "list/buzzwordorder.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

QCollator caseInsensitiveCollator(const QLocale &locale)
{
    // The C/POSIX locale would collate by code point, putting "Zebra" before
    // "apple"; English collation gives the alphabetical order users expect.
    const bool plainC = locale.language() == QLocale::C;
    QCollator collator(plainC ? QLocale(QLocale::English, QLocale::UnitedStates) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    return collator;
}

// A list this long is checked and sorted on two cores; below it a second
// thread costs more than it saves.
constexpr qsizetype ParallelSortFrom = 2000;

bool collatedBefore(const QCollator &collator, const QString &a, const QString &b)
{
    const int order = collator.compare(a, b);
    if (order != 0)
        return order < 0;
    return a < b;
}

// A collator of its own for another thread, ordering exactly as `collator`
// does (copies of a QCollator share one underlying collator).
QCollator sameOrderAs(const QCollator &collator)
{
    QCollator result(collator.locale());
    result.setCaseSensitivity(collator.caseSensitivity());
    result.setNumericMode(collator.numericMode());
    result.setIgnorePunctuation(collator.ignorePunctuation());
    return result;
}

} // namespace

BuzzwordOrder::BuzzwordOrder(const QLocale &locale) : m_locale(locale), m_collator(caseInsensitiveCollator(locale))
{
}

bool BuzzwordOrder::lessThan(const QString &a, const QString &b) const
{
    return collatedBefore(m_collator, a, b);
}

QStringList BuzzwordOrder::sorted(QStringList entries) const
{
    // A file this program wrote is already in order: checking costs one
    // comparison an entry, far less than sorting. A long list is checked, and
    // if need be sorted, in two halves side by side, the second on another
    // core with a collator of its own; sorted halves are then merged.
    const qsizetype count = entries.size();
    const bool twoCores = count >= ParallelSortFrom && std::thread::hardware_concurrency() >= 2;
    const qsizetype middle = twoCores ? count / 2 : count;
    const QCollator otherCollator = twoCores ? sameOrderAs(m_collator) : m_collator;
    const auto before = [](const QCollator &collator) {
        return [&collator](const QString &a, const QString &b) { return collatedBefore(collator, a, b); };
    };
    const auto inOrder = [&](const QCollator &collator, qsizetype from, qsizetype to) {
        return std::is_sorted(entries.cbegin() + from, entries.cbegin() + to, before(collator));
    };
    bool ordered = true;
    if (twoCores) {
        bool secondOrdered = true;
        {
            // From the last of the first half, so the pair across the middle is checked too.
            std::jthread other([&] { secondOrdered = inOrder(otherCollator, middle - 1, count); });
            ordered = inOrder(m_collator, 0, middle);
        }
        ordered = ordered && secondOrdered;
    } else {
        ordered = inOrder(m_collator, 0, count);
    }
    if (ordered)
        return entries;

    // Sorted by comparing, not by sort keys: a key costs several comparisons
    // to make, and the keys of a long list are megabytes of fresh memory.
    // Entries that order the same are the same text, so stability does not
    // matter; a merge sort is used for its comparisons, a fifth fewer than
    // std::sort makes, each of them dear.
    QString *texts = entries.data(); // detached here, before another thread reads it
    if (!twoCores) {
        std::stable_sort(texts, texts + count, before(m_collator));
        return entries;
    }
    {
        std::jthread other([&] { std::stable_sort(texts + middle, texts + count, before(otherCollator)); });
        std::stable_sort(texts, texts + middle, before(m_collator));
    }
    std::inplace_merge(texts, texts + middle, texts + count, before(m_collator));
    return entries;
}
