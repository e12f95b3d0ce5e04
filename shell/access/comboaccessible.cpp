// The combo boxes of the forms: their name, value, children, actions, and the entry as text.
#include "comboaccessible.h"

#include "spokenpunctuation.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace shell {

ComboAccessible::ComboAccessible(QComboBox* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox) {
    addControllingSignal(QStringLiteral("activated(int)"));
    // The combo tells of its text only when it differs from the last one.
    QObject::connect(combo, &QComboBox::currentTextChanged, combo,
                     [combo] { entryChanged(combo); });
}

QComboBox* ComboAccessible::combo() const {
    return static_cast<QComboBox*>(widget());
}

bool ComboAccessible::isList() const {
    return !combo()->isEditable();
}

QString ComboAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return combo()->currentText();
    if (t == QAccessible::Name)
        return punctuationInWords(QAccessibleWidget::text(t));
    return QAccessibleWidget::text(t);
}

QAccessible::State ComboAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = combo()->view()->isVisible();
    s.editable = combo()->isEditable();
    s.selectableText = isList(); // the entry it shows, as text
    return s;
}

void* ComboAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface && isList())
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

int ComboAccessible::childCount() const {
    return combo()->lineEdit() ? 2 : 1;
}

QAccessibleInterface* ComboAccessible::child(int index) const {
    if (index == 0)
        return QAccessible::queryAccessibleInterface(combo()->view());
    if (index == 1 && combo()->lineEdit())
        return QAccessible::queryAccessibleInterface(combo()->lineEdit());
    return nullptr;
}

int ComboAccessible::indexOfChild(const QAccessibleInterface* c) const {
    for (int i = 0; i < childCount(); ++i)
        if (child(i) == c)
            return i;
    return -1;
}

QStringList ComboAccessible::actionNames() const {
    return {showMenuAction(), pressAction()};
}

void ComboAccessible::doAction(const QString& action) {
    if (action != showMenuAction() && action != pressAction())
        return;
    if (combo()->view()->isVisible())
        combo()->hidePopup();
    else
        combo()->showPopup();
}

// The entry that the list shows stands selected, as the list draws it with the focus.
void ComboAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = selectionIndex == 0 ? characterCount() : 0;
}

int ComboAccessible::selectionCount() const {
    return characterCount() > 0 ? 1 : 0;
}

QString ComboAccessible::text(int startOffset, int endOffset) const {
    const QString all = combo()->currentText();
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int ComboAccessible::characterCount() const {
    return int(combo()->currentText().size());
}

QRect ComboAccessible::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount())
        return {};
    return rect(); // the entry fills the box
}

int ComboAccessible::offsetAtPoint(const QPoint& point) const {
    return rect().contains(point) ? 0 : -1;
}

QString ComboAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const int count = characterCount();
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

// The new entry arrives, selected: a screen reader says it while the list has the focus, as it
// says any selected text that arrives. The old entry's removal is not told, or the screen reader
// would first say that a selection was deleted.
void ComboAccessible::entryChanged(QComboBox* combo) {
    if (!QAccessible::isActive() || combo->isEditable())
        return;
    QAccessibleTextInsertEvent event(combo, 0, combo->currentText());
    QAccessible::updateAccessibility(&event);
}

} // namespace shell
