// What a keyboard user and a screen reader meet in a form window, for the tests: the window
// shown and active, the accessible interface of a control, the labels of a canvas, the walk of
// the Tab key, the name of the control that has the focus, and what the window says once.
#pragma once

#include "shell/window/formview.h"

#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace accessprobe {

// Shows the window and waits until it has the keyboard.
inline bool showActive(const shell::FormView& view) {
    QWidget* w = view.window();
    w->show();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

inline QAccessibleInterface* of(const shell::FormView& view, const char* name) {
    return QAccessible::queryAccessibleInterface(view.widget(QString::fromUtf8(name)));
}

// The control that has the focus, by name ("" when none of the window's controls has it).
inline QString focused(const shell::FormView& view) {
    view.widget(QString()); // shows what the last ticks changed
    for (QWidget* w = QApplication::focusWidget(); w && w != view.window(); w = w->parentWidget())
        if (view.widget(w->objectName()) == w)
            return w->objectName();
    return {};
}

// The controls that Tab stops at, from the focus at hand, until the walk comes back.
inline QStringList tabWalk(const shell::FormView& view) {
    QStringList walk{focused(view)};
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString now = focused(view);
        if (now == walk.front())
            break;
        walk << now;
    }
    return walk;
}

// The accessible children of the canvas beneath a container (nullptr: the window's scene).
inline QAccessibleInterface* canvasOf(const shell::FormView& view, const char* container) {
    QWidget* host = container ? view.widget(QString::fromUtf8(container))
                              : view.window()->findChild<QWidget*>(QStringLiteral("content"),
                                                                   Qt::FindDirectChildrenOnly);
    for (QObject* child : host->children())
        if (child->objectName() == u"canvas")
            return QAccessible::queryAccessibleInterface(child);
    return nullptr;
}

// The names of a canvas's visible labels, in reading order.
inline QStringList visibleLabels(QAccessibleInterface* canvas) {
    QStringList names;
    for (int i = 0; i < canvas->childCount(); ++i) {
        QAccessibleInterface* label = canvas->child(i);
        if (label->role() == QAccessible::StaticText && !label->state().invisible)
            names << label->text(QAccessible::Name);
    }
    return names;
}

} // namespace accessprobe

namespace accessprobe {

// The control that a label labels (nullptr: none).
inline QAccessibleInterface* labelled(QAccessibleInterface* label) {
    const auto relations = label->relations(QAccessible::Labelled);
    return relations.isEmpty() ? nullptr : relations.front().first;
}

// The window's notification, through which it says things once: what it says now, and whether
// it shows (it shows from the moment it speaks until the next message).
inline QAccessibleInterface* notificationOf(const shell::FormView& view) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(view.window());
    QAccessibleInterface* last = window->child(window->childCount() - 1);
    return last && last->role() == QAccessible::Notification ? last : nullptr;
}

inline QString said(const shell::FormView& view) {
    QAccessibleInterface* n = notificationOf(view);
    return n && !n->state().invisible ? n->text(QAccessible::Name) : QString();
}

} // namespace accessprobe
