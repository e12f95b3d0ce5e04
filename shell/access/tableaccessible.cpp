// The table, its cells and its column headers; the cells are made when first asked for and kept
// until the table's rows or columns change.
#include "tableaccessible.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>

#include <utility>

namespace shell {

namespace {

// Presents a table view to assistive technology as a grid of children: the body cells, a header
// row at row -1 and a row-header place at column -1. A CellAccessible holds just its position and
// the view, and reads text, geometry, state and selection from the view and its model at each
// call. TableAccessible turns child numbers, screen points and selections into positions, and
// takes the cell for a position from one shared cache filled on demand. The cache is emptied when
// the table goes or its model changes shape, so a cell pointer obtained earlier must not be kept
// past that.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(QTableView* view, int row, int column)
        : view_(view), row_(row), column_(column) {}

    // Checks only the upper bounds, so the -1 of a header passes; a destroyed view or a removed
    // row makes the cell invalid. The other methods lean on this before they touch the view.
    bool isValid() const override {
        return view_ && view_->model() && row_ < view_->model()->rowCount() &&
               column_ < view_->model()->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    // Asks for the interface registered for the view, so a cell of this table gets back the very
    // TableAccessible that indexOfChild compares with.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    // The cast must come before the conversion to void*: with two base classes, the cell interface
    // lies at another address than the object itself.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    QAccessible::Role role() const override {
        // The row is tested first, so the corner at (-1, -1) counts as a column header.
        if (row_ < 0)
            return QAccessible::ColumnHeader;
        return column_ < 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }

    // What the cell or header says: its spoken text where it has one, else what it shows.
    QString text(QAccessible::Text t) const override {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Description))
            return {};
        const int role =
            t == QAccessible::Name ? Qt::AccessibleTextRole : Qt::AccessibleDescriptionRole;
        const QAbstractItemModel& model = *view_->model();
        QVariant value;
        if (row_ < 0 || column_ < 0) {
            const auto orientation = row_ < 0 ? Qt::Horizontal : Qt::Vertical;
            const int section = row_ < 0 ? column_ : row_;
            value = model.headerData(section, orientation, role);
            // Only a name falls back to the text on show; a missing description stays empty rather
            // than repeat the name.
            if (value.toString().isEmpty() && t == QAccessible::Name)
                value = model.headerData(section, orientation, Qt::DisplayRole);
        } else {
            value = model.data(index(), role);
            if (value.toString().isEmpty() && t == QAccessible::Name)
                value = model.data(index(), Qt::DisplayRole);
            if (value.toString().isEmpty() && t == QAccessible::Description)
                return emptyCellsColumn();
        }
        return value.toString();
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        if (row_ >= 0 && column_ >= 0) {
            // visualRect is in viewport coordinates and takes scrolling into account, so a cell
            // scrolled out sideways gets a rectangle beyond the viewport's edge.
            const QRect local = view_->visualRect(index());
            return QRect(view_->viewport()->mapToGlobal(local.topLeft()), local.size());
        }
        const QHeaderView* header = row_ < 0 ? view_->horizontalHeader() : view_->verticalHeader();
        const int section = row_ < 0 ? column_ : row_;
        // The corner has section -1 and so no rectangle, like a section of a hidden header.
        if (section < 0 || header->isHidden())
            return {};
        const int at = header->sectionViewportPosition(section);
        const QRect local = row_ < 0 ? QRect(at, 0, header->sectionSize(section), header->height())
                                     : QRect(0, at, header->width(), header->sectionSize(section));
        return QRect(header->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    // On show when its row is, whether or not its column has been scrolled out sideways.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        if (!view_->isVisible()) {
            s.invisible = true;
            return s;
        }
        if (row_ < 0 || column_ < 0) {
            const QHeaderView* header =
                row_ < 0 ? view_->horizontalHeader() : view_->verticalHeader();
            s.invisible = header->isHidden() || (row_ < 0 && column_ < 0);
            return s;
        }
        const QRect local = view_->visualRect(index());
        // Only the vertical position counts. A row 30 pixels high with its top at -30 has its
        // bottom at -1 and is out of sight; with its top at -29 the bottom is 0 and one line of
        // pixels still shows. A null rectangle also has its bottom at -1, so it is taken as out of
        // sight.
        s.invisible = local.bottom() < 0 || local.top() >= view_->viewport()->height();
        s.focusable = s.selectable = true;
        s.focused = view_->hasFocus() && view_->currentIndex() == index();
        s.selected = isSelected();
        s.readOnly = view_->editTriggers() == QAbstractItemView::NoEditTriggers;
        return s;
    }

    bool isSelected() const override {
        return row_ >= 0 && column_ >= 0 && view_->selectionModel() &&
               view_->selectionModel()->isSelected(index());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        if (row_ < 0 || column_ < 0 || view_->horizontalHeader()->isHidden() ||
            view_->property(cellsNameTheirColumnProperty()).toBool())
            return {};
        // Made outside the table's cache, so forgetParts does not delete it.
        return {new CellAccessible(view_, -1, column_)}; // the asker's, as the toolkit's are
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Built anew at each call, because a plain QModelIndex must not be kept across model changes.
    // Meant for body cells only; callers deal with -1 first.
    QModelIndex index() const { return view_->model()->index(row_, column_, view_->rootIndex()); }

    // An empty cell of a table whose cells name their column says nothing in a row read whole;
    // reached alone, by the arrows or End, it is described by its column, which a screen reader
    // says in its place.
    QString emptyCellsColumn() const {
        // Text made only of blanks counts as empty too.
        if (!view_->property(cellsNameTheirColumnProperty()).toBool() ||
            !view_->model()->data(index(), Qt::DisplayRole).toString().trimmed().isEmpty())
            return {};
        // A temporary header cell is enough here: its text takes the header branch and so cannot
        // come back to this method.
        return CellAccessible(view_, -1, column_).text(QAccessible::Name);
    }

    // Becomes null when the view is destroyed, which isValid then reports.
    QPointer<QTableView> view_;
    int row_;
    int column_;
};

} // namespace

