// The main window's context menu and keys, and the graph and table windows in step with it.
#include "teachertools.h"

#include "commandkeys.h"
#include "graphwindow.h"
#include "menus.h"
#include "runcommands.h"
#include "tablewindow.h"
#include "toolwindow.h"

#include "shell/files/handout.h"
#include "shell/files/savefile.h"
#include "shell/files/windowpictures.h"
#include "shell/model/application.h"
#include "shell/window/formwindow.h"
#include "shell/window/screenfit.h"
#include "shell/window/windowkey.h"
#include "shell/window/zoom.h"

#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMoveEvent>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace shell {

namespace {

// How long a window manager takes to make a window full screen or give it back its frame, in ms.
constexpr int FullScreenSettleMs = 400;

} // namespace

TeacherTools::TeacherTools(FormWindow& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("teacherTools"));
    frame_.setSingleShot(true);
    connect(&frame_, &QTimer::timeout, this, [this] {
        sinceFrame_.start();
        if (graph_)
            graph_->refresh();
        if (table_)
            table_->refresh();
    });
    window_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { openMenu(window_.mapToGlobal(at)); });
    // The zoom the user chooses, followed by the open windows and remembered as the layout leaves
    // it.
    auto remember = std::move(window_.onZoomChanged);
    window_.onZoomChanged = [tools = QPointer(this), remember = std::move(remember)](int percent) {
        const int kept = tools ? tools->followZoom(percent) : percent;
        if (remember)
            remember(kept);
    };
    userZoom_ = window_.zoomPercent();
    layoutSoon_.setSingleShot(true);
    layoutSoon_.setInterval(FrameMs);
    connect(&layoutSoon_, &QTimer::timeout, this, [this] { layOut(); });
    window_.installEventFilter(this);
    bindKeys();
}

// The tools go as a child of the main window, after the window's own destructor has run: nothing
// of the FormWindow may be touched here, so its callbacks ask whether the tools still live
// instead of being cleared.
TeacherTools::~TeacherTools() {
    // The windows beside go with the main window, before the lesson they show.
    delete graph_.data();
    delete table_.data();
}

void TeacherTools::bindKeys() {
    const auto bind = [this](const QKeySequence& key, std::function<void()> action) {
        bindWindowKey(window_, key, *this, std::move(action));
    };
    bind(keys::graph(), [this] { showGraph(); });
    bind(keys::table(), [this] { showTable(); });
    bind(keys::copyPicture(), [this] { copyPicture(); });
    bind(keys::savePicture(), [this] { savePicture(); });
    bind(keys::saveHandout(), [this] { saveHandout(window_, lesson()); });
    bind(keys::contextMenu(), [this] { openKeyboardContextMenu(window_); });
    for (const auto& [command, key] : {std::pair{TeacherCommand::Ascent, keys::ascent()},
                                       std::pair{TeacherCommand::Step, keys::step()}})
        if (window_.form().offers(command))
            bind(key, [this, command = command] { runCommand(command); });
}

void TeacherTools::runCommand(TeacherCommand command) {
    Form& form = window_.form();
    if (!form.canRun(command))
        return;
    form.run(command);
    if (window_.onFormChanged)
        followForm(); // forgetting the kept run changes no control
}

GraphWindow* TeacherTools::graphWindow() const {
    return graph_;
}

TableWindow* TeacherTools::tableWindow() const {
    return table_;
}

Lesson* TeacherTools::lesson() {
    if (!lessonMade_) {
        lessonMade_ = true;
        lesson_ = window_.form().makeLesson();
    }
    return lesson_.get();
}

