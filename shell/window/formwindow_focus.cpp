// The keyboard focus of a form window: where it opens, which controls Tab stops at, and the
// focus moves that handlers ask for, and the values said to a screen reader once the focus has
// moved.
#include "formwindow.h"

#include "shell/access/accessibility.h"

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

// A tick's announcement waits for the frame that shows the tick and moves the focus, so that the
// screen reader says the new focus first and then what the window shows.
void FormWindow::announceValues(const QString& note) {
    pendingAnnouncement_ = Announcement{note, true};
    QMetaObject::invokeMethod(
        this, [this] { applyPendingAnnouncement(); }, Qt::QueuedConnection);
}

void FormWindow::announceSentence(const QString& sentence) {
    pendingAnnouncement_ = Announcement{sentence, false};
    QMetaObject::invokeMethod(
        this, [this] { applyPendingAnnouncement(); }, Qt::QueuedConnection);
}

void FormWindow::applyPendingAnnouncement() {
    if (!pendingAnnouncement_ || frameTimer_.isActive() || pendingFocus_)
        return;
    const Announcement said = *std::exchange(pendingAnnouncement_, std::nullopt);
    if (!isVisible())
        return;
    if (said.withValues)
        shell::announceValues(*this, form_, said.text);
    else
        shell::announceSentence(*this, said.text);
}

} // namespace shell
