// The table of values beside a main window: the lesson's table with its column headers, read by a
// screen reader as a table, with "Copia" (tab-separated text and an HTML table on the clipboard)
// and "Salva…" (a CSV file in UTF-8).
#pragma once

#include "toolwindow.h"

#include "shell/model/lesson.h"

class QLabel;
class QTableWidget;

namespace shell {

class TableWindow : public ToolWindow {
public:
    TableWindow(FormWindow& main, Lesson& lesson);

    // Takes the table from the lesson again, and shows it where it changed.
    void refresh();
    const ValueTable& table() const { return shown_; }
    QTableWidget& view() const { return *view_; }
    void copyTable();
    void saveTable();

protected:
    QSize sizeAt(double scale) override;

private:
    void fill();
    void updateChangedCells(const ValueTable& before);
    void setCell(int row, int column, const QString& text);

    Lesson& lesson_;
    ValueTable shown_;
    QLabel* title_ = nullptr;
    QTableWidget* view_ = nullptr;
};

// The desktop's decimal separator, which the copied and saved numbers carry.
QChar exportSeparator();

} // namespace shell