QMenu& TeacherTools::menu() {
    if (menu_)
        return *menu_;
    menu_ = new QMenu(&window_);
    menu_->setObjectName(QStringLiteral("teacherMenu"));
    zoomIn_ = addMenuItem(*menu_, QCoreApplication::translate("shell::TeacherTools", "Ingrandisci"),
                          keys::zoomIn(), [this] { window_.runZoomCommand(ZoomCommand::In); });
    zoomOut_ = addMenuItem(*menu_, QCoreApplication::translate("shell::TeacherTools", "Riduci"),
                           keys::zoomOut(), [this] { window_.runZoomCommand(ZoomCommand::Out); });
    zoomToNormal_ =
        addMenuItem(*menu_, QCoreApplication::translate("shell::TeacherTools", "Dimensione reale"),
                    keys::zoomToNormal(), [this] { window_.runZoomCommand(ZoomCommand::Normal); });
    fullScreen_ = addMenuItem(
        *menu_, QCoreApplication::translate("shell::TeacherTools", "Schermo intero"),
        keys::fullScreen(), [this] { window_.runZoomCommand(ZoomCommand::TogglePresentation); });
    fullScreen_->setCheckable(true);
    menu_->addSeparator();
    graphItem_ = addMenuItem(*menu_, QCoreApplication::translate("shell::TeacherTools", "Grafico"),
                             keys::graph(), [this] { showGraph(); });
    tableItem_ = addMenuItem(
        *menu_, QCoreApplication::translate("shell::TeacherTools", "Tabella dei valori"),
        keys::table(), [this] { showTable(); });
    menu_->addSeparator();
    addMenuItem(*menu_, QCoreApplication::translate("shell::TeacherTools", "Copia immagine"),
                keys::copyPicture(), [this] { copyPicture(); });
    addMenuItem(*menu_, QCoreApplication::translate("shell::TeacherTools", "Salva immagine…"),
                keys::savePicture(), [this] { savePicture(); });
    addMenuItem(*menu_, QCoreApplication::translate("shell::TeacherTools", "Salva scheda PDF…"),
                keys::saveHandout(), [this] { saveHandout(window_, lesson()); });
    // The run's own commands, those the form has, after the others.
    commandItems_ = addRunCommandItems(*menu_, window_.form(),
                                       [this](TeacherCommand command) { runCommand(command); });
    addLanguageMenu(*menu_);
    return *menu_;
}

void TeacherTools::offerLanguages(QList<OfferedLanguage> languages,
                                  std::function<QString()> current,
                                  std::function<void(const QString&)> choose) {
    languages_ = std::move(languages);
    currentLanguage_ = std::move(current);
    chooseLanguage_ = std::move(choose);
    if (menu_) {
        menu_->deleteLater();
        menu_ = nullptr;
        commandItems_.clear();
    }
}

// "Lingua", a list of the languages each named in its own words, the one in use ticked.
void TeacherTools::addLanguageMenu(QMenu& menu) {
    if (languages_.size() < 2 || !chooseLanguage_)
        return;
    menu.addSeparator();
    QMenu* list = menu.addMenu(QCoreApplication::translate("shell::TeacherTools", "Lingua"));
    list->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(list);
    const QString current = currentLanguage_ ? currentLanguage_() : QString();
    for (const OfferedLanguage& language : languages_) {
        const QString code = language.code;
        QAction* entry = list->addAction(language.ownName);
        entry->setObjectName(QStringLiteral("language_") + code);
        entry->setCheckable(true);
        entry->setChecked(code == current);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, code] {
            if (!currentLanguage_ || currentLanguage_() != code)
                chooseLanguage_(code);
        });
    }
}

// The language changed: the menu is made again in it when next opened, and the open graph and
// table take its texts where they stand, as they are.
void TeacherTools::followLanguage() {
    if (menu_) {
        menu_->deleteLater();
        menu_ = nullptr;
        zoomIn_ = zoomOut_ = zoomToNormal_ = fullScreen_ = graphItem_ = tableItem_ = nullptr;
        commandItems_.clear();
    }
    if (graph_)
        graph_->followLanguage();
    if (table_)
        table_->followLanguage();
}