TableAccessible::TableAccessible(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}

TableAccessible::~TableAccessible() {
    // The cells belong to the toolkit's registry, not to this object, so they would outlive the
    // table if they were not deleted here.
    forgetParts();
}

// The cast holds because the constructor accepts nothing but a QTableView.
QTableView* TableAccessible::view() const {
    return static_cast<QTableView*>(widget());
}

void* TableAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TableAccessible::forgetParts() {
    // Deletes the cell as well as its id. The ids must then leave the hash, or part would look up
    // cells that are gone.
    for (const QAccessible::Id id : std::as_const(parts_))
        QAccessible::deleteAccessibleInterface(id);
    parts_.clear();
}

QAccessibleInterface* TableAccessible::part(int row, int column) const {
    if (row < -1 || column < -1 || row >= rowCount() || column >= columnCount())
        return nullptr;
    // Looking up a new position inserts the id 0, which stands for a cell not yet made;
    // registering gives it a real id and hands the cell to the registry. The hash is mutable
    // because const queries fill it.
    QAccessible::Id& id = parts_[qMakePair(row, column)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new CellAccessible(view(), row, column));
    return QAccessible::accessibleInterface(id);
}

int TableAccessible::columnCount() const {
    return view()->model() ? view()->model()->columnCount(view()->rootIndex()) : 0;
}

int TableAccessible::rowCount() const {
    return view()->model() ? view()->model()->rowCount(view()->rootIndex()) : 0;
}

int TableAccessible::childCount() const {
    // One more row and column for the headers: 3 rows and 4 columns give 4 * 5 = 20 children.
    return (rowCount() + 1) * (columnCount() + 1);
}

