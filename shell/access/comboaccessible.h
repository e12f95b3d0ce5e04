// A combo box for assistive technology: named by its label whatever it shows, with the entry it
// shows as its value and as its text, selected as a dropdown list shows it, so that a screen
// reader says the entry with the label on focus, at every change and where-am-I.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace shell {

class ComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboAccessible(QComboBox* combo);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The popup list, and the text part of an editable combo.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* c) const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // The text interface of a dropdown list: its entry, read-only and selected whole.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    // Tells assistive technology that the combo shows a new entry.
    static void entryChanged(QComboBox* combo);

    QComboBox* combo() const;
    bool isList() const;
};

} // namespace shell
