// The notification of a form's window: hidden until a message comes, then shown with the
// message as its name, which a screen reader says as it says any notification that appears.
#include "windowaccessible.h"

#include "partaccessible.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#ifdef Q_OS_WASM
#include "pageannouncer.h"
#endif

namespace shell {

// announce() looks up the window's interface and passes the message to show() on a single
// notification, which WindowAccessible creates on first use and then keeps by its id. The
// notification is an extra child beyond those the toolkit counts, so childCount(), child() and
// indexOfChild() must agree on its place. show() changes its fields before it sends each event, so
// that a client asking back during the event reads the new state.
class NotificationAccessible : public PartAccessible {
public:
    using PartAccessible::PartAccessible;

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? message_ : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !shown_;
        return s;
    }

    // Hides the last message, then shows this one.
    void show(const QString& message) {
        if (shown_) {
            shown_ = false;
            QAccessibleEvent hide(this, QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&hide);
        }
        // The same message twice sends no rename, but the hide and show still go out, so it counts
        // as appearing again.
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
    QString message_;
    bool shown_ = false;
};

WindowAccessible::WindowAccessible(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window, role) {}

WindowAccessible::~WindowAccessible() {
    // The toolkit's cache owns the registered interface, so it is freed by id, not with delete.
    if (notification_)
        QAccessible::deleteAccessibleInterface(notification_);
}

int WindowAccessible::childCount() const {
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    // With 4 children from the toolkit, childCount() is 5 and index 4 is the notification.
    if (index == QAccessibleWidget::childCount())
        return &notification();
    return QAccessibleWidget::child(index);
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // While the id is 0 no notification exists to match, and a lookup creates none.
    if (notification_ && child == QAccessible::accessibleInterface(notification_))
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

NotificationAccessible& WindowAccessible::notification() const {
    if (!notification_)
        notification_ = QAccessible::registerAccessibleInterface(
            new NotificationAccessible(static_cast<QWidget*>(object())));
    return *static_cast<NotificationAccessible*>(QAccessible::accessibleInterface(notification_));
}

void announce(QWidget* window, const QString& message) {
    if (!window || message.isEmpty())
        return;
#ifdef Q_OS_WASM
    tellThePage(message);
#endif
    // The cast gives null for a window with another kind of interface, and no notification shows.
    if (auto* iface =
            dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(window)))
        iface->notification().show(message);
}

namespace {

// Longest wait for the window to be active again; a window manager that never gives it back
// still lets the message be heard.
constexpr int LongestWaitMs = 2000;

bool hasTheKeyboard(const QWidget& window) {
    return window.isActiveWindow() && !QApplication::activeModalWidget();
}

} // namespace

void announceWhenActive(QWidget* window, const QString& message) {
    if (!window || message.isEmpty())
        return;
    window = window->window();
    if (hasTheKeyboard(*window)) {
        announce(window, message);
        return;
    }
    // One waiter a message, gone once the message is said.
    auto* waiter = new QObject(window);
    const auto sayOnce = [waiter, target = QPointer<QWidget>(window), message] {
        if (waiter->property("said").toBool())
            return;
        waiter->setProperty("said", true);
        if (target)
            announce(target, message);
        waiter->deleteLater();
    };
    QObject::connect(qApp, &QApplication::focusChanged, waiter, [waiter, window, sayOnce] {
        if (hasTheKeyboard(*window)) {
            QObject::disconnect(qApp, nullptr, waiter, nullptr);
            QTimer::singleShot(0, waiter, sayOnce); // after the focus is told
        }
    });
    QTimer::singleShot(LongestWaitMs, waiter, sayOnce);
}

namespace {

// How long a window shown stays without the keyboard before the window system is taken to leave
// the keyboard where it was.
constexpr int HandOverWaitMs = 400;

} // namespace

void announceOpenedBeside(QWidget& main, QWidget& opened) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&opened);
    //: Said once a graph or table window opened beside the main window has settled, the
    //: keyboard back in the main window; %1 is the window's name ("Corvalen, Grafico").
    const QString message =
        QCoreApplication::translate("shell::WindowAccessible", "Aperta la finestra %1")
            .arg(window ? window->text(QAccessible::Name) : opened.windowTitle());
    auto* waiter = new QObject(&main);
    const auto sayOnce = [waiter, target = QPointer<QWidget>(&main), message] {
        if (waiter->property("said").toBool())
            return;
        waiter->setProperty("said", true);
        QObject::disconnect(qApp, nullptr, waiter, nullptr);
        if (target)
            announceWhenActive(target, message);
        waiter->deleteLater();
    };
    QObject::connect(qApp, &QApplication::focusChanged, waiter,
                     [waiter, &main, shown = QPointer<QWidget>(&opened), sayOnce] {
                         if (shown && shown->isActiveWindow())
                             waiter->setProperty("handedOver", true);
                         else if (waiter->property("handedOver").toBool() && hasTheKeyboard(main))
                             QTimer::singleShot(0, waiter, sayOnce); // after the focus is told
                     });
    QTimer::singleShot(HandOverWaitMs, waiter, [waiter, sayOnce] {
        if (!waiter->property("handedOver").toBool())
            sayOnce();
    });
    QTimer::singleShot(LongestWaitMs, waiter, sayOnce);
}

} // namespace shell
