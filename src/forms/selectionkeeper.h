#pragma once
// A list view's selected entry kept when its list is replaced whole (read
// again after another program changed the file): remembered by text, and
// which of equal texts, since rows move when entries come and go.

#include <QObject>
#include <QString>

class BuzzwordList;
class QListView;

class SelectionKeeper : public QObject
{
public:
    SelectionKeeper(BuzzwordList &list, QListView &view);

private:
    void remember();
    void restore();
    int selectedRow() const;

    BuzzwordList &m_list;
    QListView &m_view;
    QString m_text;
    int m_occurrence = -1; // none selected
};
