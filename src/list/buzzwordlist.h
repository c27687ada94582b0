#pragma once
// The buzzword list: the one store of phrases cards are filled from, kept in
// alphabetical order ignoring case, and shown as it is by the list view.

#include "list/buzzwordorder.h"
#include "list/collationlocale.h"

#include <QAbstractListModel>
#include <QStringList>

class BuzzwordList : public QAbstractListModel
{
    Q_OBJECT
public:
    // The order follows `locale`, by default the environment's collation
    // locale; the C/POSIX locale orders as English does, so case and accents
    // are ignored everywhere.
    explicit BuzzwordList(const QLocale &locale = collationLocale(), QObject *parent = nullptr);

    int ListCount() const { return int(m_entries.size()); }
    QString List(int i) const { return m_entries.at(i); }
    // Inserts at the sorted place, after any entries that order the same.
    void AddItem(const QString &text);
    void RemoveItem(int position);
    void Clear();
    // Replaces every entry, sorting once (loading a file).
    void ReplaceAll(QStringList entries);
    // Replaces every entry by entries already put in order, sorting them only
    // if that order was another locale's.
    void ReplaceAll(OrderedBuzzwords ordered);

    const QStringList &entries() const { return m_entries; }
    // Strict order of the list: collation ignoring case, ties by code point,
    // so "Apple" comes before "apple" and the empty text comes first.
    bool lessThan(const QString &a, const QString &b) const { return m_order.lessThan(a, b); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
    // The user's edits, told after the list changed; ReplaceAll (a file read)
    // is not an edit and tells none of them.
    void entryAdded(const QString &text);
    void entryRemoved(const QString &text);
    void cleared();

private:
    void adopt(QStringList ordered);

    BuzzwordOrder m_order;
    QStringList m_entries;
};
