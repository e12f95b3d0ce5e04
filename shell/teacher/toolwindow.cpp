// The shared behaviour of the windows beside the main window: zoom, keys, place, closing.
#include "toolwindow.h"

#include "commandkeys.h"
#include "placement.h"

#include "shell/access/accessibility.h"
#include "shell/access/spokenpunctuation.h"
#include "shell/access/windowaccessible.h"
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

#include <algorithm>
#include <cmath>
#include <utility>

namespace shell {

// A dialog's type tells the window manager that it is the main window's own (WM_TRANSIENT_FOR
// under X11), which it keeps above the main window, also when that fills the screen in
// presentation mode and has the keyboard; with the buttons of an ordinary window.
ToolWindow::ToolWindow(FormWindow& main)
    : QWidget(&main, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      main_(&main) {
    setAttribute(Qt::WA_DeleteOnClose);
    setPalette(classicPalette());
    setAutoFillBackground(true);
    // The zoom keys and F11 act on the main window, which this one follows: F11 anywhere gives the
    // projector the lesson, never this window alone.
    for (const ZoomShortcut& shortcut : zoomShortcuts())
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

void ToolWindow::renameCommand(const char* name, const QString& text, const QKeySequence& key) {
    if (auto* button = findChild<QPushButton*>(QString::fromLatin1(name))) {
        button->setText(text);
        button->setToolTip(key.toString(QKeySequence::NativeText));
    }
}

void ToolWindow::setTitle(const QString& what) {
    setWindowTitle(programTitle(mainWindow()) + what);
    setAccessibleName(punctuationInWords(windowTitle()));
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

// Measured at the zoom at which it still reads well and told as at 100 %: the table's columns and
// rows do not shrink quite in step with the zoom, and there the layout must not overrate them.
// Then laid out at its zoom again.
ToolNeed ToolWindow::need() {
    const double at = ReadableToolZoom;
    const QSize measured = sizeAt(at);
    const QSize normal(int(std::ceil(measured.width() / at)),
                       int(std::ceil(measured.height() / at)));
    const ToolNeed need{normal, int(std::ceil(leastHeight() / at)), minimumSizeHint()};
    client_ = sizeAt(zoom_);
    return need;
}

void ToolWindow::place(const PlacedTool& placed, const QMargins& frame) {
    const QMargins margins = frameMarginsOf(*this, frame);
    const QSize room = placed.frame.size().shrunkBy(margins);
    double zoom = placed.zoom;
    setZoom(zoom);
    activateLayout();
    // Texts do not grow quite in step with the zoom: a few tries at most to fit the table's width
    // and its least rows, and the contents' least size, which the window system would impose
    // past the frame and off the screen.
    for (int tries = 0; tries < 4; ++tries) {
        const QSize least = leastHeight() > 0 ? QSize(client_.width(), leastHeight())
                                              : QSize(minimumSizeHint().width(), 1);
        const double share = std::min(double(room.width()) / std::max(1, least.width()),
                                      double(room.height()) / std::max(1, least.height()));
        if (share >= 1)
            break;
        zoom *= share;
        setZoom(zoom);
        activateLayout();
    }
    moves_.asked(placed.frame.topLeft());
    resize(room);
    moveFrameTo(*this, placed.frame.topLeft(), margins);
}

// The keyboard stays where it was, in the main window most of all: a lesson run with the Space bar
// goes on while the class looks at the graph. The teacher moves to the window with a click or its
// key again (Ctrl+G, Ctrl+T).
// The contents' least size at the zoom just taken, at once: the resize that follows is bounded by
// it, and would otherwise keep the least size of the zoom before, wider than the frame.
void ToolWindow::activateLayout() {
    if (layout())
        layout()->activate();
}

void ToolWindow::open() {
    const bool mainHadTheKeyboard = main_ && main_->isActiveWindow();
    keepAboveMain();
    setAttribute(Qt::WA_ShowWithoutActivating);
    showHere();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    raise();
    if (mainHadTheKeyboard) { // also where the window system gives a window shown the keyboard
        main_->activateWindow();
        announceOpenedBeside(*main_, *this);
    }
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

// Esc closes the innermost thing open: an open list or menu takes it first, then the window
// closes. So it is a key that reaches the window unused, not a shortcut.
void ToolWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    close();
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted() && onClosed)
        onClosed();
    if (main_ && event->isAccepted())
        main_->activateWindow();
}

} // namespace shell
