// Fitting windows to the screen they are on, and keeping their frames on it.
#include "screenfit.h"

#include "formwindow.h"
#include "zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace shell {

QRect availableArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QSize availableSize(const QWidget& window) {
    return availableArea(window).size();
}

void openAtScaleOf(FormWindow& dialog, const FormWindow& opener) {
    if (dialog.isVisible())
        return;
    const QSize client = dialog.normalClientSize();
    const QSize available = availableSize(opener);
    double scale = opener.scale();
    const QSize outer = scaledSize(client, scale) + WindowDecoration;
    if (outer.width() > available.width() || outer.height() > available.height())
        scale = fittingZoomStep(client, available, nearestZoomStep(int(scale * 100))) / 100.0;
    dialog.setScale(scale);
}

QMargins usualFrameMargins() {
    // Equal borders on three sides, the title bar on top.
    const int border = WindowDecoration.width() / 2;
    return QMargins(border, WindowDecoration.height() - border, border, border);
}

QRect frameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameGeometry() : window.frameGeometry();
}

QMargins frameMarginsOf(const QWidget& window, QMargins untold) {
    const QRect frame = frameOf(window);
    const QRect client = window.geometry();
    const QMargins told(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    return told.isNull() ? untold : told;
}

QPoint placeOnScreen(QPoint wanted, QSize frame, QRect available) {
    const auto along = [](int wanted, int size, int first, int room) {
        return std::max(first, std::min(wanted, first + room - size));
    };
    return QPoint(along(wanted.x(), frame.width(), available.left(), available.width()),
                  along(wanted.y(), frame.height(), available.top(), available.height()));
}

QPoint centredOnScreen(QSize frame, QRect available) {
    const QPoint centred(available.left() + (available.width() - frame.width()) / 2,
                         available.top() + (available.height() - frame.height()) / 2);
    return placeOnScreen(centred, frame, available);
}

void moveFrameTo(QWidget& window, QPoint place, QMargins frame) {
    if (!window.isVisible()) {
        window.move(place); // before it is shown, a window's place is its frame's
        return;
    }
    // One request for the place and the size the window has now, the client area inside the
    // frame: a move asked apart from a resize still on its way can undo it.
    window.setGeometry(QRect(place + QPoint(frame.left(), frame.top()), window.size()));
}

void keepOnScreen(QWidget& window) {
    if (!window.isVisible() || window.isFullScreen() || window.isMaximized())
        return;
    const QMargins margins = frameMarginsOf(window);
    const QSize frame = window.size().grownBy(margins);
    const QPoint corner = window.geometry().topLeft() - QPoint(margins.left(), margins.top());
    const QPoint place = placeOnScreen(corner, frame, availableArea(window));
    if (place != corner)
        moveFrameTo(window, place, margins);
}

} // namespace shell
