// Menu items and the keyboard's context menu.
#include "menus.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include <utility>

namespace shell {

QAction* addMenuItem(QMenu& menu, const QString& text, const QKeySequence& key,
                     std::function<void()> command) {
    QAction* action = menu.addAction(text);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut); // the window's own key does the rest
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
