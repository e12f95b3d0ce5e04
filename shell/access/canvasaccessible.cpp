// Each label of a canvas as a static text, created when a client first asks for it and kept
// for as long as the canvas.
#include "canvasaccessible.h"

#include "partaccessible.h"
#include "shell/model/translated.h"
#include "shell/widgets/canvas.h"
#include "shell/widgets/formhost.h"
#include "spokenpunctuation.h"
#include "spokentext.h"

#include <algorithm>

namespace shell {

namespace {

class LabelAccessible : public PartAccessible {
public:
    LabelAccessible(Canvas* canvas, const Label& label) : PartAccessible(canvas), label_(label) {}

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override {
        if (!canvas() || (t != QAccessible::Name && t != QAccessible::Value))
            return {};
        return punctuationInWords(spokenLabel(canvas()->form(), label_));
    }
    QRect rect() const override {
        if (!canvas())
            return {};
        const QRect local = canvas()->pixelRectOf(label_);
        return QRect(canvas()->mapToGlobal(local.topLeft()), local.size());
    }
    // A label that is part of a control's name is that control's label: a screen reader reads it
    // with the control and not again as a text of its own when the focus enters the frame. The
    // control keeps its own name, unit included, so it names no label back.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        if (!canvas() || !(match & QAccessible::Labelled))
            return {};
        const FormHost* window = formHostOf(canvas());
        const Control* named = controlNamedBy(canvas()->form(), label_);
        QWidget* widget = window && named ? window->widgetOf(named) : nullptr;
        QAccessibleInterface* target =
            widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        if (!target)
            return {};
        return {qMakePair(target, QAccessible::Labelled)};
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!canvas() || !label_.isVisible() || !canvas()->isVisible())
            s.invisible = true;
        return s;
    }

private:
    Canvas* canvas() const { return static_cast<Canvas*>(widget()); }
    const Label& label_;
};

bool readsBefore(const Label* a, const Label* b) {
    if (a->top() != b->top())
        return a->top() < b->top();
    return a->left() < b->left();
}

} // namespace

CanvasAccessible::CanvasAccessible(Canvas* canvas) : QAccessibleWidget(canvas) {
    for (const Control* c : canvas->form().stack(canvas->container())) {
        if (c->kind() != Kind::Label)
            continue;
        const auto* label = static_cast<const Label*>(c);
        if (!label->caption().isEmpty() && !isExponent(canvas->form(), *label))
            labels_ << label;
    }
    std::stable_sort(labels_.begin(), labels_.end(), readsBefore);
}

CanvasAccessible::~CanvasAccessible() {
    for (QAccessible::Id id : std::as_const(children_))
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

Canvas* CanvasAccessible::canvas() const {
    return static_cast<Canvas*>(widget());
}

// The window's canvas is the scene; a frame's canvas only holds the frame's labels.
QAccessible::Role CanvasAccessible::role() const {
    return canvas()->container() ? QAccessible::Pane : QAccessible::Canvas;
}

QString CanvasAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || canvas()->container())
        return QAccessibleWidget::text(t);
    const FormTable& table = canvas()->form().table();
    return table.sceneName ? punctuationInWords(translated(table.context, table.sceneName))
                           : QString();
}

QAccessible::State CanvasAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = false; // a click on the scene only ends an edit; Tab never stops here
    return s;
}

void CanvasAccessible::labelChanged(const Label& label, Property property) {
    const qsizetype index = labels_.indexOf(&label);
    if (index < 0 || index >= children_.size() || !children_[index])
        return; // never asked for: nothing to correct
    QAccessibleInterface* child = QAccessible::accessibleInterface(children_[index]);
    if (property == Property::Visible && label.isVisible()) {
        showAnew(int(index));
    } else if (property == Property::Visible) {
        QAccessibleEvent event(child, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    } else if (property == Property::Text) {
        QAccessibleEvent event(child, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// A label that shows is a new object to assistive technology: a screen reader keeps the states
// it first read of an object and hears only "showing" change, so the label it once read hidden
// would stay not "visible" to it (a half-volume mark during a dive, in flat review).
void CanvasAccessible::showAnew(int index) {
    if (QAccessibleInterface* old = QAccessible::accessibleInterface(children_[index])) {
        QAccessibleEvent gone(old, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        QAccessible::deleteAccessibleInterface(children_[index]);
    }
    children_[index] = 0;
    QAccessibleInterface* fresh = child(index);
    QAccessibleEvent created(fresh, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
    QAccessibleEvent shown(fresh, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

int CanvasAccessible::childCount() const {
    return int(labels_.size());
}

QAccessibleInterface* CanvasAccessible::child(int index) const {
    if (index < 0 || index >= labels_.size())
        return nullptr;
    if (children_.isEmpty())
        children_.resize(labels_.size(), 0);
    QAccessible::Id& id = children_[index];
    if (!id)
        id = QAccessible::registerAccessibleInterface(
            new LabelAccessible(canvas(), *labels_[index]));
    return QAccessible::accessibleInterface(id);
}

int CanvasAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < childCount(); ++i)
        if (this->child(i) == child)
            return i;
    return -1;
}

QAccessibleInterface* CanvasAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* c = child(i);
        if (!c->state().invisible && c->rect().contains(x, y))
            return c;
    }
    return nullptr;
}

} // namespace shell
