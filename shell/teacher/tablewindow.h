// The table of values beside a main window: the lesson's table with its column headers, read by a
// screen reader as a table, with "Copia" (tab-separated text and an HTML table on the clipboard)
// and "Salva…" (a CSV file in UTF-8).
#pragma once

#include "toolwindow.h"

#include "shell/model/lesson.h"

#include <QElapsedTimer>
#include <QTimer>

class QLabel;
class QTableWidget;

namespace shell {

class TableWindow : public ToolWindow {
public:
    TableWindow(FormWindow& main, Lesson& lesson);

    // Takes the table from the lesson again, and shows it where it changed; while the model
    // keeps changing, at most once in RestlessMs.
    void refresh();
    static constexpr qint64 RestlessMs = 100;
    // Its texts in the programs' language of now, after the language changed.
    void followLanguage();
    // While a run moves the model from row to row, the highlight moves at most once in FollowMs
    // and once more when the run rests: each move paints two rows again, and a dive at its
    // fastest crosses ten rows a second.
    static constexpr qint64 FollowMs = 1000;
    const ValueTable& table() const { return shown_; }
    // The row highlighted as the one the model stands at, -1 for none.
    int currentRow() const { return currentRow_; }
    QTableWidget& view() const { return *view_; }
    void copyTable();
    void saveTable();

protected:
    QSize sizeAt(double scale) override;
    int leastHeight() const override { return leastHeight_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeTable();
    void fill();
    void showTitle(); // the table's title over it, and as its name and the view's
    void updateChangedCells(const ValueTable& before);
    void setCell(int row, int column, const QString& text);
    void followCurrentRow();
    void scrollToCurrentRow();
    void paintRow(int row, bool current);

    Lesson& lesson_;
    ValueTable shown_;
    QByteArray shownKey_; // the lesson's key when its table was last taken
    QLabel* title_ = nullptr;
    QTableWidget* view_ = nullptr;
    int leastHeight_ = 0; // the window with the header and the first rows, at the last zoom
    int currentRow_ = -1;
    QElapsedTimer asked_;    // since the table was last taken from the lesson
    QTimer pending_;         // the changes that came since, taken once RestlessMs have passed
    QElapsedTimer followed_; // since the highlight last moved
    QTimer follow_;          // the row the model reached since, shown once FollowMs have passed
};

// The desktop's decimal separator, which the copied and saved numbers carry.
QChar exportSeparator();

} // namespace shell
