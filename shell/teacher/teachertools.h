// What a teacher adds to a program's main window: the context menu (right click, the Menu key or
// Shift+F10) with the zoom, presentation mode, the graph, the table of values and the window's
// picture, each with its key; and the graph and table windows it opens beside the main window,
// made when first asked for, kept in step with the model only while they are open, and laid out
// with the main window on its screen whenever one opens or closes, the zoom changes or
// presentation mode begins or ends.
#pragma once

#include "handmoves.h"
#include "runcommands.h"
#include "screenlayout.h"

#include "shell/model/form.h"
#include "shell/model/lesson.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QWidget;
class QMenu;

namespace shell {

// A frame of the windows beside, in ms: they follow the model 25 times a second, which a class
// still sees as smooth movement on a projector, where the main window shows its ticks up to 50
// times.
inline constexpr int ToolFrameMs = 40;

class FormWindow;
class GraphWindow;
class TableWindow;
class ToolWindow;

// A language the teacher's menu offers: its code ("de") and its name in its own words
// ("Deutsch").
struct OfferedLanguage {
    QString code;
    QString ownName;
};

class TeacherTools : public QObject {
    Q_OBJECT
public:
    explicit TeacherTools(FormWindow& window);
    ~TeacherTools() override;

    // The commands of the menu and of their keys.
    void showGraph();
    void showTable();
    void copyPicture();
    void savePicture();
    // A command of the form's run (the ascent, a step, forgetting the run kept to compare), and
    // the open windows beside following what it changed.
    void runCommand(TeacherCommand command);

    // The context menu, made when first opened.
    QMenu& menu();

    // The languages the menu offers under "Lingua" (each "de", "en", "it", ... with its name in
    // its own words), the one in use and
    // how to change to another; none is offered until this is called. A change shows the main
    // window, the menu and the open graph and table in the new language, the run and its values
    // as they are.
    void offerLanguages(QList<OfferedLanguage> languages, std::function<QString()> current,
                        std::function<void(const QString&)> choose);
    GraphWindow* graphWindow() const;
    TableWindow* tableWindow() const;
    // The form's graph and table, made when first asked for; nullptr for a form without.
    Lesson* lesson();

private:
    void bindKeys();
    void openMenu(const QPoint& at);
    void updateMenu();
    void followForm();
    int followZoom(int percent);
    void present(ToolWindow& tool, bool made);
    void toolClosed(const QWidget* closing);
    std::vector<QRect> openToolFrames() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The open tools that the layout places: shown, neither full screen nor taken away by hand.
    ToolWindow* laidOut(ToolWindow* tool, const QWidget* closing = nullptr) const;
    bool onOtherScreen() const;
    std::optional<ScreenLayout> layoutFor(int zoom, int lowestZoom,
                                          const QWidget* closing = nullptr,
                                          bool zoomFixed = false) const;
    void applyLayout(const ScreenLayout& layout, const QWidget* closing = nullptr);
    void layOut(const QWidget* closing = nullptr);
    void mainMoved(QPoint clientCorner);
    bool endsPresentation(QObject* watched, QEvent* event);
    void keepToolsOverTheScreen(const QWidget* closing);
    void addLanguageMenu(QMenu& menu);
    void followLanguage();

    FormWindow& window_;
    std::unique_ptr<Lesson> lesson_;
    bool lessonMade_ = false;
    QPointer<GraphWindow> graph_;
    QPointer<TableWindow> table_;
    QMenu* menu_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* zoomToNormal_ = nullptr;
    QAction* fullScreen_ = nullptr;
    QAction* graphItem_ = nullptr;
    QAction* tableItem_ = nullptr;
    RunCommandItems commandItems_;
    QTimer frame_;             // what the model changed, shown in the open windows once a frame
    QElapsedTimer sinceFrame_; // since the open windows last followed the model
    QTimer layoutSoon_;        // a new layout once the window manager has made the main window full
                               // screen, or given it back its frame
    int userZoom_ = 0;    // the main window's zoom that the user chose, which the layout may lower
    HandMoves mainMoves_; // the user's moves of the main window, after which it stays put
    QList<OfferedLanguage> languages_;
    std::function<QString()> currentLanguage_;
    std::function<void(const QString&)> chooseLanguage_;
};

// Gives `window`, a program's main window, the teacher's menu and keys. Nothing else is built
// until they are used.
TeacherTools& installTeacherTools(FormWindow& window);

} // namespace shell
