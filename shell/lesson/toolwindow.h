// A window that a teacher opens beside a program's main window (the graph, the table of values):
// an ordinary window of the program that takes the main window's zoom, closes with Esc or its
// close box, hands Ctrl+plus, Ctrl+minus and Ctrl+0 on to the main window, and goes beside it.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QKeySequence;

namespace shell {

class FormWindow;
class ZoomStyle;

// The program's name, for the titles of its windows and the names of the files it saves.
QString programTitle(const QWidget& mainWindow);

class ToolWindow : public QWidget {
public:
    // A window of its own, which the main window keeps above itself and closes with itself.
    explicit ToolWindow(FormWindow& main);
    ~ToolWindow() override;

    FormWindow& mainWindow() const { return *main_; }
    // The main window's zoom, 1 at 100 %: every text and size of this window grows with it.
    void setZoom(double scale);
    double zoom() const { return zoom_; }
    // Shows the window beside the main window, clear of `others`, at the main window's zoom.
    void showBeside(const std::vector<QRect>& others);
    // Moves the window clear of the main window again where a zoom has made that cover it.
    void keepClear(const std::vector<QRect>& others);

    // Called once the window has closed (and is about to be deleted).
    std::function<void()> onClosed;

protected:
    // Lays out and resizes the contents for `scale`; the window's size at that zoom. Called
    // each time the window takes a zoom, and kept till the next.
    virtual QSize sizeAt(double scale) = 0;
    // Binds `key` to `action` for as long as the window lives.
    void bindKey(const QKeySequence& key, std::function<void()> action);
    // A button at the end of `row` that runs `command`, as `key` does anywhere in the window.
    void addCommand(QBoxLayout& row, const char* name, const QString& text, const QKeySequence& key,
                    const std::function<void()>& command);
    // F11: full screen on whatever screen the window is on (a projector), and back.
    void toggleFullScreen();
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void styleChildren();
    void makeRoomBesideMain();
    void placeBesideMain(const std::vector<QRect>& others);

    QPointer<FormWindow> main_;
    double zoom_ = 1.0;
    QSize client_; // the size the contents asked for at this zoom
    ZoomStyle* style_ = nullptr;
};

} // namespace shell
