/*
 * Keeps a list view's selection across a model reset. Before the reset it stores the selected
 * row's text and how many equal texts sit directly above it; after the reset it selects the first
 * row with that text, moved down by that count. Parented to the view, it lives as long as the
 * view.
 */
#include "forms/selectionkeeper.h"

#include "list/buzzwordlist.h"

#include <QListView>

SelectionKeeper::SelectionKeeper(BuzzwordList &list, QListView &view) : QObject(&view), m_list(list), m_view(view)
{
    connect(&list, &QAbstractItemModel::modelAboutToBeReset, this, &SelectionKeeper::remember);
    connect(&list, &QAbstractItemModel::modelReset, this, &SelectionKeeper::restore);
}

int SelectionKeeper::selectedRow() const
{
    const QModelIndexList selected = m_view.selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void SelectionKeeper::remember()
{
    const int row = selectedRow();
    m_text = row < 0 ? QString() : m_list.List(row);
    m_occurrence = -1;
    if (row >= 0) {
        m_occurrence = 0;
        // Only adjacent equal rows count: rows A, B, B, B with the last selected give occurrence
        // 2.
        for (int before = row - 1; before >= 0 && m_list.List(before) == m_text; --before)
            ++m_occurrence;
    }
}

void SelectionKeeper::restore()
{
    // The memory is cleared, so a later reset with no remember before it selects nothing.
    const int occurrence = std::exchange(m_occurrence, -1);
    if (occurrence < 0)
        return;
    const int first = int(m_list.entries().indexOf(m_text));
    if (first < 0)
        return;
    int row = first;
    // Steps only through adjacent equal rows and stops at the last of them if fewer remain than
    // before.
    for (int skip = occurrence; skip > 0 && row + 1 < m_list.ListCount() && m_list.List(row + 1) == m_text; --skip)
        ++row;
    m_view.selectionModel()->select(m_list.index(row), QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current row without touching the selection just made.
    m_view.selectionModel()->setCurrentIndex(m_list.index(row), QItemSelectionModel::NoUpdate);
}