// What the items can do now: no zoom step in presentation mode, past the last step or past the
// largest one at which the window fits its screen.
void TeacherTools::updateMenu() {
    const bool presenting = window_.isPresenting();
    const int zoom = window_.zoomPercent();
    zoomIn_->setEnabled(window_.canZoomIn());
    zoomOut_->setEnabled(!presenting && zoom > ZoomSteps.front());
    zoomToNormal_->setEnabled(!presenting && zoom != NormalZoom);
    fullScreen_->setChecked(presenting);
    const bool hasLesson = lesson() != nullptr;
    graphItem_->setEnabled(hasLesson);
    tableItem_->setEnabled(hasLesson);
    enableRunCommandItems(commandItems_, window_.form());
}

// At the zoom of the window, so that it reads as well as the window from the back of a room.
void TeacherTools::openMenu(const QPoint& at) {
    QMenu& m = menu();
    updateMenu();
    zoomMenu(m, window_.scale()); // the zoom, or the fit of presentation mode
    m.popup(at);
}

void TeacherTools::showGraph() {
    Lesson* l = lesson();
    if (!l)
        return;
    const bool made = !graph_;
    if (made)
        graph_ = new GraphWindow(
            window_, *l, [this] { showTable(); },
            [this](TeacherCommand command) { runCommand(command); });
    present(*graph_, made);
}

void TeacherTools::showTable() {
    Lesson* l = lesson();
    if (!l)
        return;
    const bool made = !table_;
    if (made)
        table_ = new TableWindow(window_, *l);
    present(*table_, made);
}

// A window just made opens in the lesson layout (or beside the main window, on another screen
// than the main window's in presentation mode); one already open comes forward as it is (full
// screen on a projector, say). While one is open, the main window tells of its changes.
void TeacherTools::present(ToolWindow& tool, bool made) {
    if (made) {
        tool.onClosed = [this, &tool] { toolClosed(&tool); };
        if (!laidOut(graph_) && !laidOut(table_))
            userZoom_ = window_.zoomPercent(); // the zoom before any layout lowered it
        if (onOtherScreen()) {
            tool.showBeside(openToolFrames());
        } else {
            tool.setZoom(window_.zoomPercent() / 100.0);
            tool.open(); // shown before it is laid out, so that the layout counts it
            layOut();
        }
    } else {
        if (tool.isMinimized())
            tool.showNormal();
        tool.raise();
        tool.activateWindow();
    }
    window_.onFormChanged = [tools = QPointer(this)] {
        if (tools)
            tools->followForm();
    };
}

std::vector<QRect> TeacherTools::openToolFrames() const {
    std::vector<QRect> frames;
    for (const QWidget* w :
         {static_cast<const QWidget*>(graph_.data()), static_cast<const QWidget*>(table_.data())})
        if (w && w->isVisible())
            frames.push_back(frameOf(*w));
    return frames;
}

// Once no window beside is open, the main window tells nobody of its changes, and takes back the
// zoom and the whole screen that the user gave it; else the others are laid out anew.
void TeacherTools::toolClosed(const QWidget* closing) {
    const auto open = [closing](const QWidget* w) { return w && w != closing && w->isVisible(); };
    const bool graphOpen = open(graph_);
    const bool tableOpen = open(table_);
    if (graphOpen || tableOpen) {
        layOut(closing);
        return;
    }
    window_.onFormChanged = nullptr;
    frame_.stop();
    layoutSoon_.stop();
    window_.setPresentationRoom(std::nullopt);
    if (!window_.isPresenting() && window_.zoomPercent() != userZoom_) {
        window_.setZoomPercent(userZoom_);
        keepOnScreen(window_);
    }
    mainMoves_.forget();
}

// A change after a rest shows at once; while the model keeps changing, once a frame from the last.
void TeacherTools::followForm() {
    if (frame_.isActive())
        return;
    const qint64 sinceLast = sinceFrame_.isValid() ? sinceFrame_.elapsed() : ToolFrameMs;
    frame_.start(int(std::max<qint64>(0, ToolFrameMs - sinceLast)));
}

