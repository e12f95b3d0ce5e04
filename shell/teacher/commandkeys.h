// The keys of the commands a teacher finds in the menus, one list for the menus that show them
// and the windows that bind them.
#pragma once

#include "shell/window/zoomkeys.h"

#include <QKeySequence>

namespace shell::keys {

inline QKeySequence zoomIn() {
    return zoomKeyOf(ZoomCommand::In);
}
inline QKeySequence zoomOut() {
    return zoomKeyOf(ZoomCommand::Out);
}
inline QKeySequence zoomToNormal() {
    return zoomKeyOf(ZoomCommand::Normal);
}
inline QKeySequence fullScreen() {
    return zoomKeyOf(ZoomCommand::TogglePresentation);
}
inline QKeySequence graph() {
    return QKeySequence(Qt::CTRL | Qt::Key_G);
}
#ifdef Q_OS_WASM
// A browser keeps Ctrl+T for a new tab and Ctrl+Shift+C for its developer tools.
inline QKeySequence table() {
    return QKeySequence(Qt::CTRL | Qt::Key_E);
}
inline QKeySequence copyPicture() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X);
}
#else
inline QKeySequence table() {
    return QKeySequence(Qt::CTRL | Qt::Key_T);
}
inline QKeySequence copyPicture() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
}
#endif
inline QKeySequence savePicture() {
    return QKeySequence(Qt::CTRL | Qt::Key_S);
}
inline QKeySequence saveHandout() {
    return QKeySequence(Qt::CTRL | Qt::Key_P);
}
inline QKeySequence copyTable() {
    return QKeySequence(Qt::CTRL | Qt::Key_C);
}
inline QKeySequence saveTable() {
    return QKeySequence(Qt::CTRL | Qt::Key_S);
}
// A dive's ascent, and one tick of a stopped run: keys that neither a text box nor a browser takes.
inline QKeySequence ascent() {
    return QKeySequence(Qt::Key_F9);
}
inline QKeySequence step() {
    return QKeySequence(Qt::Key_F8);
}
// Shift+F10 opens the context menu, as the Menu key does.
inline QKeySequence contextMenu() {
    return QKeySequence(Qt::SHIFT | Qt::Key_F10);
}

} // namespace shell::keys
