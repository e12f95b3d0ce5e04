// The look of each curve style, and drawing either kind of graph.
#include "graphpainter.h"

#include "graphstrokes.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace shell {

namespace {

// The Okabe-Ito colours that stay apart for every kind of colour vision.
const QColor Blue(0x00, 0x72, 0xB2);
const QColor Vermillion(0xD5, 0x5E, 0x00);
const QColor BluishGreen(0x00, 0x9E, 0x73);
const QColor Orange(0xE6, 0x9F, 0x00);

} // namespace

CurveLook curveLook(int style) {
    static const std::array<CurveLook, 4> looks{{
        {Blue, Qt::SolidLine, 3, MarkerShape::Circle},
        {Vermillion, Qt::DashLine, 3, MarkerShape::Square},
        {BluishGreen, Qt::SolidLine, 7, MarkerShape::Triangle},
        {Orange, Qt::DashDotLine, 3.5, MarkerShape::Diamond},
    }};
    return looks[std::size_t(std::abs(style)) % looks.size()];
}

void paintGraph(QPainter& painter, const Graph& graph, const QRectF& area, double scale) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, Qt::white);
    if (graph.scale.empty())
        paintCurveGraph(painter, graph, area, scale);
    else
        paintScaleGraph(painter, graph, area, scale);
    painter.restore();
}

} // namespace shell
