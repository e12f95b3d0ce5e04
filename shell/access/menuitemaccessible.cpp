// The teacher's menu entries: name with the key, role, state, place, and the press action.
#include "menuitemaccessible.h"

#include "spokenpunctuation.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QVariant>

namespace shell {

namespace {

constexpr char NamedWithKey[] = "shellNamedWithKey";

QString withoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? text : text.left(tab);
}

} // namespace

void nameWithKey(QAction& action) {
    action.setProperty(NamedWithKey, true);
}

bool isNamedWithKey(const QObject* object) {
    return object && object->property(NamedWithKey).toBool();
}

QString menuItemName(const QAction& action) {
    QString name = punctuationInWords(withoutMnemonic(action.text()));
    if (!action.shortcut().isEmpty())
        name += QStringLiteral(", ") + keyInWords(action.shortcut());
    // A screen reader says "spuntata" of a ticked entry, and nothing of one not ticked.
    if (action.isCheckable() && !action.isChecked())
        name += QCoreApplication::translate("shell::MenuItem", ", non spuntata");
    return name;
}

MenuItemAccessible::MenuItemAccessible(QAction* action) : action_(action) {}

// The menu that shows the entry: the one whose entries hold it.
QWidget* MenuItemAccessible::menu() const {
    if (!action_)
        return nullptr;
    for (QObject* o : action_->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o); m && m->actions().contains(action_.data()))
            return m;
    return nullptr;
}

bool MenuItemAccessible::isValid() const {
    return action_ && menu();
}

QObject* MenuItemAccessible::object() const {
    return action_.data();
}

QWindow* MenuItemAccessible::window() const {
    QWidget* m = menu();
    return m ? m->windowHandle() : nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(menu());
}

QString MenuItemAccessible::text(QAccessible::Text t) const {
    if (!action_)
        return {};
    if (t == QAccessible::Name)
        return menuItemName(*action_);
    if (t == QAccessible::Accelerator)
        return action_->shortcut().toString(QKeySequence::NativeText);
    return {};
}

QRect MenuItemAccessible::rect() const {
    auto* m = qobject_cast<QMenu*>(menu());
    if (!m || !action_)
        return {};
    const QRect local = m->actionGeometry(action_);
    return QRect(m->mapToGlobal(local.topLeft()), local.size());
}

// An entry, switch or not: the menu finds its entries by this role.
QAccessible::Role MenuItemAccessible::role() const {
    return QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const {
    QAccessible::State s;
    auto* m = qobject_cast<QMenu*>(menu());
    if (!action_ || !m) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    s.selectable = true;
    s.focused = s.selected = m->activeAction() == action_;
    s.disabled = !action_->isEnabled();
    s.invisible = !action_->isVisible() || !m->isVisible();
    s.checkable = action_->isCheckable();
    s.checked = action_->isChecked();
    return s;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
    return action_ && action_->isEnabled() ? QStringList{pressAction()} : QStringList{};
}

// As a click on the entry: the menu closes, then the command runs.
void MenuItemAccessible::doAction(const QString& name) {
    if (name != pressAction() || !action_ || !action_->isEnabled())
        return;
    if (QWidget* m = menu())
        m->hide();
    action_->trigger();
}

} // namespace shell
