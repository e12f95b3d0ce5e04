// A table view for assistive technology, as the toolkit gives it but for one thing: a cell that
// the view has scrolled out sideways is still on show, so that a screen reader, which reads a
// row from the cells on show, reads the row whole however narrow the window. A row scrolled
// out of sight above or below is not on show.
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPair>

class QTableView;

namespace shell {

// A table view that has this property true names each cell with its column's header and unit:
// its cells give a screen reader no header of their own, which it would say again.
inline const char* cellsNameTheirColumnProperty() {
    return "shellCellsNameTheirColumn";
}

class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(QTableView* view);
    ~TableAccessible() override;

    void* interface_cast(QAccessible::InterfaceType t) override;

    // The children as the toolkit numbers them, by which the view tells of its current cell:
    // the header row first, and in each row the place of the (hidden) row header first.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    QTableView* view() const;
    // A cell, a column's header (row -1), or the place of a row's header (column -1).
    QAccessibleInterface* part(int row, int column) const;
    void forgetParts();

    mutable QHash<QPair<int, int>, QAccessible::Id> parts_;
};

} // namespace shell
