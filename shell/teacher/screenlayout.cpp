// Trying the main window in each corner of the screen at each zoom step, and the tools in the
// parts of the screen beside it, alone or sharing one, the largest zooms first.
#include "screenlayout.h"

#include "shell/window/screenfit.h"
#include "shell/window/zoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace shell {

namespace {

// The graph grows to at most half as large again as the main window, and never past 300 %; the
// table to the main window's zoom, so that it rather shows more rows.
constexpr double MostToolZoom = 3.0;
constexpr double GraphZoomPerMainScale = 1.5;
// Places tried for the line between two tools that share a part of the screen.
constexpr int SplitSteps = 48;
// The main window's share of the screen's width or height in presentation mode, in percent.
constexpr int LeastPresentationShare = 25;
constexpr int MostPresentationShare = 80;
// Zooms nearer than this are equal.
constexpr double SameZoom = 1e-3;

double toolCap(const ToolNeed& need, double mainScale) {
    if (need.leastHeight > 0)
        return std::min(MostToolZoom, std::max(mainScale, LeastToolZoom));
    return std::min(MostToolZoom, GraphZoomPerMainScale * std::max(1.0, mainScale));
}

// The tools open, graph first.
struct Tools {
    std::vector<const ToolNeed*> needs;
    explicit Tools(const LayoutRequest& r) {
        for (const std::optional<ToolNeed>* need : {&r.graph, &r.table})
            if (*need && !(*need)->client.isEmpty())
                needs.push_back(&**need);
    }
};

// The tools' frames and zooms in one arrangement, in the order of Tools; the least zoom and the
// sum of them to choose by.
struct Arrangement {
    std::array<PlacedTool, 2> placed{};
    double least = 0;
    double sum = 0;
    bool valid = false;
    bool tableReads = true; // no table, or one whose text reads from the back of a room
    double readability = 0; // of the tools, the least share of the zoom at which it reads well
};

double readableZoom(const ToolNeed& need) {
    return need.leastHeight > 0 ? ReadableToolZoom : ReadableGraphZoom;
}

// The least zoom, whether the table reads, and how well the tools read, once they are placed.
void assess(Arrangement& a, const Tools& tools) {
    a.least = std::numeric_limits<double>::max();
    a.readability = std::numeric_limits<double>::max();
    a.tableReads = true;
    for (std::size_t i = 0; i < tools.needs.size(); ++i) {
        const ToolNeed& need = *tools.needs[i];
        const double zoom = a.placed[i].zoom;
        a.least = std::min(a.least, zoom);
        a.readability = std::min(a.readability, zoom / readableZoom(need));
        if (need.leastHeight > 0 && zoom < ReadableToolZoom - SameZoom)
            a.tableReads = false;
    }
}

// Whether each tool reads well at the zoom it was given.
bool readable(const Arrangement& a, const Tools& tools) {
    for (std::size_t i = 0; i < tools.needs.size(); ++i) {
        const bool graph = tools.needs[i]->leastHeight <= 0;
        if (a.placed[i].zoom < (graph ? ReadableGraphZoom : ReadableToolZoom) - SameZoom)
            return false;
    }
    return a.valid;
}

// Tools that keep half their size before those that do not; a table that reads before one that
// does not: its figures are what a class reads off it, where the graph's texts keep their size at
// any size of the graph; then the tools that read best.
bool better(const Arrangement& a, const Arrangement& b) {
    if (!b.valid)
        return a.valid;
    if (!a.valid)
        return false;
    const bool aHalf = a.least >= LeastToolZoom - SameZoom;
    const bool bHalf = b.least >= LeastToolZoom - SameZoom;
    if (aHalf != bHalf)
        return aHalf;
    if (a.tableReads != b.tableReads)
        return a.tableReads;
    if (std::abs(a.readability - b.readability) > SameZoom)
        return a.readability > b.readability;
    return a.sum > b.sum + SameZoom;
}

// The share of a table's rows that its frame shows, so that of two arrangements at the same zooms
// the one that shows more rows wins; 0 for a graph.
double shownShare(const PlacedTool& placed, const ToolNeed& need, const QMargins& frame) {
    if (need.leastHeight <= 0 || placed.zoom <= 0)
        return 0;
    const double full = need.client.height() * placed.zoom;
    return std::min(1.0, (placed.frame.height() - frame.top() - frame.bottom()) / full);
}

Arrangement arranged(const Tools& tools, const std::vector<QRect>& rooms, const QMargins& frame,
                     double scale) {
    Arrangement a;
    a.valid = true;
    for (std::size_t i = 0; i < tools.needs.size(); ++i) {
        a.placed[i] = placeIn(rooms[i], *tools.needs[i], frame, toolCap(*tools.needs[i], scale));
        a.sum += a.placed[i].zoom + shownShare(a.placed[i], *tools.needs[i], frame);
    }
    assess(a, tools);
    if (tools.needs.empty())
        a.least = a.readability = MostToolZoom;
    return a;
}

// `room` cut in two across its width (`across`) or its height, the first part `share` of it.
std::array<QRect, 2> split(const QRect& room, bool across, double share) {
    if (across) {
        const int w = int(std::lround(room.width() * share));
        return {QRect(room.topLeft(), QSize(w, room.height())),
                QRect(room.left() + w, room.top(), room.width() - w, room.height())};
    }
    const int h = int(std::lround(room.height() * share));
    return {QRect(room.topLeft(), QSize(room.width(), h)),
            QRect(room.left(), room.top() + h, room.width(), room.height() - h)};
}

// Of two parts of a room, the table's placed first: its frame against the room's far edge where
// its part is the second; the graph's part then reaches up to the table's frame, so that no part
// of the room the table leaves goes unused.
Arrangement sharedRoom(const Tools& tools, const QRect& room, bool across, double share,
                       bool tableFirst, const QMargins& frame, double scale) {
    const std::array<QRect, 2> parts = split(room, across, share);
    const ToolNeed& graph = *tools.needs[0];
    const ToolNeed& table = *tools.needs[1];
    const QRect tablePart = tableFirst ? parts[0] : parts[1];
    PlacedTool placedTable = placeIn(tablePart, table, frame, toolCap(table, scale));
    if (placedTable.zoom <= 0)
        return {};
    QRect t = placedTable.frame;
    if (!tableFirst)
        t.moveBottomRight(
            QPoint(across ? room.right() : t.right(), across ? t.bottom() : room.bottom()));
    placedTable.frame = t;
    QRect graphPart = room;
    if (across)
        (tableFirst ? graphPart.setLeft(t.right() + 1) : graphPart.setRight(t.left() - 1));
    else
        (tableFirst ? graphPart.setTop(t.bottom() + 1) : graphPart.setBottom(t.top() - 1));
    Arrangement a;
    a.placed[0] = placeIn(graphPart, graph, frame, toolCap(graph, scale));
    a.placed[1] = placedTable;
    a.sum = a.placed[0].zoom + a.placed[1].zoom + shownShare(a.placed[1], table, frame);
    a.valid = true;
    assess(a, tools);
    return a;
}

// The best arrangement of the tools in one room, the two sharing it side by side or one above
// the other where both are open.
Arrangement bestInRoom(const Tools& tools, const QRect& room, const QMargins& frame, double scale) {
    if (tools.needs.size() < 2)
        return arranged(tools, {room}, frame, scale);
    Arrangement best;
    for (const bool across : {true, false})
        for (int step = 1; step < SplitSteps; ++step)
            for (const bool tableFirst : {false, true}) {
                const Arrangement a = sharedRoom(tools, room, across, double(step) / SplitSteps,
                                                 tableFirst, frame, scale);
                if (better(a, best))
                    best = a;
            }
    return best;
}

// The parts of `area` right of, below, left of and above `main`, each across the whole area, then
// each only as long as `main`'s side.
std::vector<QRect> roomsBeside(const QRect& main, const QRect& area) {
    const std::array<QRect, 8> rooms = {
        QRect(QPoint(main.right() + 1, area.top()), area.bottomRight()),
        QRect(QPoint(area.left(), main.bottom() + 1), area.bottomRight()),
        QRect(area.topLeft(), QPoint(main.left() - 1, area.bottom())),
        QRect(area.topLeft(), QPoint(area.right(), main.top() - 1)),
        QRect(QPoint(main.right() + 1, main.top()), QPoint(area.right(), main.bottom())),
        QRect(QPoint(main.left(), main.bottom() + 1), QPoint(main.right(), area.bottom())),
        QRect(QPoint(area.left(), main.top()), QPoint(main.left() - 1, main.bottom())),
        QRect(QPoint(main.left(), area.top()), QPoint(main.right(), main.top() - 1)),
    };
    std::vector<QRect> found;
    for (const QRect& room : rooms)
        if (room.isValid() && !room.isEmpty())
            found.push_back(room.intersected(area));
    return found;
}

// The best arrangement of the tools beside `main`: both in one part of the screen, or each in a
// part of its own where two parts do not meet.
Arrangement bestBeside(const Tools& tools, const QRect& main, const QRect& area,
                       const QMargins& frame, double scale) {
    const std::vector<QRect> rooms = roomsBeside(main, area);
    Arrangement best;
    if (tools.needs.empty()) {
        best.valid = true;
        best.least = best.readability = MostToolZoom;
        return best;
    }
    for (const QRect& room : rooms) {
        const Arrangement a = bestInRoom(tools, room, frame, scale);
        if (better(a, best))
            best = a;
    }
    if (tools.needs.size() < 2)
        return best;
    for (const QRect& first : rooms)
        for (const QRect& second : rooms) {
            if (first == second || first.intersects(second))
                continue;
            const Arrangement a = arranged(tools, {first, second}, frame, scale);
            if (better(a, best))
                best = a;
        }
    return best;
}

ScreenLayout layoutOf(const LayoutRequest& request, const Arrangement& a, const QRect& main,
                      int zoom, double scale) {
    ScreenLayout layout{main, zoom, scale, {}, {}};
    std::size_t next = 0;
    if (request.graph && !request.graph->client.isEmpty())
        layout.graph = a.placed[next++];
    if (request.table && !request.table->client.isEmpty())
        layout.table = a.placed[next++];
    return layout;
}

struct Choice {
    ScreenLayout layout;
    Arrangement arrangement;
};

// The main window's best corner at one zoom step: where it stands if the user put it there, else
// the corner of the screen, or the place it has, that leaves the tools most room, the nearest of
// equals.
std::optional<Choice> bestAtZoom(const LayoutRequest& request, const Tools& tools, int zoom) {
    const QSize frameSize = scaledSize(request.main, zoom / 100.0).grownBy(request.frame);
    const QRect& area = request.area;
    if (frameSize.width() > area.width() || frameSize.height() > area.height())
        return std::nullopt;
    std::vector<QPoint> corners{placeOnScreen(request.mainCorner, frameSize, area)};
    if (!request.mainKept)
        for (const QPoint corner :
             {area.topLeft(), QPoint(area.right() + 1 - frameSize.width(), area.top()),
              QPoint(area.left(), area.bottom() + 1 - frameSize.height()),
              QPoint(area.right() + 1 - frameSize.width(), area.bottom() + 1 - frameSize.height())})
            corners.push_back(corner);
    std::optional<Choice> best;
    int bestMove = 0;
    for (const QPoint& corner : corners) {
        const QRect main(corner, frameSize);
        const Arrangement a = bestBeside(tools, main, area, request.frame, zoom / 100.0);
        const int move = (corner - request.mainCorner).manhattanLength();
        const bool tie = best && !better(a, best->arrangement) && !better(best->arrangement, a);
        if (!best || better(a, best->arrangement) || (tie && move < bestMove)) {
            best = Choice{layoutOf(request, a, main, zoom, zoom / 100.0), a};
            bestMove = move;
        }
    }
    return best;
}

// One way of sharing the screen in presentation mode, and how it compares with another: the main
// window no smaller than at 100 % and the tools placed first; then the tools at half their size,
// a table that reads, the smaller of the main window's scale and the tools' zoom, and the sum.
struct Shared {
    ScreenLayout layout;
    Arrangement arrangement;
    double scale = 0;
    bool whole() const { return scale >= 1 - SameZoom && arrangement.valid; }
    bool half() const { return arrangement.least >= LeastToolZoom - SameZoom; }
    double least() const { return std::min(scale, arrangement.least); }
    double sum() const { return scale + arrangement.sum; }
};

bool better(const Shared& a, const Shared& b) {
    if (a.whole() != b.whole())
        return a.whole();
    if (a.half() != b.half())
        return a.half();
    if (a.arrangement.tableReads != b.arrangement.tableReads)
        return a.arrangement.tableReads;
    if (std::abs(a.least() - b.least()) > SameZoom)
        return a.least() > b.least();
    return a.sum() > b.sum() + SameZoom;
}

// The scales tried for the main window in a corner of the screen in presentation mode.
constexpr double CornerScaleStep = 0.05;

// The main window's part of the screen across its width or its height, the tools in the rest;
// or the main window in a corner of the screen, at 100 % or more, the tools in the parts beside
// it. A main window smaller than at 100 % only where no way leaves it that and the tools room.
ScreenLayout presentationLayout(const LayoutRequest& request, const Tools& tools) {
    const QRect& screen = request.area;
    std::optional<Shared> best;
    const auto consider = [&](const QRect& main, double scale, const Arrangement& a) {
        Shared shared{layoutOf(request, a, main, request.zoom, scale), a, scale};
        if (!shared.arrangement.valid || shared.arrangement.least <= 0)
            shared.scale = std::min(shared.scale, 1 - 2 * SameZoom); // not whole
        if (!best || better(shared, *best))
            best = shared;
    };
    for (const bool across : {true, false})
        for (int share = LeastPresentationShare; share <= MostPresentationShare; ++share) {
            const std::array<QRect, 2> parts = split(screen, across, share / 100.0);
            const Presentation fit = presentationFor(request.main, parts[0].size());
            const QRect main(parts[0].topLeft() + fit.offset, scaledSize(request.main, fit.scale));
            consider(main, fit.scale, bestInRoom(tools, parts[1], request.frame, fit.scale));
        }
    const double fullScale = presentationFor(request.main, screen.size()).scale;
    for (double scale = 1; scale <= fullScale; scale += CornerScaleStep) {
        const QSize size = scaledSize(request.main, scale);
        for (const QPoint corner :
             {screen.topLeft(), QPoint(screen.right() + 1 - size.width(), screen.top()),
              QPoint(screen.left(), screen.bottom() + 1 - size.height()),
              QPoint(screen.right() + 1 - size.width(), screen.bottom() + 1 - size.height())}) {
            const QRect main(corner, size);
            consider(main, scale, bestBeside(tools, main, screen, request.frame, scale));
        }
    }
    return best->layout;
}

} // namespace

