// A form window's zoom and presentation mode: every widget, font, border and canvas scaled by one
// factor, the window sized to the zoomed table and kept on its screen, and full screen with the
// content fitted and centred. Resizing by hand moves and grows nothing.
#include "formwindow.h"
#include "screenfit.h"
#include "shell/access/accessibility.h"
#include "shell/widgets/canvas.h"
#include "shell/widgets/controlwidgets.h"
#include "shell/widgets/painting.h"
#include "shell/widgets/zoomstyle.h"
#include "windowkey.h"
#include "zoom.h"

#include <QApplication>
#include <QKeySequence>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>

#include <utility>

namespace shell {

namespace {

// One notch of a mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;

// How long a window manager has to make a window full screen before the window covers the
// screen itself, in ms.
constexpr int FullScreenGrace = 300;

} // namespace

QSize FormWindow::normalClientSize() const {
    const FormTable& t = form_.table();
    return QSize(wholePixels(t.clientWidth), wholePixels(t.clientHeight));
}

void FormWindow::setZoomPercent(int percent) {
    zoomPercent_ = nearestZoomStep(percent);
    if (!presenting_)
        setScale(zoomPercent_ / 100.0);
}

void FormWindow::setScale(double scale) {
    if (scale <= 0 || scale == scale_)
        return;
    scale_ = scale;
    const FormTable& t = form_.table();
    const QSize client(scaledPixels(t.clientWidth, scale), scaledPixels(t.clientHeight, scale));
    content_->resize(client);
    for (auto it = canvases_.cbegin(); it != canvases_.cend(); ++it) {
        const Control* container = it.key();
        it.value()->setScale(scale);
        it.value()->setGeometry(
            0, 0, container ? scaledPixels(container->width(), scale) : client.width(),
            container ? scaledPixels(container->height(), scale) : client.height());
    }
    // The style's own sizes scale too; at 100 % the widgets keep the application's style.
    ZoomStyle* oldStyle = std::exchange(zoomStyle_, nullptr);
    if (scale != 1.0) {
        zoomStyle_ = new ZoomStyle(scale);
        zoomStyle_->setParent(this);
    }
    for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it) {
        it.value()->setStyle(zoomStyle_);
        zoomControlWidget(*it.value(), *it.key(), scale);
    }
    delete oldStyle;
    if (!presenting_)
        sizeToContent();
}

void FormWindow::sizeToContent() {
    const FormTable& t = form_.table();
    const QSize client = content_->size();
    if (t.border == FormBorder::FixedDialog)
        setFixedSize(client);
    else if (!isMaximized() && !isFullScreen())
        resize(client);
    if (!t.desktopPlaced && !isVisible()) // a window with its own place on the screen
        setGeometry(
            QRect(QPoint(scaledPixels(t.left, scale_), scaledPixels(t.top, scale_)), client));
}

void FormWindow::setPresenting(bool presenting) {
    if (presenting == presenting_)
        return;
    presenting_ = presenting;
    if (isVisible())
        announcePresentation(*this, presenting);
    for (QShortcut* leave : findChildren<QShortcut*>(QStringLiteral("leavePresentation")))
        leave->setEnabled(presenting);
    if (!presenting) {
        leavePresentation();
        return;
    }
    // A window shown first in presentation mode has no place of its own yet.
    normalPlace_.reset();
    if (isVisible())
        normalPlace_ = NormalPlace{frameOf(*this).topLeft(), frameMarginsOf(*this)};
    wasMaximized_ = isMaximized();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
    fitPresentation();
    // Without a window manager that honours full screen, the window covers the screen itself.
    // Not at once: a window manager takes a request for a place made in full screen as the
    // place to return to.
    QTimer::singleShot(FullScreenGrace, this, [this] {
        QScreen* s = screen();
        if (presenting_ && s && geometry() != s->geometry())
            setGeometry(s->geometry());
    });
}

