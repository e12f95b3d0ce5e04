// An entry of a teacher's menu for assistive technology: named by its text and its key in words
// ("Ingrandisci, Ctrl più"), as the toolkit's own text-box menu names its entries with their keys,
// and an entry that switches (full screen) is a check box that says whether it is on.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QWidget;

namespace shell {

// Marks `action` as an entry whose name says its key; the accessibility factory gives it the
// interface below.
void nameWithKey(QAction& action);
bool isNamedWithKey(const QObject* object);

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemAccessible(QAction* action);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QWidget* menu() const;

    QPointer<QAction> action_;
};

// The text of an entry as read aloud: its words without the mnemonic's "&", then its key.
QString menuItemName(const QAction& action);

} // namespace shell