PlacedTool placeIn(const QRect& room, const ToolNeed& need, const QMargins& frame, double cap) {
    const QSize client = room.size().shrunkBy(frame);
    if (client.width() < std::max(1, need.leastClient.width()) ||
        client.height() < std::max(1, need.leastClient.height()) || need.client.isEmpty())
        return {QRect(room.topLeft(), QSize()), 0};
    const double byWidth = double(client.width()) / need.client.width();
    const bool graph = need.leastHeight <= 0;
    const double byHeight =
        double(client.height()) / (graph ? need.client.height() : need.leastHeight);
    const double zoom = std::min({cap, byWidth, byHeight});
    // The graph takes the whole room; the table its width at the zoom and as many rows as the
    // room holds.
    const QSize size =
        graph ? client
              : QSize(std::min(client.width(), int(std::ceil(need.client.width() * zoom))),
                      std::min(client.height(), int(std::ceil(need.client.height() * zoom))));
    // The graph's bar grows with its zoom: no wider than the room.
    const double byBar = graph && need.leastClient.width() > 0
                             ? double(client.width()) / need.leastClient.width()
                             : zoom;
    return {QRect(room.topLeft(), size.grownBy(frame)), std::min(zoom, std::max(1.0, byBar))};
}

ScreenLayout screenLayout(const LayoutRequest& request) {
    const Tools tools(request);
    if (request.presenting)
        return presentationLayout(request, tools);
    if (request.zoomFixed)
        if (const std::optional<Choice> fixed = bestAtZoom(request, tools, request.zoom);
            fixed && fixed->arrangement.least > 0)
            return fixed->layout;
    std::optional<Choice> fallback;
    std::optional<Choice> last;
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step) {
        if (*step > request.zoom)
            continue;
        const std::optional<Choice> choice = bestAtZoom(request, tools, *step);
        if (!choice)
            continue;
        last = choice;
        const double least = choice->arrangement.least;
        if (*step >= request.lowestZoom) {
            if (readable(choice->arrangement, tools))
                return choice->layout;
            fallback = choice; // the lowest step allowed so far
            continue;
        }
        if (fallback && fallback->arrangement.least >= LeastToolZoom - SameZoom)
            return fallback->layout;
        fallback.reset();
        if (least >= LeastToolZoom - SameZoom)
            return choice->layout;
    }
    if (fallback && fallback->arrangement.least >= LeastToolZoom - SameZoom)
        return fallback->layout;
    if (last)
        return last->layout;
    // Not even the smallest step fits: the main window at it, in the area's corner.
    const QSize frameSize =
        scaledSize(request.main, ZoomSteps.front() / 100.0).grownBy(request.frame);
    return ScreenLayout{QRect(request.area.topLeft(), frameSize),
                        ZoomSteps.front(),
                        ZoomSteps.front() / 100.0,
                        {},
                        {}};
}

} // namespace shell
