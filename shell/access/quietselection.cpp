// The line edits' selection on the focus's coming and going, made with the edit's text control
// silent, then painted.
#include "quietselection.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace shell {

namespace {

constexpr char Quiet[] = "shellQuietFocusSelection";

// The object inside a line edit that holds its text and tells of every change of it.
QObject* textControl(QLineEdit& edit) {
    for (QObject* child : edit.children())
        if (child->inherits("QWidgetLineControl"))
            return child;
    return nullptr;
}

bool selectsOnFocus(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

bool unselectsOnFocusOut(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

class FocusSelectionFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QObject* control = textControl(*edit);
        if (!control || !edit->inputMask().isEmpty())
            return false;
        // The edit finds the work done and does it no more, so nothing is told.
        if (event->type() == QEvent::FocusIn && selectsOnFocus(reason) &&
            !edit->hasSelectedText()) {
            const QSignalBlocker silent(control);
            edit->selectAll();
        } else if (event->type() == QEvent::FocusOut && unselectsOnFocusOut(reason) &&
                   edit->hasSelectedText()) {
            const QSignalBlocker silent(control);
            edit->deselect();
        } else {
            return false;
        }
        edit->update();
        return false;
    }
};

} // namespace

void quietFocusSelection(QLineEdit* edit) {
    if (!edit || edit->property(Quiet).toBool())
        return;
    edit->setProperty(Quiet, true);
    static auto* filter = new FocusSelectionFilter;
    edit->installEventFilter(filter);
}

} // namespace shell
