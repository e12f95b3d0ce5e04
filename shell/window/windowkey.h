// A key that a window takes whichever of its widgets has the focus.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QShortcut>
#include <QWidget>

#include <functional>

namespace shell {

// Binds `key` in `window` to `action`, for as long as `context` lives; returns the shortcut.
inline QShortcut* bindWindowKey(QWidget& window, const QKeySequence& key, const QObject& context,
                                std::function<void()> action) {
    auto* shortcut = new QShortcut(key, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &context, std::move(action));
    return shortcut;
}

} // namespace shell
