// Enter on a command button, arrows in a group of option buttons.
#include "keywidgets.h"

#include <QKeyEvent>

#include <algorithm>

namespace shell {

// Turns a plain Return into a button click, and an arrow key into a move of focus and choice among
// the container's option buttons; the choice is made by clicking the model's control, not the
// widget.
void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

OptionWidget::OptionWidget(OptionButton& option, QWidget* parent)
    : QRadioButton(option.caption, parent), option_(option) {}

OptionWidget* OptionWidget::neighbour(int step) const {
    QList<OptionWidget*> group;
    for (QObject* child : parentWidget()->children()) {
        auto* w = dynamic_cast<OptionWidget*>(child);
        // The button itself stays in even when disabled or hidden, so the group is never empty and
        // indexOf below finds it.
        if (w && (w == this || (w->option().isEnabled() && w->option().isVisible())))
            group << w;
    }
    std::sort(group.begin(), group.end(), [](const OptionWidget* a, const OptionWidget* b) {
        const OptionButton& x = a->option();
        const OptionButton& y = b->option();
        return x.top() != y.top() ? x.top() < y.top() : x.left() < y.left();
    });
    const qsizetype at = group.indexOf(const_cast<OptionWidget*>(this));
    // Adding the size keeps the sum from going negative: in a group of three, -1 from place 0
    // gives (0 - 1 + 3) % 3 = 2, the last.
    return group[(at + step + group.size()) % group.size()];
}

void OptionWidget::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    OptionWidget* next = neighbour(step);
    // With no other button to go to, the arrow raises no click.
    if (next == this)
        return;
    next->setFocus(Qt::TabFocusReason);
    next->option().click();
}

void keepTabStopOnSelected(QWidget& widget, const OptionButton& option) {
    // Must run again whenever the value changes, for the button losing the choice too.
    widget.setFocusPolicy(option.value() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace shell