// Back to the window at its zoom, where it stood before, or centred on its screen when it was
// shown first in presentation mode, its title bar on the screen either way; or maximized again.
void FormWindow::leavePresentation() {
    if (wasMaximized_)
        showMaximized();
    else
        showNormal();
    content_->move(0, 0);
    setScale(zoomPercent_ / 100.0);
    sizeToContent();
    if (wasMaximized_)
        return;
    const QMargins frame =
        frameMarginsOf(*this, normalPlace_ ? normalPlace_->frame : usualFrameMargins());
    const QSize outer = size().grownBy(frame);
    const QRect available = availableArea(*this);
    moveFrameTo(*this,
                normalPlace_ ? placeOnScreen(normalPlace_->corner, outer, available)
                             : centredOnScreen(outer, available),
                frame);
}

void FormWindow::fitPresentation() {
    const QRect room = presentationRoom_ ? *presentationRoom_ : rect();
    const Presentation fit = presentationFor(normalClientSize(), room.size());
    setScale(fit.scale);
    content_->move(room.topLeft() + fit.offset);
}

void FormWindow::setPresentationRoom(std::optional<QRect> room) {
    if (room == presentationRoom_)
        return;
    presentationRoom_ = room;
    if (presenting_)
        fitPresentation();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (presenting_)
        fitPresentation();
}

int FormWindow::largestFittingZoom() const {
    return fittingZoomStep(normalClientSize(), availableSize(*this), ZoomSteps.back());
}

bool FormWindow::canZoomIn() const {
    const int next = nextZoomStep(zoomPercent_, +1);
    return !presenting_ && next != zoomPercent_ && next <= largestFittingZoom();
}

void FormWindow::zoomByUser(int percent) {
    setZoomPercent(percent);
    keepOnScreen(*this);
    if (onZoomChanged)
        onZoomChanged(zoomPercent_);
}

bool FormWindow::runZoomCommand(ZoomCommand command) {
    if (command == ZoomCommand::TogglePresentation) {
        setPresenting(!presenting_);
        return true;
    }
    const bool normal = command == ZoomCommand::Normal;
    const int target =
        normal ? NormalZoom : nextZoomStep(zoomPercent_, command == ZoomCommand::In ? +1 : -1);
    // In presentation mode the screen sets the scale; Ctrl+0 at 100 % has nothing to do.
    const bool taken = command == ZoomCommand::In
                           ? canZoomIn()
                           : !presenting_ && (target != zoomPercent_ || normal);
    if (taken && target != zoomPercent_)
        zoomByUser(target);
    if (!taken) {
        if (beep)
            beep();
        else
            QApplication::beep();
    }
    return taken;
}

void FormWindow::enableZoomKeys() {
    if (zoomKeys_)
        return;
    zoomKeys_ = true;
    for (const ZoomShortcut& shortcut : zoomShortcuts())
        bindWindowKey(*this, shortcut.key, *this,
                      [this, command = shortcut.command] { runZoomCommand(command); });
    // Esc leaves presentation mode; otherwise it is left to the window's cancel button.
    QShortcut* leave =
        bindWindowKey(*this, QKeySequence(Qt::Key_Escape), *this, [this] { setPresenting(false); });
    leave->setObjectName(QStringLiteral("leavePresentation"));
    leave->setEnabled(presenting_);
    watchWheelOf(this);
}

void FormWindow::watchWheelOf(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return QWidget::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return QWidget::eventFilter(watched, event);
    wheelAngle_ += wheel->angleDelta().y();
    while (std::abs(wheelAngle_) >= WheelNotch) {
        const int direction = wheelAngle_ > 0 ? +1 : -1;
        wheelAngle_ -= direction * WheelNotch;
        if (!runZoomCommand(direction > 0 ? ZoomCommand::In : ZoomCommand::Out)) {
            wheelAngle_ = 0; // one beep for a turn past the limit, however many notches
            break;
        }
    }
    return true; // Ctrl with the wheel zooms; it scrolls nothing
}

} // namespace shell
