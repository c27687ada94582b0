#pragma once
// Draws an entry of the buzzword list that shows nothing on a card (only
// spaces, invisible characters) as a dimmed "(blank)", so a user can see it
// and remove it; the entry itself stays as it was typed.

#include <QStyledItemDelegate>

class BuzzwordList;

class BlankEntryDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit BlankEntryDelegate(const BuzzwordList &list, QObject *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    const BuzzwordList &m_list;
};
