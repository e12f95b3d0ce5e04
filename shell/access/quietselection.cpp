// The line edits' selection on the focus's coming and going, made with the edit's text control
// silent, then painted.
#include "quietselection.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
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

// The keys by which a combo box steps through its entries, each of which replaces its text part's
// text, and with it the selection.
bool stepsThroughEntries(const QEvent& event) {
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

class FocusSelectionFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // An editable combo box hands its focus to its text part directly, past any filter.
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (combo && combo->lineEdit() && stepsThroughEntries(*event))
            return stepQuietly(*combo, event);
        auto* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(watched);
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

private:
    // The step with the text part's selection told no more: its new text is still told, and the
    // list's new entry said.
    static bool stepQuietly(QComboBox& combo, QEvent* event) {
        QLineEdit* edit = combo.lineEdit();
        QObject* control = textControl(*edit);
        if (!control)
            return false;
        {
            const QSignalBlocker silent(control);
            static_cast<QObject&>(combo).event(event);
        }
        edit->update();
        return true;
    }
};

} // namespace

void quietFocusSelection(QLineEdit* edit) {
    if (!edit || edit->property(Quiet).toBool())
        return;
    edit->setProperty(Quiet, true);
    static auto* filter = new FocusSelectionFilter;
    edit->installEventFilter(filter);
    if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget()))
        combo->installEventFilter(filter);
}

} // namespace shell
