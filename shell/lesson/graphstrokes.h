// The pieces that every graph is drawn with: the colours beside the curves' own, the lengths and
// text sizes at 100 %, the markers, labels on a white field, the heading and upright texts.
#pragma once

#include "graphpainter.h"

#include "shell/model/controltable.h"
#include "shell/widgets/fonts.h"

#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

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
// A text on a white field, so that it stays readable over a curve or the grid.
void drawLabel(QPainter& p, const QRectF& box, const QString& text, double scale);
// The title and, under it, the live values; gives the height they take.
double drawHeading(QPainter& p, const Graph& graph, const QRectF& area, const Fonts& fonts,
                   double scale);
// `text` centred on `centre`, turned by `angle` degrees (an axis's title).
void drawRotated(QPainter& p, QPointF centre, const QString& text, double angle);

} // namespace shell::strokes

namespace shell {

// The two kinds of graph: curves on axes, and one scale of named values.
void paintCurveGraph(QPainter& p, const Graph& graph, const QRectF& area, double scale);
void paintScaleGraph(QPainter& p, const Graph& graph, const QRectF& area, double scale);

} // namespace shell
