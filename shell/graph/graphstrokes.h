// The pieces that every graph is drawn with: the colours beside the curves' own, the lengths and
// text sizes at 100 %, the markers, labels on a white field, the heading and upright texts.
#pragma once

#include "axisticks.h"
#include "graphpainter.h"

#include "shell/model/controltable.h"
#include "shell/widgets/fonts.h"

#include <QFont>
#include <QLineF>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QTextLayout;

namespace shell::strokes {

// Beside the curves' colours: text, grid, quiet lines, and the band of a current value.
inline const QColor Ink(0x20, 0x20, 0x20);
inline const QColor Grid(0xD8, 0xD8, 0xD8);
inline const QColor Quiet(0x60, 0x60, 0x60);
inline const QColor Highlight(0xE6, 0x9F, 0x00);   // orange, as the fourth curve
inline const QColor CurrentBand(0xFB, 0xE3, 0xB3); // pale orange, a light grey in print

// Lengths at 100 %, in pixels.
inline constexpr double Margin = 14;
inline constexpr double Gap = 6;
inline constexpr double TickLength = 7;
inline constexpr double MarkerRadius = 7;
inline constexpr double AxisWidth = 1.5;

// Text sizes in points at 100 %: 15 points are 20 pixels, 12 points 16.
struct Fonts {
    QFont title, axis, ticks, label;
    explicit Fonts(double scale)
        : title(widgetFont(fonts::arial(15, true), scale)),
          axis(widgetFont(fonts::arial(13), scale)), ticks(widgetFont(fonts::arial(12), scale)),
          label(widgetFont(fonts::arial(12, true), scale)) {}
};

QPen curvePen(const CurveLook& look, double scale);
void drawMarker(QPainter& p, QPointF at, MarkerShape shape, double radius, const QColor& fill,
                const QPen& outline);
// The lines of a heading's `text` within `width`: broken at spaces, never between a number and
// its unit, and with `wholeItems` only between the items of a readout.
QStringList headingLines(const QString& text, const QFont& font, double width, bool wholeItems);
// The same text laid out in lines, shaped once, to be drawn as often as needed.
std::shared_ptr<QTextLayout> wrappedLayout(const QString& text, const QFont& font, double width,
                                           bool wholeItems);
// Places a laid-out text's lines each centred in the width, the first one's top at `top`.
void centreLines(QTextLayout& layout, double left, double top, double width);
// A text on a white field, so that it stays readable over a curve or the grid.
void drawLabel(QPainter& p, const QRectF& box, const QString& text, double scale);
// The title and, under it, the live values: their lines and where they stand.
struct Heading {
    QStringList title, readout;
    double titleTop = 0, readoutTop = 0, bottom = 0;
};
Heading headingOf(const Graph& graph, const QRectF& area, const Fonts& fonts, double scale);
void drawTitle(QPainter& p, const Heading& heading, const QRectF& area, const Fonts& fonts);
void drawReadout(QPainter& p, const Heading& heading, const QRectF& area, const Fonts& fonts);
// The title and, under it, the live values; gives the height they take.
double drawHeading(QPainter& p, const Graph& graph, const QRectF& area, const Fonts& fonts,
                   double scale);
// `text` centred on `centre`, turned by `angle` degrees (an axis's title).
void drawRotated(QPainter& p, QPointF centre, const QString& text, double angle);

} // namespace shell::strokes

namespace shell {

// Maps the axes' values onto the plot's pixels.
struct Axes {
    QRectF plot;
    double xFrom = 0, xTo = 1, leftFrom = 0, leftTo = 1, rightFrom = 0, rightTo = 1;
    double x(double v) const { return plot.left() + (v - xFrom) / (xTo - xFrom) * plot.width(); }
    double yLeft(double v) const {
        return plot.bottom() - (v - leftFrom) / (leftTo - leftFrom) * plot.height();
    }
    double yRight(double v) const {
        return plot.bottom() - (v - rightFrom) / (rightTo - rightFrom) * plot.height();
    }
    QPointF at(const QPointF& p, GraphSide side) const {
        return {x(p.x()), side == GraphSide::Left ? yLeft(p.y()) : yRight(p.y())};
    }
};

// A legend's entry: its text, its curve's look, and its place from the legend's top-left corner.
struct LegendEntry {
    QString text;
    CurveLook look;
    QRectF box;
};

// A mark's label where it was placed: its white field, and the leader from the mark's point to
// it when it stands off.
struct PlacedLabel {
    std::size_t mark;
    QRectF text;
    QRectF field;
    std::optional<QLineF> leader;
};

// Everything of a curve graph that stays while the model runs, in pixels.
struct CurveFrame {
    explicit CurveFrame(double scale) : scale(scale), fonts(scale) {}
    double scale;
    strokes::Fonts fonts;
    strokes::Heading heading;
    Axes axes;
    AxisTicks x, left, right;
    std::vector<LegendEntry> legend;
    QPointF legendOrigin;
    double legendWidth = 0;
    std::vector<GraphPicture::Line> lines; // in the order they are drawn, broad ones first
    std::vector<std::size_t> lineCurve;    // the curve each line is of
    std::vector<PlacedLabel> labels;
    // The live line and each style's live point drawn once at a pixel ratio, then only moved.
    struct Sprites {
        qreal ratio = 0;
        QPixmap line;
        std::map<int, QPixmap> points;
    };
    mutable Sprites sprites;
};

std::shared_ptr<const CurveFrame> layOutCurveGraph(const Graph& graph, const QRectF& area,
                                                   double scale);
void paintCurveStill(QPainter& p, const CurveFrame& frame, const Graph& graph, const QRectF& area);
void paintCurveLive(QPainter& p, const CurveFrame& frame, const Graph& still, const Graph& now);
std::vector<QRectF> curveLiveRects(const CurveFrame& frame, const Graph& now);
// Where the live line and points are drawn, and what they pass under: the plot and a point's reach.
QRectF curveLiveArea(const CurveFrame& frame);
// Places each mark's label near its point where it covers no curve, no point and no other label:
// clear of each line by `liveReach`, as far as a live point that runs along it reaches.
std::vector<PlacedLabel> placeLabels(const CurveFrame& frame, const Graph& graph, double liveReach);
// The radius of a live point's white ring at `scale`.
double liveRingRadius(double scale);

// A scale graph but for its readout, under a heading of `headingHeight`.
void paintScaleGraph(QPainter& p, const Graph& graph, const QRectF& area, double headingHeight,
                     double scale);

} // namespace shell
