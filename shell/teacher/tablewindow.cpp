// Filling the table widget from the lesson's table, its size at a zoom, copying and saving.
#include "tablewindow.h"

#include "commandkeys.h"

#include "shell/access/spokenpunctuation.h"
#include "shell/access/spokentext.h"
#include "shell/access/tableaccessible.h"
#include "shell/access/windowaccessible.h"
#include "shell/files/savefile.h"
#include "shell/files/tabletext.h"
#include "shell/graph/unitbreaks.h"
#include "shell/model/application.h"
#include "shell/model/controltable.h"
#include "shell/model/numbertext.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>
#include <utility>

namespace shell {

namespace {

// Text sizes in points at 100 %.
constexpr float CellPoints = 12;
constexpr float TitlePoints = 12;
// The rows a table shows at the least, below its header, where it has that many: a short table
// (the materials, the weathers) shows whole.
constexpr int LeastRows = 7;

// The row the model stands at, on the pale orange of the graph's current weather.
const QColor CurrentRowColour(0xFB, 0xE3, 0xB3);

// A UTF-8 byte order mark, by which spreadsheets tell UTF-8 from the desktop's old code page.
const QByteArray Utf8Mark("\xEF\xBB\xBF");

// A cell or header as shown, and as a screen reader says it where that differs ("Profondità,
// metri" for "Profondità [m]", "V mezzi" for "V/2"); a number written with a separator other than
// the desktop's (the barometer's point) is said with the desktop's, as the main window's boxes.
QTableWidgetItem* spokenItem(const QString& text, QChar separator = QChar()) {
    auto* item = new QTableWidgetItem(text);
    QString spoken = punctuationInWords(unitsInWords(text));
    const QChar desktop = NumberText::system().separator();
    if (!separator.isNull() && separator != desktop && isNumberText(text, separator))
        spoken = text.trimmed().replace(separator, desktop);
    if (spoken != text)
        item->setData(Qt::AccessibleTextRole, spoken);
    return item;
}

// A table of more columns than this sets its long headers on two lines, so that it fits the width
// of a projector's screen at a size that reads from the back of a room.
constexpr int MostOneLineHeaders = 6;

// `header` broken at the space nearest its middle, a unit in brackets kept whole ("Acqua
// spostata,\ntutto immerso [kg]"); as it stands where it has no such space.
QString onTwoLines(const QString& header) {
    int best = -1;
    int depth = 0;
    for (int i = 0; i < header.size(); ++i) {
        const QChar c = header[i];
        if (c == u'[')
            ++depth;
        else if (c == u']')
            --depth;
        else if (c == u' ' && depth == 0 && i + 1 < header.size() &&
                 (best < 0 || std::abs(i - header.size() / 2) < std::abs(best - header.size() / 2)))
            best = i;
    }
    if (best < 0)
        return header;
    return header.left(best) + u'\n' + header.mid(best + 1);
}

// A column's header as shown, and as a screen reader says it, on one line whatever is shown.
QTableWidgetItem* headerItem(const QString& header, bool twoLines) {
    QTableWidgetItem* item = spokenItem(header);
    const QString shown = twoLines ? onTwoLines(header) : header;
    if (shown != header) {
        if (item->data(Qt::AccessibleTextRole).isNull())
            item->setData(Qt::AccessibleTextRole, header);
        item->setText(shown);
    }
    return item;
}

// A cell as a screen reader says it, in a row read whole as on its own: its column's name, its
// value and its column's unit, as the window's result sentence says them ("Profondità 1,0
// metri", "Galleggia sì"); the name of a row (a material, a weather) and an empty cell alone.
QString spokenCell(const QString& header, const QString& text, QChar separator, int column) {
    const QString value = text.trimmed();
    const bool number = isNumberText(text, separator);
    if (value.isEmpty() || (column == 0 && !number))
        return punctuationInWords(unitsInWords(value));
    static const QRegularExpression withUnit(
        QStringLiteral("^(?<name>.*?) *\\[ *(?<unit>[^\\]]+?) *\\]$"));
    const QRegularExpressionMatch m = withUnit.match(header.trimmed());
    const QString name = m.hasMatch() ? m.captured(u"name") : header.trimmed();
    const QChar desktop = NumberText::system().separator();
    const QString said =
        number && !separator.isNull() ? QString(value).replace(separator, desktop) : value;
    QString spoken = name + u' ' + said;
    if (m.hasMatch())
        spoken += u' ' + m.captured(u"unit");
    return punctuationInWords(unitsInWords(spoken));
}

// The child by which the table's interface tells of a cell: the header row first, and in each
// row the place of its header first.
int accessibleIndexOf(const QTableWidget& view, int row, int column) {
    return (row + 1) * (view.columnCount() + 1) + column + 1;
}

QString titleAfterName() {
    return QCoreApplication::translate("shell::TableWindow", " – Tabella dei valori");
}
QString copyText() {
    return QCoreApplication::translate("shell::TableWindow", "Copia");
}
QString saveText() {
    return QCoreApplication::translate("shell::TableWindow", "Salva…");
}

} // namespace

// The table opens on its first cell, and a screen reader entering it hears that cell as it hears
// each cell that the arrows reach, not only the table's size.
bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::FocusIn && QAccessible::isActive()) {
        QTimer::singleShot(0, view_, [view = view_] {
            if (!view->hasFocus() || !view->currentIndex().isValid())
                return;
            QAccessibleEvent cell(view, QAccessible::Focus);
            cell.setChild(accessibleIndexOf(*view, view->currentRow(), view->currentColumn()));
            QAccessible::updateAccessibility(&cell);
        });
    }
    return ToolWindow::eventFilter(watched, event);
}