// The open windows take the new zoom: in the layout, a step in only while it leaves the tools room
// beside the main window (else the main window goes back, with a beep); a window moved by hand
// where it stands. Gives the zoom the main window is left at.
int TeacherTools::followZoom(int percent) {
    const int before = userZoom_;
    userZoom_ = percent;
    const std::vector<ToolWindow*> open{graph_.data(), table_.data()};
    for (ToolWindow* w : open)
        if (w && w->isVisible() && !laidOut(w) && !w->isFullScreen())
            w->followZoomInPlace(percent / 100.0);
    if (onOtherScreen() || (!laidOut(graph_) && !laidOut(table_)))
        return percent;
    // Ctrl+0 always gives the window at 100 %, whatever room that leaves the tools.
    std::optional<ScreenLayout> layout =
        layoutFor(percent, percent, nullptr, percent == NormalZoom);
    if (layout && layout->zoom < percent && percent > before) {
        userZoom_ = before;
        if (window_.beep)
            window_.beep();
        else
            QApplication::beep();
        layout = layoutFor(before, before);
    }
    if (layout)
        applyLayout(*layout);
    return userZoom_;
}

ToolWindow* TeacherTools::laidOut(ToolWindow* tool, const QWidget* closing) const {
    if (!tool || tool == closing || !tool->isVisible() || tool->isFullScreen() ||
        tool->isMinimized() || tool->movedByHand())
        return nullptr;
    return tool;
}

// In presentation mode with a second screen, the tools go there, as before the layout.
bool TeacherTools::onOtherScreen() const {
    return window_.isPresenting() && QGuiApplication::screens().size() > 1;
}

// The layout of the main window and the tools laid out, the main window at `zoom` or down to
// `lowestZoom` to give them room; none while no tool is laid out.
std::optional<ScreenLayout> TeacherTools::layoutFor(int zoom, int lowestZoom,
                                                    const QWidget* closing, bool zoomFixed) const {
    ToolWindow* graph = laidOut(graph_, closing);
    ToolWindow* table = laidOut(table_, closing);
    const QScreen* screen = window_.screen();
    if ((!graph && !table) || !screen || window_.isMinimized())
        return std::nullopt;
    LayoutRequest request;
    request.presenting = window_.isPresenting();
    request.area = request.presenting ? screen->geometry() : screen->availableGeometry();
    request.frame = frameMarginsOf(window_);
    request.main = window_.normalClientSize();
    request.zoom = zoom;
    request.lowestZoom = lowestZoom;
    request.zoomFixed = zoomFixed;
    request.mainCorner = frameOf(window_).topLeft();
    request.mainKept = mainMoves_.byHand() || window_.isMaximized();
    if (graph)
        request.graph = graph->need();
    if (table)
        request.table = table->need();
    return screenLayout(request);
}

void TeacherTools::applyLayout(const ScreenLayout& layout, const QWidget* closing) {
    const QMargins frame = frameMarginsOf(window_);
    if (window_.isPresenting()) {
        window_.setPresentationRoom(layout.main.translated(-window_.geometry().topLeft()));
    } else {
        window_.setPresentationRoom(std::nullopt);
        if (layout.zoom != window_.zoomPercent())
            window_.setZoomPercent(layout.zoom);
        if (!mainMoves_.byHand() && !window_.isMaximized()) {
            mainMoves_.asked(layout.main.topLeft());
            moveFrameTo(window_, layout.main.topLeft(), frame);
        }
    }
    for (const auto& [tool, placed] : {std::pair{laidOut(graph_, closing), layout.graph},
                                       std::pair{laidOut(table_, closing), layout.table}})
        if (tool && placed)
            tool->place(*placed, frame);
    if (window_.isPresenting())
        keepToolsOverTheScreen(closing);
}

