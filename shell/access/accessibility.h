// The accessibility interfaces of the form windows, installed once with Qt's factory: the main
// window is a frame and the about dialog a dialog, a combo box keeps the name of its label, a
// frame is a group named by its caption, and each canvas reports its painted labels.
#pragma once

namespace shell {

// Registers the interfaces with QAccessible; calling it again does nothing.
void installAccessibility();

} // namespace shell
