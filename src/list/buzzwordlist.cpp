#include "list/buzzwordlist.h"

#include <algorithm>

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

} // namespace

BuzzwordList::BuzzwordList(const QLocale &locale, QObject *parent)
    : QAbstractListModel(parent), m_collator(caseInsensitiveCollator(locale))
{
}

bool BuzzwordList::lessThan(const QString &a, const QString &b) const
{
    const int order = m_collator.compare(a, b);
    if (order != 0)
        return order < 0;
    return a < b;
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
    // comparison an entry, far less than sorting.
    if (std::is_sorted(entries.cbegin(), entries.cend(),
                       [this](const QString &a, const QString &b) { return lessThan(a, b); })) {
        beginResetModel();
        m_entries = std::move(entries);
        endResetModel();
        return;
    }
    // Sort keys make each comparison a byte compare: loading a long list sorts
    // in one pass instead of collating every pair afresh.
    struct Keyed
    {
        QCollatorSortKey key;
        QString text;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries.size());
    for (QString &text : entries)
        keyed.push_back({m_collator.sortKey(text), std::move(text)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        const int order = a.key.compare(b.key);
        return order != 0 ? order < 0 : a.text < b.text;
    });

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
