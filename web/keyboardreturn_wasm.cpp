// In the browser a window that closes gives the keyboard to no one: the toolkit's compositor
// makes no other window active, and every key after the about dialog, a message or a tool window
// would go nowhere. Here the window that opened it, or else the main window, takes it back.
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

bool isOrdinaryWindow(const QWidget& widget) {
    return widget.isWindow() && widget.windowType() != Qt::Popup &&
           widget.windowType() != Qt::ToolTip;
}

// The window to give the keyboard back to: the closed one's owner while it shows, else the
// first window that shows.
QWidget* heirOf(QWidget* closed) {
    QWidget* owner = closed && closed->parentWidget() ? closed->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        return owner;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != closed && top->isVisible() && isOrdinaryWindow(*top))
            return top;
    return nullptr;
}

bool keyboardHasAWindow() {
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus->isVisible();
}

class KeyboardReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowActivate && isOrdinaryWindow(*widget))
            lastActive_ = widget;
        // Only the window that had the keyboard leaves it to no one.
        if (event->type() != QEvent::Hide || widget != lastActive_)
            return false;
        lastActive_ = nullptr;
        QTimer::singleShot(0, this, [closed = QPointer<QWidget>(widget)] {
            // A window shown again at once (full screen and back) keeps what it had.
            if ((closed && closed->isVisible()) || keyboardHasAWindow() ||
                QApplication::activeModalWidget())
                return;
            if (QWidget* heir = heirOf(closed)) {
                heir->raise();
                heir->activateWindow();
            }
        });
        return false;
    }

private:
    QPointer<QWidget> lastActive_;
};

void giveTheKeyboardBack() {
    qApp->installEventFilter(new KeyboardReturn(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(giveTheKeyboardBack)

} // namespace
