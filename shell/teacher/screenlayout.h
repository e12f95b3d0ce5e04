// The screen layout, a lesson's layout of windows: where the main window and its open graph and
// table go on one screen, and at which zoom, so that all of them show whole and none covers
// another, each as large as the screen allows. A pure function of the screen's area and of the
// windows' sizes at 100 %.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace shell {

// A window beside the main window as the layout sees it, at 100 %.
struct ToolNeed {
    QSize client;        // all of it: the graph at its size, the table with every row
    int leastHeight = 0; // a table: its height with its header and first rows; 0: a graph, which
                         // takes any shape and draws at the zoom its width and height both give
    QSize leastClient;   // pixels, at any zoom: below it the window's contents do not go
};

// The zoom at which a tool stops reading well from the back of a room: the table's text, and the
// graph's digits at any size of the graph, are 14 pixels tall from 87.5 % up.
inline constexpr double ReadableToolZoom = 0.875;
// The size, against its size at 100 %, below which a graph's plot grows cramped under its texts.
inline constexpr double ReadableGraphZoom = 0.75;
// The least zoom a tool is shown at beside the main window: a zoom step in that would leave less
// is refused.
inline constexpr double LeastToolZoom = 0.5;

struct LayoutRequest {
    QRect area;              // the screen's available area; its whole area in presentation mode
    QMargins frame;          // a window's title bar and borders
    QSize main;              // the main window's client area at 100 %
    int zoom = 100;          // the main window's zoom, percent: the largest it is shown at
    int lowestZoom = 100;    // the least zoom step the main window may take to give the tools room
    bool zoomFixed = false;  // the main window at `zoom` where the tools fit at all (Ctrl+0)
    QPoint mainCorner;       // the main window's frame corner now
    bool mainKept = false;   // the user put it there by hand: it stays
    bool presenting = false; // the main window fills the screen, no frame
    std::optional<ToolNeed> graph, table;
};

struct PlacedTool {
    QRect frame;
    double zoom = 1;
};

struct ScreenLayout {
    QRect main;           // its frame; in presentation mode the part of the screen it draws in
    int zoom = 100;       // the main window's zoom step (outside presentation mode)
    double mainScale = 1; // the scale it draws at: its zoom, or its fit in presentation mode
    std::optional<PlacedTool> graph, table;
};

// The layout that gives the open tools the largest zoom at the main window's largest zoom step
// from `zoom` down to `lowestZoom` at which they read well (a table at ReadableToolZoom, a graph
// at ReadableGraphZoom), or at `lowestZoom`
// when none does; of equals, the one that moves the main window least. Below `lowestZoom` only
// where the tools would otherwise be under LeastToolZoom, and at the smallest step when every
// step leaves them that. In presentation mode the main window's part of the screen and the tools'
// share it, the split that gives the smaller of the main window's scale and the tools' zoom the
// largest value, the main window never smaller than at 100 % where the screen holds it so.
ScreenLayout screenLayout(const LayoutRequest& request);

// The largest zoom up to `cap` a tool reaches in a frame of `room`, and the frame it then takes
// there, at the room's top-left corner; a zoom of 0 where it does not fit at all.
PlacedTool placeIn(const QRect& room, const ToolNeed& need, const QMargins& frame, double cap);

} // namespace shell
