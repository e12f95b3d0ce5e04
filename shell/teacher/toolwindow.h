// A window that a teacher opens beside a program's main window (the graph, the table of values):
// an ordinary window of the program that takes a zoom of its own, closes with Esc or its close
// box, hands Ctrl+plus, Ctrl+minus, Ctrl+0 and F11 on to the main window, opens without taking the
// keyboard from it, and goes where the lesson layout puts it, or stays where the user took it.
#pragma once

#include "handmoves.h"
#include "screenlayout.h"

#include "shell/files/programtitle.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QKeySequence;

namespace shell {

class FormWindow;
class ZoomStyle;

class ToolWindow : public QWidget {
public:
    // A window of its own, which the main window keeps above itself and closes with itself.
    explicit ToolWindow(FormWindow& main);
    ~ToolWindow() override;

    FormWindow& mainWindow() const { return *main_; }
    // The window's zoom, 1 at 100 %: every text and size of this window grows with it. The
    // window keeps its size; the layout or `followZoomInPlace` gives it one.
    void setZoom(double scale);
    double zoom() const { return zoom_; }
    // Shows the window beside the main window, clear of `others`, at the main window's zoom.
    void showBeside(const std::vector<QRect>& others);

    // What the lesson layout needs to know of it, at 100 %.
    ToolNeed need();
    // Takes the zoom and the frame the lesson layout gives it, `frame` being the window manager's
    // frame around a window: a little less zoom where its contents at that zoom are wider than
    // the frame, so that nothing is cut.
    void place(const PlacedTool& placed, const QMargins& frame);
    // Shows it, forward, the keyboard left where it was.
    void open();
    // A window that the user took elsewhere by hand: it takes the main window's zoom where it
    // stands, at its whole size, no larger than its screen.
    void followZoomInPlace(double scale);
    bool movedByHand() const { return moves_.byHand(); }

    // Called once the window has closed (and is about to be deleted).
    std::function<void()> onClosed;

protected:
    // Lays out and resizes the contents for `scale`; the window's size at that zoom. Called
    // each time the window takes a zoom, and kept till the next.
    virtual QSize sizeAt(double scale) = 0;
    // The least height of the contents at the zoom of the last sizeAt, in pixels; 0 for contents
    // that draw at any size.
    virtual int leastHeight() const { return 0; }
    // Binds `key` to `action` for as long as the window lives.
    void bindKey(const QKeySequence& key, std::function<void()> action);
    // A button at the end of `row` that runs `command`, as `key` does anywhere in the window.
    void addCommand(QBoxLayout& row, const char* name, const QString& text, const QKeySequence& key,
                    const std::function<void()>& command);
    // The command button `name` with `text`, and its key named, in the programs' language of now.
    void renameCommand(const char* name, const QString& text, const QKeySequence& key);
    // The window's title, `what` after the program's name, and the same in words for a screen
    // reader.
    void setTitle(const QString& what);
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void styleChildren();
    void activateLayout();
    void showHere();
    void keepAboveMain();
    void makeRoomBesideMain();
    void placeBesideMain(const std::vector<QRect>& others);

    QPointer<FormWindow> main_;
    double zoom_ = 1.0;
    QSize client_; // the size the contents asked for at this zoom
    ZoomStyle* style_ = nullptr;
    HandMoves moves_; // the user's moves, after which it stays where it is
};

} // namespace shell
