#include "list/buzzwordlist.h"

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

// A list this long is keyed on two cores; below it a second thread costs
// more than it saves.
constexpr qsizetype ParallelSortFrom = 2000;

struct Keyed
{
    QCollatorSortKey key;
    QString text;
};

bool keyedBefore(const Keyed &a, const Keyed &b)
{
    const int order = a.key.compare(b.key);
    return order != 0 ? order < 0 : a.text < b.text;
}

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

BuzzwordList::BuzzwordList(const QLocale &locale, QObject *parent)
    : QAbstractListModel(parent), m_collator(caseInsensitiveCollator(locale))
{
}

bool BuzzwordList::lessThan(const QString &a, const QString &b) const
{
    return collatedBefore(m_collator, a, b);
}

void BuzzwordList::AddItem(const QString &text)
{
    const auto place = std::upper_bound(m_entries.cbegin(), m_entries.cend(), text,
                                        [this](const QString &a, const QString &b) { return lessThan(a, b); });
    const int row = int(place - m_entries.cbegin());
    beginInsertRows({}, row, row);
    m_entries.insert(row, text);
    endInsertRows();
    emit entryAdded(text);
}

void BuzzwordList::RemoveItem(int position)
{
    if (position < 0 || position >= ListCount())
        return;
    beginRemoveRows({}, position, position);
    const QString text = m_entries.takeAt(position);
    endRemoveRows();
    emit entryRemoved(text);
}

void BuzzwordList::Clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
    emit cleared();
}

void BuzzwordList::ReplaceAll(QStringList entries)
{
    // A file this program wrote is already in order: checking costs one
    // comparison an entry, far less than sorting. A long list is checked, and
    // if need be keyed and sorted, in two halves side by side, the second on
    // another core with a collator of its own.
    const qsizetype count = entries.size();
    const bool twoCores = count >= ParallelSortFrom && std::thread::hardware_concurrency() >= 2;
    const qsizetype middle = twoCores ? count / 2 : count;
    const QCollator otherCollator = twoCores ? sameOrderAs(m_collator) : m_collator;
    const auto inOrder = [&entries](const QCollator &collator, qsizetype from, qsizetype to) {
        return std::is_sorted(entries.cbegin() + from, entries.cbegin() + to,
                              [&collator](const QString &a, const QString &b) { return collatedBefore(collator, a, b); });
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
    if (ordered) {
        beginResetModel();
        m_entries = std::move(entries);
        endResetModel();
        return;
    }
    // Sort keys make each comparison a byte compare: loading a long list sorts
    // in one pass instead of collating every pair afresh. Making a key costs
    // far more than comparing two, hence the two cores here too; the halves
    // are merged at the end. Entries that order the same are the same text,
    // so no step needs to be stable.
    QString *texts = entries.data(); // detached here, before another thread reads it
    const auto keyedAndSorted = [texts](const QCollator &collator, qsizetype from, qsizetype to) {
        std::vector<Keyed> keyed;
        keyed.reserve(std::size_t(to - from));
        for (qsizetype i = from; i < to; ++i)
            keyed.push_back({collator.sortKey(texts[i]), std::move(texts[i])});
        std::sort(keyed.begin(), keyed.end(), keyedBefore);
        return keyed;
    };
    std::vector<Keyed> keyed;
    if (!twoCores) {
        keyed = keyedAndSorted(m_collator, 0, count);
    } else {
        std::vector<Keyed> second;
        {
            std::jthread other([&] { second = keyedAndSorted(otherCollator, middle, count); });
            keyed = keyedAndSorted(m_collator, 0, middle);
        }
        const auto firstEnd = std::ptrdiff_t(keyed.size());
        keyed.insert(keyed.end(), std::make_move_iterator(second.begin()), std::make_move_iterator(second.end()));
        std::inplace_merge(keyed.begin(), keyed.begin() + firstEnd, keyed.end(), keyedBefore);
    }

    beginResetModel();
    m_entries.clear();
    m_entries.reserve(qsizetype(keyed.size()));
    for (Keyed &k : keyed)
        m_entries.append(std::move(k.text));
    endResetModel();
}

int BuzzwordList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ListCount();
}

QVariant BuzzwordList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)
        return {};
    // The view shows a line's beginning: laying out megabytes of one entry
    // would freeze the window, and no one reads that far across a list.
    constexpr qsizetype shownLength = 500;
    const QString &entry = m_entries.at(index.row());
    if (entry.size() <= shownLength)
        return entry;
    return QString(entry.left(shownLength) + QChar(0x2026));
}
