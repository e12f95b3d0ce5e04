// Menu items and the keyboard's context menu.
#include "menus.h"

#include "shell/access/menuitemaccessible.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace shell {

namespace {

constexpr char FirstEntryOnOpen[] = "shellFirstEntryOnOpen";

// As an open menu takes the keyboard, the window system makes it the focus window, and a screen
// reader then says the window beneath, cutting off the entry it was saying: the entry is told
// once more.
void retellEntryOnFocus(QMenu& menu) {
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &menu, [&menu](QWindow* focus) {
        if (!focus || focus != menu.windowHandle())
            return;
        QTimer::singleShot(0, &menu, [&menu] {
            if (!QAccessible::isActive() || !menu.isVisible() || !menu.activeAction())
                return;
            QAccessibleEvent entry(&menu, QAccessible::Focus);
            entry.setChild(int(menu.actions().indexOf(menu.activeAction())));
            QAccessible::updateAccessibility(&entry);
        });
    });
}

void chooseFirstEntry(QMenu& menu) {
    if (!menu.isVisible() || menu.activeAction())
        return;
    for (QAction* a : menu.actions())
        if (!a->isSeparator() && a->isEnabled() && a->isVisible()) {
            menu.setActiveAction(a);
            return;
        }
}

// A menu opens with its first entry that can run chosen, as the desktop's menus do from the
// keyboard: a screen reader says that entry, and so that a menu opened.
void chooseFirstEntryOnOpen(QMenu& menu) {
    if (menu.property(FirstEntryOnOpen).toBool())
        return;
    menu.setProperty(FirstEntryOnOpen, true);
    retellEntryOnFocus(menu);
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] {
        QTimer::singleShot(0, &menu, [&menu] { chooseFirstEntry(menu); });
    });
}

} // namespace

QAction* addMenuItem(QMenu& menu, const QString& text, const QKeySequence& key,
                     std::function<void()> command) {
    QAction* action = menu.addAction(text);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut); // the window's own key does the rest
    nameWithKey(*action);
    chooseFirstEntryOnOpen(menu);
    QObject::connect(action, &QAction::triggered, &menu,
                     [command = std::move(command)] { command(); });
    return action;
}

void openKeyboardContextMenu(QWidget& window) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &window)
        target = &window;
    QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    if (!target->rect().contains(at))
        at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
}

} // namespace shell