QAccessibleInterface* TableAccessible::child(int index) const {
    const int width = columnCount() + 1;
    if (index < 0 || index >= childCount())
        return nullptr;
    // With 4 columns the width is 5, so child 7 is row 7 / 5 - 1 = 0 and column 7 % 5 - 1 = 1.
    // Child 0 is the corner.
    return part(index / width - 1, index % width - 1);
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // The const_cast is needed because tableCellInterface is not a const method.
    const auto* cell =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    if (!cell || child->parent() != this)
        return -1;
    // A header's -1 is taken from its role, whatever index it reports. The sum below is the
    // inverse of child: row 0, column 1 of 4 columns gives 1 * 5 + 1 + 1 = 7.
    const int row = child->role() == QAccessible::ColumnHeader ? -1 : cell->rowIndex();
    const int column = child->role() == QAccessible::RowHeader ? -1 : cell->columnIndex();
    return (row + 1) * (columnCount() + 1) + column + 1;
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    // The point comes in screen coordinates, while indexAt wants those of the viewport. Only body
    // cells are found; a point on a header or past the last cell gives nullptr.
    const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex at = view()->indexAt(local);
    return at.isValid() ? part(at.row(), at.column()) : nullptr;
}

QAccessibleInterface* TableAccessible::cellAt(int row, int column) const {
    // part would accept -1 and return a header, so headers are kept out here.
    return row >= 0 && column >= 0 ? part(row, column) : nullptr;
}

int TableAccessible::selectedCellCount() const {
    return view()->selectionModel() ? int(view()->selectionModel()->selectedIndexes().size()) : 0;
}

QList<QAccessibleInterface*> TableAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    if (view()->selectionModel())
        for (const QModelIndex& i : view()->selectionModel()->selectedIndexes())
            cells << part(i.row(), i.column());
    return cells;
}

QString TableAccessible::columnDescription(int column) const {
    // Goes through the header's own cell, so the description follows the same choice of spoken
    // text before shown text.
    QAccessibleInterface* header = part(-1, column);
    return header ? header->text(QAccessible::Name) : QString();
}

QList<int> TableAccessible::selectedColumns() const {
    QList<int> columns;
    if (view()->selectionModel())
        for (const QModelIndex& i : view()->selectionModel()->selectedColumns())
            columns << i.column();
    return columns;
}

QList<int> TableAccessible::selectedRows() const {
    QList<int> rows;
    if (view()->selectionModel())
        for (const QModelIndex& i : view()->selectionModel()->selectedRows())
            rows << i.row();
    return rows;
}

bool TableAccessible::isColumnSelected(int column) const {
    return view()->selectionModel() &&
           view()->selectionModel()->isColumnSelected(column, view()->rootIndex());
}

bool TableAccessible::isRowSelected(int row) const {
    return view()->selectionModel() &&
           view()->selectionModel()->isRowSelected(row, view()->rootIndex());
}

bool TableAccessible::selectRow(int row) {
    if (row < 0 || row >= rowCount())
        return false;
    // Leaves the change to the view, whose selection mode and behaviour apply; true tells that the
    // row exists and the request was passed on.
    view()->selectRow(row);
    return true;
}

bool TableAccessible::selectColumn(int column) {
    if (column < 0 || column >= columnCount())
        return false;
    view()->selectColumn(column);
    return true;
}

bool TableAccessible::unselectRow(int row) {
    if (!view()->selectionModel() || row < 0 || row >= rowCount())
        return false;
    const QModelIndex at = view()->model()->index(row, 0, view()->rootIndex());
    // One index is enough: the Rows flag widens it to the whole row, as Columns does for a column
    // in unselectColumn.
    view()->selectionModel()->select(at, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

bool TableAccessible::unselectColumn(int column) {
    if (!view()->selectionModel() || column < 0 || column >= columnCount())
        return false;
    const QModelIndex at = view()->model()->index(0, column, view()->rootIndex());
    view()->selectionModel()->select(at,
                                     QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
    return true;
}

// New rows or columns: the cells are made afresh when next asked for; a new text keeps them.
void TableAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    // Changed data needs no new cells, since they hold no text of their own and read the model at
    // each call.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        forgetParts();
}

} // namespace shell
