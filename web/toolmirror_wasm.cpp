// The windows beside the main window, and the teacher's menu, walked through their accessibility
// interfaces; the table's current cell said as a desktop screen reader says it: a new row whole,
// a new column's cell alone.
#include "toolmirror.h"

#include "shell/access/pageannouncer.h"
#include "shell/access/spokenpunctuation.h"
#include "shell/access/spokentext.h"
#include "shell/model/controls.h"
#include "shell/model/form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>

#include <map>

namespace web {

namespace {

struct ToolControl {
    QPointer<QObject> object; // a button, a list, or the menu of an entry
    QPointer<QAction> action; // a menu's entry
};

std::map<int, ToolControl>& toolIds() {
    static std::map<int, ToolControl> ids;
    return ids;
}

QString roleOf(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
        return QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("checkbox");
    case QAccessible::RadioButton:
        return QStringLiteral("radio");
    case QAccessible::ComboBox:
        return QStringLiteral("combobox");
    case QAccessible::MenuItem:
        return QStringLiteral("menuitem");
    case QAccessible::EditableText:
    case QAccessible::Table:
        return QStringLiteral("textbox");
    default:
        return {};
    }
}

struct TableReading {
    int row = -1;
    int column = -1;
    QString said;
};

QString rowSaid(QAccessibleTableInterface& cells, int row) {
    QStringList said;
    for (int c = 0; c < cells.columnCount(); ++c)
        if (QAccessibleInterface* cell = cells.cellAt(row, c))
            if (const QString name = cell->text(QAccessible::Name); !name.isEmpty())
                said << name;
    return said.join(QStringLiteral(", "));
}

// What a table reads at its current cell: the whole row when the row is new, the cell alone when
// only the column is, as the arrows read it on the desktop; the same until the cell moves.
QString tableReading(QTableWidget& table, QAccessibleInterface& iface) {
    static std::map<const QTableWidget*, TableReading> last;
    QAccessibleTableInterface* cells = iface.tableInterface();
    const int row = table.currentRow(), column = table.currentColumn();
    if (!cells || row < 0 || column < 0)
        return {};
    TableReading& reading = last[&table];
    if (reading.row == row && reading.column == column)
        return reading.said;
    QAccessibleInterface* cell = cells->cellAt(row, column);
    const bool moved = reading.row >= 0;
    reading.said = reading.row != row ? rowSaid(*cells, row)
                                      : (cell ? cell->text(QAccessible::Name) : QString());
    reading.row = row;
    reading.column = column;
    // The page says a focused box's new value no more than the desktop says a value box's: the
    // arrows' reading is said once, as a sentence.
    if (moved && table.hasFocus())
        shell::tellThePage(reading.said);
    return reading.said;
}

QJsonObject describe(QAccessibleInterface& iface, const QString& role) {
    const QAccessible::State state = iface.state();
    QJsonObject item{{QStringLiteral("role"), role},
                     {QStringLiteral("name"), iface.text(QAccessible::Name)},
                     {QStringLiteral("enabled"), !state.disabled}};
    if (state.focused)
        item[QStringLiteral("focused")] = true;
    if (role == u"checkbox" || role == u"radio")
        item[QStringLiteral("checked")] = bool(state.checked);
    if (auto* combo = qobject_cast<QComboBox*>(iface.object())) {
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        item[QStringLiteral("value")] = combo->currentText();
        item[QStringLiteral("entries")] = QJsonArray::fromStringList(entries);
    } else if (auto* table = qobject_cast<QTableWidget*>(iface.object())) {
        item[QStringLiteral("name")] =
            QCoreApplication::translate("shell::TeacherTools", "Tabella dei valori");
        item[QStringLiteral("value")] = tableReading(*table, iface);
        item[QStringLiteral("readOnly")] = true;
    } else if (role == u"textbox") {
        item[QStringLiteral("value")] = iface.text(QAccessible::Value);
        item[QStringLiteral("readOnly")] = bool(state.readOnly);
    }
    return item;
}

// The menu's entries, the chosen one with the focus.
void walkMenu(QMenu& menu, QJsonArray& controls, int& nextId) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(action);
        QJsonObject item{
            {QStringLiteral("role"), QStringLiteral("menuitem")},
            {QStringLiteral("name"), iface ? iface->text(QAccessible::Name) : action->text()},
            {QStringLiteral("enabled"), action->isEnabled()}};
        if (menu.activeAction() == action)
            item[QStringLiteral("focused")] = true;
        item[QStringLiteral("id")] = nextId;
        toolIds()[nextId++] = {&menu, action};
        controls.append(item);
    }
}

void walk(QAccessibleInterface* iface, QJsonArray& controls, int& nextId, int depth) {
    if (!iface || depth > 12 || iface->state().invisible)
        return;
    const QString role = roleOf(iface->role());
    if (!role.isEmpty() && role != u"menuitem") {
        QJsonObject item = describe(*iface, role);
        item[QStringLiteral("id")] = nextId;
        toolIds()[nextId++] = {iface->object(), nullptr};
        controls.append(item);
        return; // a list's popup, a table's cells and a box's parts are the control's own
    }
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), controls, nextId, depth + 1);
}

} // namespace

QJsonArray toolControls(QWidget& window, int& nextId) {
    QJsonArray controls;
    if (auto* menu = qobject_cast<QMenu*>(&window))
        walkMenu(*menu, controls, nextId);
    else
        walk(QAccessible::queryAccessibleInterface(&window), controls, nextId, 0);
    return controls;
}

QJsonArray sceneTexts(const shell::Form& form) {
    QJsonArray texts;
    for (const auto& owned : form.controls()) {
        if (owned->kind() != shell::Kind::Label)
            continue;
        const auto& label = static_cast<const shell::Label&>(*owned);
        bool shown = true;
        for (const shell::Control* c = &label; c; c = c->container())
            shown = shown && c->isVisible();
        if (!shown || label.caption().isEmpty() || shell::isExponent(form, label) ||
            shell::controlNamedBy(form, label))
            continue;
        texts.append(shell::punctuationInWords(shell::spokenLabel(form, label)));
    }
    return texts;
}

void forgetToolControls() {
    toolIds().clear();
}

bool pressToolControl(int id) {
    const auto it = toolIds().find(id);
    if (it == toolIds().end())
        return false;
    if (it->second.action) {
        if (auto* menu = qobject_cast<QMenu*>(it->second.object.data()))
            menu->hide();
        it->second.action->trigger();
    } else if (auto* button = qobject_cast<QAbstractButton*>(it->second.object.data())) {
        button->click();
    }
    return true;
}

bool chooseToolEntry(int id, int entry) {
    const auto it = toolIds().find(id);
    if (it == toolIds().end())
        return false;
    auto* combo = qobject_cast<QComboBox*>(it->second.object.data());
    if (combo && entry >= 0 && entry < combo->count()) {
        combo->setCurrentIndex(entry);
        emit combo->activated(entry);
    }
    return true;
}

} // namespace web
