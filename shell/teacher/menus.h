// Building the teacher's menus: an item with its Italian text, the key shown beside it, and the
// command it runs; the menu at the zoom of its window.
#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace shell {

// Adds an item to `menu`. The key is shown and works while the menu is open; the window that
// opens the menu binds the same key for itself. A screen reader hears the item with its key in
// words, and the menu opens with its first item chosen, which it hears.
QAction* addMenuItem(QMenu& menu, const QString& text, const QKeySequence& key,
                     std::function<void()> command);

// Gives `menu` the text and the desktop style's marks and margins of a window at `scale` (its
// zoom, or the fit of presentation mode), so that it reads as well as the window.
void zoomMenu(QMenu& menu, double scale);

// Opens the context menu of the widget that has the keyboard in `window` (Shift+F10), at that
// widget, as the Menu key does: a text box opens its own.
void openKeyboardContextMenu(QWidget& window);

} // namespace shell
