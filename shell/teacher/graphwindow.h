// The graph window beside a main window: the lesson's choices (a switch, a unit) over the graph,
// the commands to copy and save its picture, and a context menu with them and the run's own
// commands.
#pragma once

#include "runcommands.h"
#include "toolwindow.h"

#include "shell/model/lesson.h"

#include <QImage>

#include <functional>

class QMenu;

namespace shell {

class GraphView;

class GraphWindow : public ToolWindow {
public:
    // `showTable` opens the table of values, the text alternative of the graph (Ctrl+T);
    // `runCommand` runs a command of the main window's run, as its menu and keys do.
    GraphWindow(FormWindow& main, Lesson& lesson, std::function<void()> showTable,
                std::function<void(TeacherCommand)> runCommand);

    // Takes the graph from the lesson again; shown at the next frame.
    void refresh();
    // Its texts in the programs' language of now, after the language changed.
    void followLanguage();
    GraphView& view() const { return *view_; }
    // The graph alone, at no less than twice its size at 100 %.
    QImage picture() const;
    void copyPicture();
    void savePicture();
    QMenu& menu();

protected:
    QSize sizeAt(double scale) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QWidget* buildBar();
    void addOption(QWidget& bar, std::size_t index, const GraphOption& option);

    Lesson& lesson_;
    std::function<void()> showTable_;
    std::function<void(TeacherCommand)> runCommand_;
    RunCommandItems commandItems_;
    GraphView* view_ = nullptr;
    QWidget* bar_ = nullptr;
    QMenu* menu_ = nullptr;
};

} // namespace shell