// The tools come over the full screen, kept above it as the main window's own; the keyboard stays
// where the user put it, and Esc and F11 in a tool end presentation mode as in the main window.
void TeacherTools::keepToolsOverTheScreen(const QWidget* closing) {
    ToolWindow* graph = laidOut(graph_, closing);
    ToolWindow* table = laidOut(table_, closing);
    if (graph || table)
        qApp->installEventFilter(this);
    for (ToolWindow* tool : {table, graph})
        if (tool)
            tool->raise();
}

// Opening or closing a tool, or a change of presentation mode: the main window at the zoom the
// user chose, or lower, never under 100 % for room alone, where the tools then read well.
void TeacherTools::layOut(const QWidget* closing) {
    if (onOtherScreen())
        return;
    if (const std::optional<ScreenLayout> layout =
            layoutFor(userZoom_, std::min(userZoom_, NormalZoom), closing))
        applyLayout(*layout, closing);
}

// Presentation mode begun or ended, or its full screen given: a new layout. The main window's
// moves, to tell the user's.
bool TeacherTools::eventFilter(QObject* watched, QEvent* event) {
    if (endsPresentation(watched, event))
        return true;
    if (watched == &window_) {
        if (event->type() == QEvent::LanguageChange) // once the window shows the new language
            QMetaObject::invokeMethod(
                this, [this] { followLanguage(); }, Qt::QueuedConnection);
        if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Resize)
            mainMoves_.settle(); // presentation mode or a zoom moves it too
        if (event->type() == QEvent::WindowStateChange ||
            (event->type() == QEvent::Resize && window_.isPresenting())) {
            if (laidOut(graph_) || laidOut(table_)) {
                layoutSoon_.start();
                // Once more after the window manager has made it full screen, or not.
                QTimer::singleShot(FullScreenSettleMs, this, [this] { layOut(); });
            }
        } else if (event->type() == QEvent::Move && event->spontaneous()) {
            mainMoved(static_cast<QMoveEvent*>(event)->pos());
        }
    }
    return QObject::eventFilter(watched, event);
}

// Esc or F11 in a tool that shares the screen with the main window in presentation mode.
bool TeacherTools::endsPresentation(QObject* watched, QEvent* event) {
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if ((!shortcut && event->type() != QEvent::KeyPress) || !window_.isPresenting())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    if ((key->key() != Qt::Key_Escape && key->key() != Qt::Key_F11) ||
        key->modifiers() != Qt::NoModifier || !widget)
        return false;
    QWidget* top = widget->window();
    if (!top || (top != laidOut(graph_) && top != laidOut(table_)))
        return false;
    if (shortcut) {
        event->accept(); // the key is this filter's, not the tool's shortcut's
        return true;
    }
    window_.setPresenting(false);
    return true;
}

void TeacherTools::mainMoved(QPoint clientCorner) {
    if (!window_.isVisible() || window_.isPresenting() || window_.isFullScreen() ||
        window_.isMaximized())
        return;
    const QMargins margins = frameMarginsOf(window_);
    mainMoves_.moved(clientCorner - QPoint(margins.left(), margins.top()));
}

void TeacherTools::copyPicture() {
    copyToClipboard(pictureOf(window_), window_);
}

void TeacherTools::savePicture() {
    saveWithDialog(&window_,
                   {QCoreApplication::translate("shell::TeacherTools", "Salva immagine"),
                    programTitle(window_) + QStringLiteral(".png"),
                    QCoreApplication::translate("shell::TeacherTools", "Immagine PNG (*.png)"),
                    QStringLiteral("png")},
                   pngBytes(pictureOf(window_)));
}

TeacherTools& installTeacherTools(FormWindow& window) {
    if (auto* tools = window.findChild<TeacherTools*>(QStringLiteral("teacherTools"),
                                                      Qt::FindDirectChildrenOnly))
        return *tools;
    return *new TeacherTools(window);
}

} // namespace shell
