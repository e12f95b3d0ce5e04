// The zoom commands of a main window and their keys: one list for the windows that bind them and
// the menus that show them.
#pragma once

#include <QKeySequence>

#include <array>

namespace shell {

// What the user asks of a main window's zoom: with the keys, the wheel or a menu.
enum class ZoomCommand {
    In,                 // Ctrl+plus, Ctrl with the wheel turned away
    Out,                // Ctrl+minus, Ctrl with the wheel turned back
    Normal,             // Ctrl+0: 100 %
    TogglePresentation, // F11
};

struct ZoomShortcut {
    QKeySequence key;
    ZoomCommand command;
};

// Every key of the zoom commands; a command's first key is the one its menu item shows. Ctrl+=
// zooms in too: the plus sign shares that key on many keyboards.
inline std::array<ZoomShortcut, 5> zoomShortcuts() {
    return {{
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), ZoomCommand::In},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), ZoomCommand::In},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), ZoomCommand::Out},
        {QKeySequence(Qt::CTRL | Qt::Key_0), ZoomCommand::Normal},
#ifdef Q_OS_WASM
        // In a browser F11 is the browser's own full screen, which the page follows anyway.
        {QKeySequence(Qt::Key_F2), ZoomCommand::TogglePresentation},
#else
        {QKeySequence(Qt::Key_F11), ZoomCommand::TogglePresentation},
#endif
    }};
}

inline QKeySequence zoomKeyOf(ZoomCommand command) {
    for (const ZoomShortcut& shortcut : zoomShortcuts())
        if (shortcut.command == command)
            return shortcut.key;
    return {};
}

} // namespace shell
