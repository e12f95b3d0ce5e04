// Drawing a graph with QPainter: the title and the live values, axes with round ticks in the
// model's decimal separator, curves in colours that colour-blind eyes tell apart and that a grey
// print keeps apart by their dashes and widths, the marks, the live point and the legend; or one
// scale of named values with the current one marked.
#pragma once

#include "shell/model/graph.h"

#include <QColor>
#include <QRectF>
#include <QSize>

class QPainter;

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

// Draws `graph` over `area`, every length and text `scale` times its size at 100 %.
void paintGraph(QPainter& painter, const Graph& graph, const QRectF& area, double scale);

} // namespace shell
