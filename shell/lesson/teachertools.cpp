// The main window's context menu and keys, and the graph and table windows in step with it.
#include "teachertools.h"

#include "commandkeys.h"
#include "graphwindow.h"
#include "menus.h"
#include "pictures.h"
#include "savefile.h"
#include "tablewindow.h"
#include "toolwindow.h"

#include "shell/model/application.h"
#include "shell/window/formwindow.h"
#include "shell/window/screenfit.h"
#include "shell/window/windowkey.h"
#include "shell/window/zoom.h"

#include <QApplication>
#include <QMenu>

namespace shell {

TeacherTools::TeacherTools(FormWindow& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("teacherTools"));
    frame_.setSingleShot(true);
    frame_.setInterval(FrameMs); // the open windows follow as often as the main window shows ticks
    connect(&frame_, &QTimer::timeout, this, [this] {
        if (graph_)
            graph_->refresh();
        if (table_)
            table_->refresh();
    });
    window_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { openMenu(window_.mapToGlobal(at)); });
    // The zoom the user chooses, remembered as before, and followed by the open windows.
    auto remember = std::move(window_.onZoomChanged);
    window_.onZoomChanged = [tools = QPointer(this), remember = std::move(remember)](int percent) {
        if (remember)
            remember(percent);
        if (tools)
            tools->followZoom(percent);
    };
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
    bind(keys::contextMenu(), [this] { openKeyboardContextMenu(window_); });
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
    zoomIn_ = addMenuItem(*menu_, QStringLiteral("Ingrandisci"), keys::zoomIn(),
                          [this] { window_.runZoomCommand(ZoomCommand::In); });
    zoomOut_ = addMenuItem(*menu_, QStringLiteral("Riduci"), keys::zoomOut(),
                           [this] { window_.runZoomCommand(ZoomCommand::Out); });
    zoomToNormal_ = addMenuItem(*menu_, QStringLiteral("Dimensione reale"), keys::zoomToNormal(),
                                [this] { window_.runZoomCommand(ZoomCommand::Normal); });
    fullScreen_ = addMenuItem(*menu_, QStringLiteral("Schermo intero"), keys::fullScreen(),
                              [this] { window_.runZoomCommand(ZoomCommand::TogglePresentation); });
    fullScreen_->setCheckable(true);
    menu_->addSeparator();
    graphItem_ =
        addMenuItem(*menu_, QStringLiteral("Grafico"), keys::graph(), [this] { showGraph(); });
    tableItem_ = addMenuItem(*menu_, QStringLiteral("Tabella dei valori"), keys::table(),
                             [this] { showTable(); });
    menu_->addSeparator();
    addMenuItem(*menu_, QStringLiteral("Copia immagine"), keys::copyPicture(),
                [this] { copyPicture(); });
    addMenuItem(*menu_, QStringLiteral("Salva immagine…"), keys::savePicture(),
                [this] { savePicture(); });
    return *menu_;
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
}

// At the zoom of the window, so that it reads as well as the window from the back of a room.
void TeacherTools::openMenu(const QPoint& at) {
    QMenu& m = menu();
    updateMenu();
    QFont font = QApplication::font(&m);
    const double scale = window_.scale(); // the zoom, or the fit of presentation mode
    if (font.pixelSize() > 0)
        font.setPixelSize(int(font.pixelSize() * scale));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    m.setFont(font);
    m.popup(at);
}

void TeacherTools::showGraph() {
    Lesson* l = lesson();
    if (!l)
        return;
    const bool made = !graph_;
    if (made)
        graph_ = new GraphWindow(window_, *l, [this] { showTable(); });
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

// A window just made opens beside the main window; one already open comes forward as it is (full
// screen on a projector, say). While one is open, the main window tells of its changes.
void TeacherTools::present(ToolWindow& tool, bool made) {
    if (made) {
        tool.onClosed = [this, &tool] { toolClosed(&tool); };
        tool.showBeside(openToolFrames());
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

// Once no window beside is open, the main window tells nobody of its changes.
void TeacherTools::toolClosed(const QWidget* closing) {
    const auto open = [closing](const QWidget* w) { return w && w != closing && w->isVisible(); };
    const bool graphOpen = open(graph_);
    const bool tableOpen = open(table_);
    if (!graphOpen && !tableOpen) {
        window_.onFormChanged = nullptr;
        frame_.stop();
    }
}

void TeacherTools::followForm() {
    if (!frame_.isActive())
        frame_.start();
}

// The open windows take the new zoom, and move clear of the main window where it now covers them.
void TeacherTools::followZoom(int percent) {
    const std::vector<ToolWindow*> open{graph_.data(), table_.data()};
    for (ToolWindow* w : open)
        if (w)
            w->setZoom(percent / 100.0);
    for (ToolWindow* w : open) {
        if (!w)
            continue;
        std::vector<QRect> others;
        for (const ToolWindow* other : open)
            if (other && other != w && other->isVisible())
                others.push_back(frameOf(*other));
        w->keepClear(others);
    }
}

void TeacherTools::copyPicture() {
    copyToClipboard(pictureOf(window_));
}

void TeacherTools::savePicture() {
    saveWithDialog(&window_,
                   {QStringLiteral("Salva immagine"),
                    programTitle(window_) + QStringLiteral(".png"),
                    QStringLiteral("Immagine PNG (*.png)"), QStringLiteral("png")},
                   pngBytes(pictureOf(window_)));
}

TeacherTools& installTeacherTools(FormWindow& window) {
    if (auto* tools = window.findChild<TeacherTools*>(QStringLiteral("teacherTools"),
                                                      Qt::FindDirectChildrenOnly))
        return *tools;
    return *new TeacherTools(window);
}

} // namespace shell
