// The shared behaviour of the windows beside the main window: zoom, keys, place, closing.
#include "toolwindow.h"

#include "commandkeys.h"
#include "placement.h"

#include "shell/access/accessibility.h"
#include "shell/widgets/colours.h"
#include "shell/widgets/zoomstyle.h"
#include "shell/window/formwindow.h"
#include "shell/window/screenfit.h"
#include "shell/window/windowkey.h"
#include "shell/window/zoom.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <utility>

namespace shell {

ToolWindow::ToolWindow(FormWindow& main) : QWidget(&main, Qt::Window), main_(&main) {
    setAttribute(Qt::WA_DeleteOnClose);
    setPalette(classicPalette());
    setAutoFillBackground(true);
    bindKey(keys::fullScreen(), [this] { toggleFullScreen(); });
    // The zoom keys zoom the main window, which this one follows; F11 is this window's own.
    for (const ZoomShortcut& shortcut : zoomShortcuts())
        if (shortcut.command != ZoomCommand::TogglePresentation)
            bindKey(shortcut.key,
                    [this, command = shortcut.command] { mainWindow().runZoomCommand(command); });
}

ToolWindow::~ToolWindow() = default;

void ToolWindow::bindKey(const QKeySequence& key, std::function<void()> action) {
    bindWindowKey(*this, key, *this, std::move(action));
}

void ToolWindow::addCommand(QBoxLayout& row, const char* name, const QString& text,
                            const QKeySequence& key, const std::function<void()>& command) {
    auto* button = new QPushButton(text, row.parentWidget() ? row.parentWidget() : this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(key.toString(QKeySequence::NativeText));
    connect(button, &QPushButton::clicked, this, [command] { command(); });
    row.addWidget(button);
    bindKey(key, command);
}

void ToolWindow::setZoom(double scale) {
    if (scale <= 0)
        return;
    const bool changed = scale != zoom_ || !style_;
    zoom_ = scale;
    if (changed)
        styleChildren();
    client_ = sizeAt(scale);
}

void ToolWindow::followZoomInPlace(double scale) {
    setZoom(scale);
    if (isVisible() && !isFullScreen() && !isMaximized())
        resize(client_.boundedTo(screen() ? screen()->availableGeometry().size() : client_));
}

// Measured at 100 % (the table's columns do not grow quite in step with the zoom), then laid out
// at its zoom again.
ToolNeed ToolWindow::need() {
    const QSize normal = sizeAt(1.0);
    const ToolNeed need{normal, leastHeight(), minimumSizeHint()};
    client_ = sizeAt(zoom_);
    return need;
}

void ToolWindow::place(const PlacedTool& placed, const QMargins& frame) {
    const QMargins margins = frameMarginsOf(*this, frame);
    const QSize room = placed.frame.size().shrunkBy(margins);
    double zoom = placed.zoom;
    setZoom(zoom);
    // Texts do not grow quite in step with the zoom: a few tries at most to fit the width.
    for (int tries = 0; tries < 3 && leastHeight() > 0 && client_.width() > room.width(); ++tries) {
        zoom *= double(room.width()) / client_.width();
        setZoom(zoom);
    }
    moves_.asked(placed.frame.topLeft());
    resize(room);
    moveFrameTo(*this, placed.frame.topLeft(), margins);
}

void ToolWindow::open() {
    keepAboveMain();
    showHere();
    raise();
    activateWindow();
}

// Shown where it was placed: show() in a browser would make it cover the whole page.
void ToolWindow::showHere() {
#ifdef Q_OS_WASM
    setVisible(true);
#else
    show();
#endif
}

// Told to the window manager as a window of the main window's, which it keeps above the main
// window, also when that fills the screen in presentation mode and has the keyboard.
void ToolWindow::keepAboveMain() {
    if (!windowHandle())
        create();
    if (windowHandle() && main_ && main_->windowHandle())
        windowHandle()->setTransientParent(main_->windowHandle());
}

void ToolWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Only what the window system tells: the program's own moves are told at once.
    if (!event->spontaneous() || !isVisible() || isFullScreen() || isMaximized())
        return;
    const QMargins margins = frameMarginsOf(*this);
    moves_.moved(event->pos() - QPoint(margins.left(), margins.top()));
}

// The desktop style with its marks and margins grown with the text, as in the main window.
void ToolWindow::styleChildren() {
    ZoomStyle* old = std::exchange(style_, new ZoomStyle(zoom_));
    style_->setParent(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->setStyle(style_);
    delete old;
}

void ToolWindow::showBeside(const std::vector<QRect>& others) {
    setZoom(mainWindow().zoomPercent() / 100.0);
    if (others.empty())
        makeRoomBesideMain();
    placeBesideMain(others);
    keepAboveMain();
    showHere();
    raise();
    activateWindow();
}

// The first window opened beside a main window that stands where there is no room beside it (in
// the middle of a small screen) moves the main window to the screen's edge, so that both show
// whole; never in presentation mode.
void ToolWindow::makeRoomBesideMain() {
    FormWindow& main = mainWindow();
    if (main.isPresenting() || main.isFullScreen() || main.isMaximized() || !main.screen())
        return;
    const QRect frame = frameOf(main);
    const std::optional<QPoint> place =
        mainPlaceWithRoom(frame, client_ + WindowDecoration, main.screen()->availableGeometry());
    if (place)
        main.move(*place);
}

// The frame as the window system has it once the window is shown, the usual one before.
void ToolWindow::placeBesideMain(const std::vector<QRect>& others) {
    const QMargins margins = frameMarginsOf(*this);
    const QSize decoration(margins.left() + margins.right(), margins.top() + margins.bottom());
    std::vector<QRect> screens;
    std::size_t home = 0;
    for (QScreen* s : QGuiApplication::screens()) {
        if (s == mainWindow().screen())
            home = screens.size();
        screens.push_back(s->availableGeometry());
    }
    const QRect frame =
        placeBeside(frameOf(mainWindow()), client_ + decoration, others, screens, home);
    // Never below the contents' least size, which the layout would impose once shown, and with it
    // undo the place asked for the frame.
    resize((frame.size() - decoration).expandedTo(minimumSizeHint()));
    moveFrameTo(*this, frame.topLeft(), margins);
}

// Esc closes the innermost thing open: an open list or menu takes it first, then full screen
// ends, then the window closes. So it is a key that reaches the window unused, not a shortcut.
void ToolWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (isFullScreen() && fullScreenOfItsOwn_)
        toggleFullScreen();
    else
        close();
}

void ToolWindow::toggleFullScreen() {
    const bool presenting = !(isFullScreen() && fullScreenOfItsOwn_);
    fullScreenOfItsOwn_ = presenting;
    if (presenting)
        showFullScreen();
    else
        showNormal();
    announcePresentation(*this, presenting);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted() && onClosed)
        onClosed();
    if (main_ && event->isAccepted())
        main_->activateWindow();
}

} // namespace shell
