// A graph as a program's model describes it: the horizontal axis, one or two vertical axes, the
// curves sampled from the model's own laws, the marks and the live point; or one scale of named
// values. Plain data in the model's own units; the lesson layer draws it.
#pragma once

#include <QChar>
#include <QPointF>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace shell {

struct GraphAxis {
    QString title; // the quantity and its unit: "Profondità [m]"
    double from = 0;
    double to = 1;
    // The axis ends exactly at `from` and `to`; otherwise it reaches out to the round ticks
    // around them.
    bool exact = false;
    // A right axis that reads the left one in another unit: its value is the left one's times
    // this (9.81 N a kg); 0 for an axis of its own.
    double perLeftUnit = 0;
};

enum class GraphSide { Left, Right };

// One curve; its style picks its colour, dash and marker, the same in every graph.
struct GraphCurve {
    QString name; // as the legend says it
    int style = 0;
    GraphSide side = GraphSide::Left;
    std::vector<QPointF> points; // in the axes' units; a NaN y breaks the curve there
    // Of a run kept to compare: drawn faded, under the others, its name saying which run it was.
    bool kept = false;
};

// A marked point: the "V/2" of a dive, the depth at which a body floats, the live point.
struct GraphMark {
    QPointF at;
    GraphSide side = GraphSide::Left;
    QString label; // beside the point; may be empty
    int style = 0;
};

// A named value on a scale: a weather at its pressure.
struct ScaleEntry {
    double value = 0;
    QString valueText; // the value as written beside the scale
    QString name;
    bool current = false;
    bool kept = false; // the one shown before, kept to compare
};

struct Graph {
    QString title;
    GraphAxis x;
    GraphAxis left;
    std::optional<GraphAxis> right;
    std::vector<GraphCurve> curves;
    std::vector<GraphMark> marks;
    // Where the model stands now: a line across the graph at x, and a point on each curve.
    std::optional<double> liveX;
    std::vector<GraphMark> live;
    QString readout; // the values at the live point, in words, as the boxes show them
    // A scale graph: these entries on the left axis, and no curves.
    std::vector<ScaleEntry> scale;
    // The separator of the axes' numbers, as the model writes its own.
    QChar decimalSeparator = u'.';
};

// The range of the values of `curves` on `side`, with 0 in it; {0, 1} when there are none.
std::pair<double, double> valueRange(const std::vector<GraphCurve>& curves, GraphSide side);

} // namespace shell
