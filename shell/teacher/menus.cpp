// Menu items, the menu's zoom and the keyboard's context menu.
#include "menus.h"

#include "shell/access/menuitemaccessible.h"
#include "shell/widgets/zoomstyle.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace shell {

namespace {

// The zoomed style with a menu's rows grown too: the desktop style pads each row's text and draws
// its separators by sizes at 100 %.
class MenuZoomStyle : public ZoomStyle {
public:
    using ZoomStyle::ZoomStyle;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = ZoomStyle::sizeFromContents(type, option, contents, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || !item)
            return size;
        if (item->menuItemType == QStyleOptionMenuItem::Separator)
            return QSize(size.width(), int(std::lround(size.height() * scale())));
        const int text = option->fontMetrics.height();
        const int padding = std::max(0, size.height() - text);
        return QSize(size.width(), text + int(std::lround(padding * scale())));
    }
};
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

constexpr char RanAnEntry[] = "shellRanAnEntry";

void tellTheFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (!QAccessible::isActive() || !focus || QApplication::activePopupWidget())
        return;
    QAccessibleEvent event(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// A menu closed with Esc gives the keyboard back to the widget that had it, which the toolkit
// does not tell, as the focus never left it: a screen reader would say only the window's name.
// It hears the widget again once its window has the keyboard. An entry that ran moves the focus
// itself where it has to.
void retellFocusOnClose(QMenu& menu) {
    QObject::connect(&menu, &QMenu::aboutToShow, &menu,
                     [&menu] { menu.setProperty(RanAnEntry, false); });
    QObject::connect(&menu, &QMenu::triggered, &menu,
                     [&menu] { menu.setProperty(RanAnEntry, true); });
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [&menu] {
        QTimer::singleShot(0, &menu, [&menu] {
            if (menu.property(RanAnEntry).toBool())
                return;
            QWindow* now = QGuiApplication::focusWindow();
            if (now && now != menu.windowHandle()) {
                tellTheFocus();
                return;
            }
            auto* waiter = new QObject(&menu);
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, waiter,
                             [waiter, &menu](QWindow* focus) {
                                 if (!focus || focus == menu.windowHandle())
                                     return;
                                 QObject::disconnect(qApp, nullptr, waiter, nullptr);
                                 waiter->deleteLater();
                                 QTimer::singleShot(0, &menu, tellTheFocus);
                             });
            QTimer::singleShot(1000, waiter, [waiter] { waiter->deleteLater(); });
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
    retellFocusOnClose(menu);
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

void zoomMenu(QMenu& menu, double scale) {
    QFont font = QApplication::font(&menu);
    if (font.pixelSize() > 0)
        font.setPixelSize(int(font.pixelSize() * scale));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    menu.setFont(font);
    auto* old = menu.findChild<MenuZoomStyle*>(QString(), Qt::FindDirectChildrenOnly);
    if (old && old->scale() == scale)
        return;
    QStyle* style = nullptr; // the application's at 100 %
    if (scale != 1.0) {
        auto* zoomed = new MenuZoomStyle(scale);
        zoomed->setParent(&menu);
        style = zoomed;
    }
    menu.setStyle(style);
    delete old;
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