QChar exportSeparator() {
    return NumberText::system().separator();
}

TableWindow::TableWindow(FormWindow& main, Lesson& lesson) : ToolWindow(main), lesson_(lesson) {
    setObjectName(QStringLiteral("tableWindow"));
    setTitle(titleAfterName());
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setWordWrap(true);
    layout->addWidget(title_);
    view_ = new QTableWidget(this);
    view_->setObjectName(QStringLiteral("values"));
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view_->setWordWrap(false);
    view_->setTabKeyNavigation(false); // Tab goes on to "Copia" and "Salva…", as from any list
    view_->setProperty(cellsNameTheirColumnProperty(), true);
    view_->installEventFilter(this);
    layout->addWidget(view_, 1);
    title_->setBuddy(view_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    addCommand(*buttons, "copyTable", copyText(), keys::copyTable(), [this] { copyTable(); });
    addCommand(*buttons, "saveTable", saveText(), keys::saveTable(), [this] { saveTable(); });
    layout->addLayout(buttons);
    pending_.setSingleShot(true);
    connect(&pending_, &QTimer::timeout, this, [this] { takeTable(); });
    follow_.setSingleShot(true);
    connect(&follow_, &QTimer::timeout, this, [this] { followCurrentRow(); });
    refresh();
}

// The title, the headers and the commands in the programs' language of now; the rows, the place,
// the size, the scroll and the keyboard stay as they were.
void TableWindow::followLanguage() {
    setTitle(titleAfterName());
    renameCommand("copyTable", copyText(), keys::copyTable());
    renameCommand("saveTable", saveText(), keys::saveTable());
    takeTable();
}

// While the model keeps changing (a run), the table is asked for once in RestlessMs, and once
// more when the changes stop: a table is read, not watched move, and a lesson's table can cost
// more to make than a whole tick. A change after a rest shows at once. While the lesson's key
// stays the same, its table is the one shown.
void TableWindow::refresh() {
    const QByteArray key = lesson_.tableKey();
    if (!key.isEmpty() && key == shownKey_ && view_->columnCount() > 0) {
        followCurrentRow();
        return;
    }
    if (asked_.isValid() && asked_.elapsed() < RestlessMs) {
        if (!pending_.isActive())
            pending_.start(int(RestlessMs - asked_.elapsed()));
        return;
    }
    takeTable();
}

void TableWindow::takeTable() {
    pending_.stop();
    asked_.start();
    shownKey_ = lesson_.tableKey();
    ValueTable table = lesson_.table();
    if (table == shown_ && view_->columnCount() > 0) {
        followCurrentRow();
        return;
    }
    const bool sameShape =
        table.headers == shown_.headers && table.rows.size() == shown_.rows.size() &&
        table.decimalSeparator == shown_.decimalSeparator && view_->columnCount() > 0;
    const ValueTable before = std::exchange(shown_, std::move(table));
    if (sameShape)
        updateChangedCells(before);
    else
        fill();
    followCurrentRow();
}

// The row the model stands at, highlighted and scrolled into view; the cursor stays where the
// reader put it. Only a change of row touches the cells.
void TableWindow::followCurrentRow() {
    int row = lesson_.currentRow();
    if (row >= view_->rowCount())
        row = -1;
    if (row == currentRow_)
        return;
    if (followed_.isValid() && followed_.elapsed() < FollowMs) {
        if (!follow_.isActive())
            follow_.start(int(FollowMs - followed_.elapsed()));
        return;
    }
    follow_.stop();
    followed_.start();
    paintRow(currentRow_, false);
    currentRow_ = row;
    paintRow(currentRow_, true);
    scrollToCurrentRow();
}

// A row that leaves the view below comes back at its top, one above at its bottom: a dive scrolls
// the table once a screenful of rows, not at every metre.
void TableWindow::scrollToCurrentRow() {
    QTableWidgetItem* item = currentRow_ >= 0 ? view_->item(currentRow_, 0) : nullptr;
    if (!item)
        return;
    const QRect place = view_->visualItemRect(item);
    const QRect shown = view_->viewport()->rect();
    if (place.top() >= shown.top() && place.bottom() <= shown.bottom())
        return;
    view_->scrollToItem(item, place.top() > shown.top() ? QAbstractItemView::PositionAtTop
                                                        : QAbstractItemView::PositionAtBottom);
}

void TableWindow::paintRow(int row, bool current) {
    if (row < 0 || row >= view_->rowCount())
        return;
    for (int c = 0; c < view_->columnCount(); ++c)
        if (QTableWidgetItem* item = view_->item(row, c))
            item->setBackground(current ? QBrush(CurrentRowColour) : QBrush());
}

// Only the cells whose texts changed are set again, and so repainted.
void TableWindow::updateChangedCells(const ValueTable& before) {
    if (shown_.title != before.title)
        showTitle();
    bool changed = false;
    for (int r = 0; r < int(shown_.rows.size()); ++r) {
        const QStringList& row = shown_.rows[std::size_t(r)];
        const QStringList& was = before.rows[std::size_t(r)];
        for (int c = 0; c < row.size() && c < view_->columnCount(); ++c)
            if (c >= was.size() || row[c] != was[c]) {
                setCell(r, c, row[c]);
                changed = true;
            }
    }
    if (changed)
        view_->resizeColumnsToContents(); // a wider text keeps its whole column
}

// Numbers right-aligned, as the window's value boxes show them.
void TableWindow::setCell(int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text.trimmed());
    const QString header = column < shown_.headers.size() ? shown_.headers[column] : QString();
    item->setData(Qt::AccessibleTextRole,
                  spokenCell(header, text, shown_.decimalSeparator, column));
    const bool number = isNumberText(text, shown_.decimalSeparator);
    item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (row == currentRow_)
        item->setBackground(CurrentRowColour);
    view_->setItem(row, column, item);
}

