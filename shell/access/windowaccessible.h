// What a screen reader hears once, without the focus moving: the window of a form holds a
// notification that shows for each message, as the desktop's notifications do.
#pragma once

#include <QAccessibleWidget>

namespace shell {

class NotificationAccessible;

// The interface of a form's window: its widgets and, last, its notification.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* window, QAccessible::Role role);
    ~WindowAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    NotificationAccessible& notification() const;

private:
    mutable QAccessible::Id notification_ = 0;
};

// Says `message` once through the notification of `window`: a screen reader that listens hears
// it as the notification shows.
void announce(QWidget* window, const QString& message);

// Says `message` once `window` has the keyboard again (at once when it has it): after a dialog
// that it opened has closed, a screen reader first says where the focus came back, then this.
void announceWhenActive(QWidget* window, const QString& message);

// Says that `opened` (the graph, the table) opened beside `main`, which keeps the keyboard: once
// the keyboard has settled in `main`, where a window system that hands it to a window shown
// gives it back, so that the sentence comes after the main window and its focus are said again.
void announceOpenedBeside(QWidget& main, QWidget& opened);

} // namespace shell
