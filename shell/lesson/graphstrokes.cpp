// Markers, labels, the heading and upright texts of the graphs.
#include "graphstrokes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace shell::strokes {

// Shared drawing pieces that work on the caller's painter, in its current coordinates. Markers,
// labels and turned texts save and restore the painter, so the caller's pen, brush and transform
// survive them; the heading does not, and leaves its own font and pen set. Labels and turned texts
// use the font the painter already has, so the caller sets it first.
QPen curvePen(const CurveLook& look, double scale) {
    QPen pen(look.colour, look.width * scale, look.dash, Qt::FlatCap, Qt::RoundJoin);
    return pen;
}

void drawMarker(QPainter& p, QPointF at, MarkerShape shape, double radius, const QColor& fill,
                const QPen& outline) {
    p.save();
    p.setPen(outline);
    p.setBrush(fill);
    const double r = radius;
    switch (shape) {
    case MarkerShape::Circle:
        p.drawEllipse(at, r, r);
        break;
    case MarkerShape::Square:
        // The half side is 0.85 of the radius: at radius 10 the side is 17 and the area 289, close
        // to the circle's 314.
        p.drawRect(QRectF(at.x() - r * 0.85, at.y() - r * 0.85, r * 1.7, r * 1.7));
        break;
    case MarkerShape::Triangle:
        p.drawPolygon(QPolygonF{at + QPointF(0, -r * 1.1), at + QPointF(r, r * 0.75),
                                at + QPointF(-r, r * 0.75)});
        break;
    case MarkerShape::Diamond:
        p.drawPolygon(QPolygonF{at + QPointF(0, -r * 1.2), at + QPointF(r * 1.1, 0),
                                at + QPointF(0, r * 1.2), at + QPointF(-r * 1.1, 0)});
        break;
    }
    p.restore();
}

void drawLabel(QPainter& p, const QRectF& box, const QString& text, double scale) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRoundedRect(box.adjusted(-3 * scale, -1 * scale, 3 * scale, 1 * scale), 3 * scale,
                      3 * scale);
    // The field was filled without a pen; text is drawn with the pen, so it needs one again.
    p.setPen(Ink);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

namespace {

// Draws `text` centred in the width from `left` to `left + width`, its top at `top`, over as
// many lines as the width needs (a narrow window's title wraps rather than loses its ends);
// returns the height it took.
double drawCentredLines(QPainter& p, double left, double top, double width, const QString& text) {
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QFontMetricsF metrics(p.font());
    const QRectF box(left, top, width, metrics.height());
    // The box is one line high, but the measured height grows with wrapping; an empty text still
    // takes one line.
    const double height =
        std::max(metrics.height(), metrics.boundingRect(box, flags, text).height());
    p.drawText(QRectF(left, top, width, height), flags, text);
    return height;
}

} // namespace

double drawHeading(QPainter& p, const Graph& graph, const QRectF& area, const Fonts& fonts,
                   double scale) {
    double y = area.top() + Margin * scale;
    p.setPen(Ink);
    p.setFont(fonts.title);
    y += drawCentredLines(p, area.left(), y, area.width(), graph.title);
    if (!graph.readout.isEmpty()) {
        p.setFont(fonts.ticks);
        p.setPen(Quiet);
        y += Gap * scale * 0.5;
        y += drawCentredLines(p, area.left(), y, area.width(), graph.readout);
    }
    // Counts the top margin too: at scale 1, a 24 pixel title without a readout gives 14 + 24 =
    // 38.
    return y - area.top();
}

void drawRotated(QPainter& p, QPointF centre, const QString& text, double angle) {
    p.save();
    // Moving the origin first makes the text turn about its own centre; rotating first would swing
    // the centre away.
    p.translate(centre);
    p.rotate(angle);
    const QFontMetricsF metrics(p.font());
    const double w = metrics.horizontalAdvance(text) + 2;
    p.drawText(QRectF(-w / 2, -metrics.height() / 2, w, metrics.height()), Qt::AlignCenter, text);
    p.restore();
}

} // namespace shell::strokes
