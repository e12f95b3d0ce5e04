// A form window's zoom and presentation mode: every widget, font, border and canvas scaled by one
// factor, the window sized to the zoomed table, and full screen with the content fitted and
// centred. Resizing by hand moves and grows nothing.
#include "formwindow.h"
#include "shell/widgets/canvas.h"
#include "shell/widgets/controlwidgets.h"
#include "shell/widgets/painting.h"
#include "shell/widgets/zoomstyle.h"
#include "zoom.h"

#include <QScreen>

#include <QKeySequence>
#include <QResizeEvent>
#include <QShortcut>
#include <QWheelEvent>

#include <utility>

namespace shell {

namespace {

// One notch of a mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;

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
    for (QShortcut* leave : findChildren<QShortcut*>(QStringLiteral("leavePresentation")))
        leave->setEnabled(presenting);
    if (presenting) {
        normalGeometry_ = geometry();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
        // Without a window manager that honours full screen, the window covers the screen itself.
        if (QScreen* s = screen())
            setGeometry(s->geometry());
        fitPresentation();
        return;
    }
    showNormal();
    if (normalGeometry_.isValid())
        setGeometry(normalGeometry_);
    content_->move(0, 0);
    setScale(zoomPercent_ / 100.0);
    sizeToContent();
}

void FormWindow::fitPresentation() {
    const Presentation fit = presentationFor(normalClientSize(), size());
    setScale(fit.scale);
    content_->move(fit.offset);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (presenting_)
        fitPresentation();
}

void FormWindow::zoomByUser(int percent) {
    if (presenting_ || nearestZoomStep(percent) == zoomPercent_)
        return;
    setZoomPercent(percent);
    if (onZoomChanged)
        onZoomChanged(zoomPercent_);
}

void FormWindow::zoomIn() {
    zoomByUser(nextZoomStep(zoomPercent_, +1));
}

void FormWindow::zoomOut() {
    zoomByUser(nextZoomStep(zoomPercent_, -1));
}

void FormWindow::zoomToNormal() {
    zoomByUser(NormalZoom);
}

void FormWindow::togglePresentation() {
    setPresenting(!presenting_);
}

void FormWindow::enableZoomKeys() {
    if (zoomKeys_)
        return;
    zoomKeys_ = true;
    const auto bind = [this](std::initializer_list<QKeySequence> keys, auto action) {
        for (const QKeySequence& key : keys) {
            auto* s = new QShortcut(key, this);
            s->setContext(Qt::WindowShortcut);
            connect(s, &QShortcut::activated, this, action);
        }
    };
    bind({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         [this] { zoomIn(); });
    bind({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { zoomOut(); });
    bind({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { zoomToNormal(); });
    bind({QKeySequence(Qt::Key_F11)}, [this] { togglePresentation(); });
    // Esc leaves presentation mode; otherwise it is left to the window's cancel button.
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leave->setObjectName(QStringLiteral("leavePresentation"));
    leave->setContext(Qt::WindowShortcut);
    leave->setEnabled(presenting_);
    connect(leave, &QShortcut::activated, this, [this] { setPresenting(false); });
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
        zoomByUser(nextZoomStep(zoomPercent_, direction));
    }
    return true; // Ctrl with the wheel zooms; it scrolls nothing
}

} // namespace shell
