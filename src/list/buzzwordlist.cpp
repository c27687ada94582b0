/*
 * Keeps the entries sorted in the list's order and tells attached views of each change through the
 * model's begin and end calls. AddItem, RemoveItem and Clear also emit a signal once the change is
 * made, while both ReplaceAll overloads only reset the model.
 */
#include "list/buzzwordlist.h"

#include <algorithm>

BuzzwordList::BuzzwordList(const QLocale &locale, QObject *parent) : QAbstractListModel(parent), m_order(locale)
{
}

void BuzzwordList::AddItem(const QString &text)
{
    // upper_bound finds the first entry that orders after `text`, so a text equal to existing
    // entries goes after them: adding "b" to ["a", "b", "c"] gives row 2.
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
    // A position out of range changes nothing and emits no signal.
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
    adopt(m_order.sorted(std::move(entries)));
}

void BuzzwordList::ReplaceAll(OrderedBuzzwords ordered)
{
    // Entries put in order under the same locale already have this list's order and are taken as
    // they are; otherwise the QStringList overload sorts them again.
    if (ordered.locale == m_order.locale())
        adopt(std::move(ordered.entries));
    else
        ReplaceAll(std::move(ordered.entries));
}

void BuzzwordList::adopt(QStringList ordered)
{
    beginResetModel();
    m_entries = std::move(ordered);
    endResetModel();
}

int BuzzwordList::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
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
    // An entry of 501 characters shows as its first 500 and an ellipsis, 501 characters in all.
    return QString(entry.left(shownLength) + QChar(0x2026));
}
