// Drawing a graph with QPainter: the title and the live values, axes with round ticks in the
// model's decimal separator, curves in colours that colour-blind eyes tell apart and that a grey
// print keeps apart by their dashes and widths, the marks, the live point and the legend; or one
// scale of named values with the current one marked.
#pragma once

#include "axisticks.h"
#include "readoutglyphs.h"

#include "shell/model/graph.h"

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QSize>

#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QRegion;

namespace shell {

// The graph's size at 100 %, in pixels; every length and text grows with the scale it is drawn at.
inline constexpr QSize GraphBaseSize{720, 500};

enum class MarkerShape { Circle, Square, Triangle, Diamond };

// How a curve style is drawn: a colour of the Okabe-Ito set, a dash, a width at 100 % and the
// marker of its points.
struct CurveLook {
    QColor colour;
    Qt::PenStyle dash;
    double width; // pixels at 100 %
    MarkerShape marker;
};
CurveLook curveLook(int style);
// How `curve` is drawn: its style's look, faded where it is a run kept to compare.
CurveLook curveLook(const GraphCurve& curve);

// Draws `graph` over `area`, every length and text `scale` times its size at 100 %.
void paintGraph(QPainter& painter, const Graph& graph, const QRectF& area, double scale);

struct CurveFrame;

// A graph laid out over an area at a scale, drawn in two layers: what stays while the model runs
// (title, axes, curves, marks and their labels, legend) and what moves with every tick (the
// readout, the live line and points). A view keeps one while only the moving parts change.
class GraphPicture {
public:
    GraphPicture(const Graph& graph, const QRectF& area, double scale);

    // A readout laid out in this picture's width, shaped once for as many uses as it has; the
    // next one from the last, in its places where only digits changed.
    using Readout = shell::Readout;
    Readout readoutOf(const Graph& graph) const;
    Readout nextReadout(const Readout& before, const Graph& graph) const;

    // Whether `next` differs from the graph laid out in its moving parts only, its readout on as
    // many lines: then this layout draws it too.
    bool holds(const Graph& next, const Readout& readout) const;
    // Whether a readout of a graph with the same still parts fits on as many lines.
    bool holdsReadout(const Readout& readout) const { return readout.lineCount() == readoutLines_; }
    void paintStill(QPainter& p) const;
    // The moving parts of `now`, a graph that this layout holds, over the still layer; with
    // `dirty`, of the readout only the glyphs that reach into it.
    void paintLive(QPainter& p, const Graph& now, const Readout& readout,
                   const QRegion* dirty = nullptr) const;
    // The pixels that change from `before` to `now`, both graphs that this layout holds: around
    // each stretch of the readout's glyphs that differ, and around where the line and points were
    // and are.
    std::vector<QRectF> changedRects(const Graph& before, const Readout& readoutBefore,
                                     const Graph& now, const Readout& readoutNow) const;

    // The geometry, in pixels of the area.
    QRectF plot() const;
    // Where the live line and points are drawn: around the plot; empty for a scale graph.
    QRectF liveArea() const;
    // Each curve's unbroken runs of sampled points, and the width it is drawn at.
    struct Line {
        QPolygonF points;
        double width;
    };
    std::vector<Line> curveLines() const;
    // The white fields of the marks' labels, and the marks' points.
    std::vector<QRectF> labelBoxes() const;
    std::vector<QPointF> markPoints() const;
    QPointF pixelOf(QPointF value, GraphSide side) const;
    // The axes' ticks as laid out, their ends the values at the plot's edges: none for a scale
    // graph, nor for a right axis that the graph lacks.
    std::optional<AxisTicks> xTicks() const;
    std::optional<AxisTicks> yTicks(GraphSide side) const;
    // The radius of a live point's white ring.
    double livePointRadius() const;

private:
    Graph still_;
    QRectF area_;
    double scale_;
    double readoutTop_ = 0;
    int readoutLines_ = 0;
    std::shared_ptr<const ReadoutShaper> readouts_;
    std::shared_ptr<const CurveFrame> frame_; // none for a scale graph
};

} // namespace shell