void TableWindow::showTitle() {
    title_->setText(unbreakableUnits(shown_.title)); // "1025 kg/m³" never wraps apart
    title_->setAccessibleName(punctuationInWords(unitsInWords(shown_.title)));
    view_->setAccessibleName(punctuationInWords(unitsInWords(shown_.title)));
}

void TableWindow::fill() {
    currentRow_ = -1; // the rows are new, and show their row at once
    followed_.invalidate();
    showTitle();
    view_->setColumnCount(int(shown_.headers.size()));
    view_->setRowCount(int(shown_.rows.size()));
    const bool twoLines = view_->columnCount() > MostOneLineHeaders;
    for (int c = 0; c < view_->columnCount(); ++c)
        view_->setHorizontalHeaderItem(c, headerItem(shown_.headers[c], twoLines));
    for (int r = 0; r < int(shown_.rows.size()); ++r) {
        const QStringList& row = shown_.rows[std::size_t(r)];
        for (int c = 0; c < row.size() && c < view_->columnCount(); ++c)
            setCell(r, c, row[c]);
    }
    view_->resizeColumnsToContents();
    if (!view_->currentIndex().isValid() && view_->rowCount() > 0 && view_->columnCount() > 0)
        view_->setCurrentCell(0, 0);
}

QSize TableWindow::sizeAt(double scale) {
    setFont(widgetFont(fonts::arial(CellPoints), scale));
    QFont title = widgetFont(fonts::arial(TitlePoints, true), scale);
    title_->setFont(title);
    view_->resizeColumnsToContents();
    view_->resizeRowsToContents();
    const QHeaderView& header = *view_->horizontalHeader();
    const int frame = 2 * view_->frameWidth();
    int width = frame + view_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < view_->columnCount(); ++c)
        width += view_->columnWidth(c);
    int height = frame + header.sizeHint().height();
    int leastRows = height;
    for (int r = 0; r < view_->rowCount(); ++r) {
        height += view_->rowHeight(r);
        if (r < LeastRows)
            leastRows += view_->rowHeight(r);
    }
    const QMargins margins = layout()->contentsMargins();
    const int extra = title_->sizeHint().height() + 2 * layout()->spacing() +
                      findChild<QPushButton*>(QStringLiteral("copyTable"))->sizeHint().height() +
                      margins.top() + margins.bottom();
    leastHeight_ = leastRows + extra;
    return QSize(width + margins.left() + margins.right(), height + extra);
}

// Tab-separated text for spreadsheets and an HTML table for word processors, with the header row.
void TableWindow::copyTable() {
    if (pending_.isActive())
        takeTable();
    auto* data = new QMimeData;
    data->setText(tabSeparatedText(shown_, exportSeparator()));
    data->setHtml(htmlTable(shown_, exportSeparator()));
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        delete data;
        return;
    }
    clipboard->setMimeData(data);
    announceWhenActive(
        this, QCoreApplication::translate("shell::TableWindow", "Tabella copiata negli appunti"));
}

void TableWindow::saveTable() {
    if (pending_.isActive())
        takeTable();
    const QByteArray bytes = Utf8Mark + csvText(shown_, exportSeparator()).toUtf8();
    saveWithDialog(this,
                   {QCoreApplication::translate("shell::TableWindow", "Salva tabella"),
                    programTitle(mainWindow()) +
                        QCoreApplication::translate("shell::TableWindow", " - valori.csv"),
                    QCoreApplication::translate("shell::TableWindow", "Tabella CSV (*.csv)"),
                    QStringLiteral("csv")},
                   bytes);
}

} // namespace shell
