/*
 * Gives screen readers a card as a five-by-five table. A factory installed once builds a
 * CardAccessible for each CardView, and a notification interface for each BingoBanner. The table
 * makes one SquareAccessible per cell on first request, registers it with QAccessible and keeps
 * its id until the table is destroyed. Squares read names, marks and focus from the view through a
 * guarded pointer, and act on it through setFocusPosition() and toggle(). The notify functions
 * fetch a square through the view's table and send it the state, focus or name events.
 */
#include "forms/cardaccessible.h"

#include "forms/bingobanner.h"
#include "forms/cardview.h"

#include <QAccessibleWidget>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Table cells go row by row; card positions go column by column.
int cellIndexOf(int position)
{
    // Row-major table index: row 1, column 2 gives cell 7.
    return CardWords::rowOf(position) * 5 + CardWords::columnOf(position);
}

int positionOfCell(int index)
{
    // Undoes cellIndexOf. Cell 7 gives column 7 % 5 = 2 and row 7 / 5 = 1, passed to positionAt
    // column first.
    return CardWords::positionAt(index % 5, index / 5);
}

// Qt names its toggle action "Toggle", but screen readers look a cell's
// toggle up by the lowercase AT-SPI name: Orca speaks a cell's checked state
// ("checked", "not checked") only for a cell that offers "toggle".
const QString ToggleMark = u"toggle"_s;

// A square is not a QObject, so object() is null and the square exists only as an interface
// registered by CardAccessible. It reads its name, state and place from the view on each call
// rather than keeping copies.
class SquareAccessible : public QAccessibleInterface,
                         public QAccessibleTableCellInterface,
                         public QAccessibleActionInterface
{
public:
    SquareAccessible(CardView *view, int position) : m_view(view), m_position(position) {}

    // The QPointer turns null when the view is destroyed, so each method checks it and returns
    // empty values instead of touching a dead view.
    bool isValid() const override { return !m_view.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    // The parent is the view's own interface, which is the CardAccessible the factory made.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        // Only the name is given. The centre square's name is translated text, and every other
        // square's name is its phrase from the view.
        if (!m_view || t != QAccessible::Name)
            return {};
        if (m_position == CentrePosition)
            return CardView::tr("Free square");
        return m_view->words()[m_position];
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!m_view)
            return {};
        const QRect square = m_view->squareRect(m_position);
        // squareRect is in view coordinates and accessibility wants screen coordinates, so the
        // top-left corner is mapped and the size kept.
        return {m_view->mapToGlobal(square.topLeft()), square.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_view)
            return state;
        state.checkable = true;
        state.checked = m_view->isMarked(m_position);
        state.focusable = true;
        state.focused = m_view->hasFocus() && m_view->focusPosition() == m_position;
        state.invisible = !m_view->isVisible();
        // The centre is read-only, in line with actionNames, which give it no toggle.
        state.readOnly = m_position == CentrePosition; // free, and always marked
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Each base pointer is cast before it becomes void*, because with several bases each one
        // sits at its own address.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // Table cell
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return CardWords::columnOf(m_position); }
    int rowIndex() const override { return CardWords::rowOf(m_position); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // Actions
    QStringList actionNames() const override
    {
        // The centre offers only the focus action, so a screen reader has no way to unmark it.
        if (m_position == CentrePosition)
            return {setFocusAction()};
        return {ToggleMark, setFocusAction()};
    }
    void doAction(const QString &name) override
    {
        if (!m_view)
            return;
        if (name == setFocusAction()) {
            m_view->setFocus();
            m_view->setFocusPosition(m_position);
        } else if (name == ToggleMark || name == toggleAction()) {
            m_view->setFocusPosition(m_position);
            m_view->toggle(m_position);
        }
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return name == ToggleMark || name == toggleAction() ? QStringList{u"Space"_s} : QStringList{};
    }
    QString localizedActionName(const QString &name) const override
    {
        // Other names, such as the focus action, keep Qt's wording.
        return name == ToggleMark ? CardView::tr("Mark or unmark") : QAccessibleActionInterface::localizedActionName(name);
    }
    QString localizedActionDescription(const QString &name) const override
    {
        return name == ToggleMark ? CardView::tr("Marks the square, or takes its mark away")
                                  : QAccessibleActionInterface::localizedActionDescription(name);
    }

private:
    QPointer<CardView> m_view;
    int m_position;
};

class CardAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit CardAccessible(CardView *view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~CardAccessible() override
    {
        // An id of zero was never made. Each cell that was made is deleted here through
        // QAccessible.
        for (QAccessible::Id id : m_cells) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    CardView *view() const { return static_cast<CardView *>(widget()); }

    int childCount() const override { return CardPositions; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= CardPositions)
            return nullptr;
        // Cells are made lazily on first request. The id array is mutable because child() is
        // const.
        QAccessible::Id &id = m_cells.at(std::size_t(index));
        if (!id)
            id = QAccessible::registerAccessibleInterface(new SquareAccessible(view(), positionOfCell(index)));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < CardPositions; ++index) {
            const QAccessible::Id id = m_cells.at(std::size_t(index));
            // Only cells already made can match, so an interface that was never handed out gives
            // -1.
            if (id && QAccessible::accessibleInterface(id) == child)
                return index;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int position = view()->positionAt(view()->mapFromGlobal(QPoint(x, y)));
        // positionAt gives 0 for a point off every square, and then no child is returned.
        return position ? child(cellIndexOf(position)) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // There is no focused child while the view itself lacks focus.
        return view()->hasFocus() ? child(cellIndexOf(view()->focusPosition())) : nullptr;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Table
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Rows and columns outside 0..4 give null rather than some other cell.
        if (row < 0 || row > 4 || column < 0 || column > 4)
            return nullptr;
        return child(row * 5 + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        // Each column is described by its letter: column 0 gives "B" and column 4 gives "O".
        return column >= 0 && column < 5 ? QString(u"BINGO"_s.at(column)) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 5; }
    int rowCount() const override { return 5; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    // Zero means the cell has not been registered yet.
    mutable std::array<QAccessible::Id, CardPositions> m_cells{};
};

QAccessibleInterface *cardAccessibleFactory(const QString &className, QObject *object)
{
    // Objects are matched by class name. Anything else gets null, which leaves the object to Qt's
    // other factories.
    if (className == u"CardView"_s && object && object->isWidgetType())
        return new CardAccessible(static_cast<CardView *>(object));
    if (className == u"BingoBanner"_s && object && object->isWidgetType())
        // A notification: screen readers speak one the moment it shows (an
        // alert that takes no focus is left unspoken).
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

QAccessibleInterface *squareInterface(CardView *view, int position)
{
    QAccessibleInterface *card = QAccessible::queryAccessibleInterface(view);
    // Goes through the view's table, so the same registered cell is returned each time and each
    // cell is made only once.
    return card ? card->child(cellIndexOf(position)) : nullptr;
}

} // namespace

void installCardAccessibility()
{
    // A static's initializer runs once, so the factory is installed on the first call only,
    // however many views or banners call this.
    static const bool installed = [] {
        QAccessible::installFactory(cardAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void notifySquareChecked(CardView *view, int position)
{
    if (QAccessibleInterface *square = squareInterface(view, position)) {
        // Only the checked flag is set: the event says that the checked state changed, and readers
        // ask state() for its new value.
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(square, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void notifySquareFocused(CardView *view, int position)
{
    if (QAccessibleInterface *square = squareInterface(view, position)) {
        QAccessibleEvent event(square, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void notifyCardDealt(CardView *view)
{
    // Positions run from 1 to CardPositions. After a deal any square's phrase and mark may differ,
    // so each square gets both events.
    for (int position = 1; position <= CardPositions; ++position) {
        if (QAccessibleInterface *square = squareInterface(view, position)) {
            QAccessibleEvent named(square, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent checked(square, changed);
            QAccessible::updateAccessibility(&checked);
        }
    }
}
