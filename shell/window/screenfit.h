// The room a window has on its screen: the available area of the screen it is on, the scale at
// which a dialog opens so that it fits there, and the place that keeps a window's frame on it.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace shell {

class FormWindow;

// The available area (the screen less the desktop's panels) of the screen `window` is on.
QSize availableSize(const QWidget& window);
QRect availableArea(const QWidget& window);

// A dialog not yet shown takes the scale of the window it is opened from, or the largest step
// that fits the screen when that scale does not.
void openAtScaleOf(FormWindow& dialog, const FormWindow& opener);

// The window's frame, title bar and borders included, as the window system has it now. A widget's
// own figure can lag behind a window manager that changes the borders after the geometry (openbox
// drops them from a maximized window): it is told again only when the window moves.
QRect frameOf(const QWidget& window);

// The usual title bar and borders of a window manager's frame.
QMargins usualFrameMargins();
// The window manager's frame around a window's client area: as the window manager tells it, and
// `untold` while it has told nothing (a window not yet framed, or just back from full screen).
QMargins frameMarginsOf(const QWidget& window, QMargins untold = usualFrameMargins());

// The top-left corner for a frame of `frame` size at `wanted` that keeps it inside `available`:
// moved as little as needed, and to the top-left corner of `available` where it is larger, so
// that the title bar stays on the screen.
QPoint placeOnScreen(QPoint wanted, QSize frame, QRect available);
// The top-left corner of a frame of `frame` size centred in `available`, title bar on it.
QPoint centredOnScreen(QSize frame, QRect available);

// Puts the window's frame (title bar and borders included) with its top-left corner at `place`,
// the frame being `frame` around the client area.
void moveFrameTo(QWidget& window, QPoint place, QMargins frame);
// Moves a shown window as little as needed for its frame to lie on the available area.
void keepOnScreen(QWidget& window);

} // namespace shell
