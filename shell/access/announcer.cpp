// The notification of a form's window: hidden until a message comes, then shown with the
// message as its name, which a screen reader says as it says any notification that appears.
#include "announcer.h"

#include <QPointer>
#include <QWidget>

namespace shell {

// Gives a window one extra accessible child that carries spoken messages. A call to announce looks
// up the window's interface, which creates the notification on first use and keeps its id, and
// show then stores the message and sends the events. The same object serves every later message,
// so its text and shown flag persist between calls.
class NotificationAccessible : public QAccessibleInterface {
public:
    explicit NotificationAccessible(QWidget* window) : window_(window) {}

    // The QPointer turns null when the widget is destroyed, so a notification that outlives it
    // reports itself invalid.
    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(window_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? message_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        // Follows shown_, which show sets before each event, so a client that queries the state on
        // hearing one finds it up to date.
        s.invisible = !shown_;
        return s;
    }

    // Hides the last message, then shows this one.
    void show(const QString& message) {
        // Repeating the same message still sends hide and show, without a name change; the first
        // message sends no hide.
        if (shown_) {
            shown_ = false;
            QAccessibleEvent hide(this, QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&hide);
        }
        if (message_ != message) {
            message_ = message;
            QAccessibleEvent renamed(this, QAccessible::NameChanged); // no stale name in caches
            QAccessible::updateAccessibility(&renamed);
        }
        shown_ = true;
        QAccessibleEvent show(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&show);
    }

private:
    QPointer<QWidget> window_;
    QString message_;
    bool shown_ = false;
};

WindowAccessible::WindowAccessible(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window, role) {}

// No QObject stands behind the notification, so its registered interface has to be deleted here by
// id. An id of zero means it was never created.
WindowAccessible::~WindowAccessible() {
    if (notification_)
        QAccessible::deleteAccessibleInterface(notification_);
}

// The notification comes last: with three widget children the count is 4 and index 3 is the
// notification.
int WindowAccessible::childCount() const {
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    if (index == QAccessibleWidget::childCount())
        return &notification();
    return QAccessibleWidget::child(index);
}

// Compares only with an existing notification, so a search does not create one.
int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (notification_ && child == QAccessible::accessibleInterface(notification_))
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

// The cast holds because the id is only ever assigned here.
NotificationAccessible& WindowAccessible::notification() const {
    if (!notification_)
        notification_ = QAccessible::registerAccessibleInterface(
            new NotificationAccessible(static_cast<QWidget*>(object())));
    return *static_cast<NotificationAccessible*>(QAccessible::accessibleInterface(notification_));
}

void announce(QWidget* window, const QString& message) {
    if (!window || message.isEmpty())
        return;
    // A window whose interface is of another type is silently passed over.
    if (auto* iface =
            dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(window)))
        iface->notification().show(message);
}

} // namespace shell
