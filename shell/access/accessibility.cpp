// Qt names a combo box by its current text on Linux and makes a plain QWidget a nameless
// "filler"; these interfaces give the form windows the roles and names their controls carry.
#include "accessibility.h"

#include "canvasaccessible.h"
#include "shell/widgets/canvas.h"
#include "shell/widgets/formhost.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace shell {

namespace {

QAccessible::Role windowRole(const FormHost& window) {
    return window.form().table().border == FormBorder::FixedDialog ? QAccessible::Dialog
                                                                   : QAccessible::Window;
}

// A combo box named by its label, whatever entry it shows; the entry is its value.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return combo()->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.editable = combo()->isEditable();
        return s;
    }

    // The popup list, and the text part of an editable combo.
    int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == c)
                return i;
        return -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (combo()->view()->isVisible())
                combo()->hidePopup();
            else
                combo()->showPopup();
        }
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// The drawn controls that are plain widgets: a frame is a group, a picture box a graphic.
class DrawnControlAccessible : public QAccessibleWidget {
public:
    explicit DrawnControlAccessible(QWidget* w) : QAccessibleWidget(w) {}

    QAccessible::Role role() const override {
        const FormHost* window = formHostOf(widget());
        const Control* c = window ? window->controlOf(widget()) : nullptr;
        if (!c)
            return QAccessible::Client;
        if (c->kind() == Kind::Frame)
            return QAccessible::Grouping;
        if (c->kind() == Kind::PictureBox)
            return QAccessible::Graphic;
        return QAccessible::Client;
    }
};

QAccessibleInterface* formInterface(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (auto* window = dynamic_cast<FormHost*>(w))
        return new QAccessibleWidget(w, windowRole(*window));
    if (auto* canvas = dynamic_cast<Canvas*>(w))
        return new CanvasAccessible(canvas);
    if (!formHostOf(w))
        return nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return new ComboAccessible(combo);
    if (w->metaObject() == &QWidget::staticMetaObject)
        return new DrawnControlAccessible(w);
    return nullptr;
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(formInterface);
}

} // namespace shell
