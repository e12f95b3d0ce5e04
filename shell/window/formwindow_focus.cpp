// The keyboard focus of a form window: where it opens, which controls Tab stops at, and the
// focus moves that handlers ask for.
#include "formwindow.h"

#include <utility>

namespace shell {

void FormWindow::giveFirstFocus() {
    const FormTable& t = form_.table();
    const char* first = t.firstFocus           ? t.firstFocus
                        : t.focusOrder.empty() ? nullptr
                                               : t.focusOrder.front();
    if (!first)
        return;
    if (Control* c = form_.find(QString::fromUtf8(first)))
        if (QWidget* w = widgets_.value(c))
            w->setFocus(Qt::OtherFocusReason);
}

// A picture box is a Tab stop only where the table lists it.
void FormWindow::keepPicturesOutOfTabOrder(const QList<QWidget*>& order) {
    for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it)
        if (it.key()->kind() == Kind::PictureBox && !order.contains(it.value()))
            it.value()->setFocusPolicy(Qt::NoFocus);
}

Control* FormWindow::controlOf(const QWidget* widget) const {
    for (const QWidget* w = widget; w && w != this; w = w->parentWidget())
        for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it)
            if (it.value() == w)
                return const_cast<Control*>(it.key());
    return nullptr;
}

Control* FormWindow::focusedControl() const {
    if (pendingFocus_)
        return pendingFocus_;
    return controlOf(focusWidget());
}

void FormWindow::moveFocus(Control& control) {
    pendingFocus_ = &control;
    if (Timer::isTicking() && isVisible() && frameTimer_.isActive())
        return; // the coming frame shows the tick's changes, then moves the focus
    applyPendingFocus();
}

void FormWindow::applyPendingFocus() {
    Control* c = std::exchange(pendingFocus_, nullptr);
    if (!c)
        return;
    if (QWidget* w = widgets_.value(c))
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace shell
