#include "forms/blankentrydelegate.h"

#include "cards/visiblephrase.h"
#include "list/buzzwordlist.h"

BlankEntryDelegate::BlankEntryDelegate(const BuzzwordList &list, QObject *parent)
    : QStyledItemDelegate(parent), m_list(list)
{
}

void BlankEntryDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The whole entry decides: the view is given only a long entry's beginning.
    if (index.row() < 0 || index.row() >= m_list.ListCount() || ShowsOnCard(m_list.List(index.row())))
        return;
    option->text = tr("(blank)");
    option->font.setItalic(true);
    // Dimmed as a field's placeholder is: set apart from the phrases, yet readable.
    option->palette.setColor(QPalette::Text, option->palette.color(QPalette::PlaceholderText));
}
