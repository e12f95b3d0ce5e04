// The layout and the strokes of a graph: margins, axes, grid, curves, marks, legend; a scale.
#include "graphpainter.h"

#include "ticks.h"

#include "shell/model/controltable.h"
#include "shell/widgets/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace shell {

namespace {

// The Okabe-Ito colours that stay apart for every kind of colour vision.
const QColor Blue(0x00, 0x72, 0xB2);
const QColor Vermillion(0xD5, 0x5E, 0x00);
const QColor BluishGreen(0x00, 0x9E, 0x73);
const QColor Orange(0xE6, 0x9F, 0x00);
const QColor Ink(0x20, 0x20, 0x20);
const QColor Grid(0xD8, 0xD8, 0xD8);
const QColor Quiet(0x60, 0x60, 0x60);
const QColor CurrentBand(0xFB, 0xE3, 0xB3); // pale orange, a light grey in print

// Lengths at 100 %, in pixels.
constexpr double Margin = 14;
constexpr double Gap = 6;
constexpr double TickLength = 7;
constexpr double MarkerRadius = 7;
constexpr double LiveRadius = 9;
constexpr double LegendSample = 40;
constexpr double AxisWidth = 1.5;
constexpr double PixelsPerXTick = 100;
constexpr double PixelsPerYTick = 60;

// Text sizes in points at 100 %: 15 points are 20 pixels, 12 points 16.
struct Fonts {
    QFont title, axis, ticks, label;
    explicit Fonts(double scale)
        : title(widgetFont(fonts::arial(15, true), scale)),
          axis(widgetFont(fonts::arial(13), scale)), ticks(widgetFont(fonts::arial(12), scale)),
          label(widgetFont(fonts::arial(12, true), scale)) {}
};

// Maps the axes' values onto the plot's pixels.
struct Frame {
    QRectF plot;
    double xFrom, xTo, leftFrom, leftTo, rightFrom, rightTo;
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

// A text on a white field, so that it stays readable over a curve or the grid.
void drawLabel(QPainter& p, const QRectF& box, const QString& text, double scale) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRoundedRect(box.adjusted(-3 * scale, -1 * scale, 3 * scale, 1 * scale), 3 * scale,
                      3 * scale);
    p.setPen(Ink);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

double widestTick(const QFontMetricsF& metrics, const AxisTicks& ticks, QChar separator) {
    double widest = 0;
    for (double v : ticks.values)
        widest =
            std::max(widest, metrics.horizontalAdvance(tickText(v, ticks.decimals, separator)));
    return widest;
}

QString legendName(const GraphCurve& curve, bool twoAxes) {
    if (!twoAxes)
        return curve.name;
    return curve.name + (curve.side == GraphSide::Right ? QStringLiteral(" (scala a destra)")
                                                        : QStringLiteral(" (scala a sinistra)"));
}

// The legend's entries, laid out left to right in rows within `width`.
struct LegendEntry {
    QString text;
    CurveLook look;
    QRectF box; // sample and text, from the legend's top-left corner
};

std::vector<LegendEntry> legendEntries(const Graph& graph, const QFontMetricsF& metrics,
                                       double width, double scale) {
    std::vector<LegendEntry> entries;
    const bool twoAxes = graph.right.has_value();
    const double rowHeight = metrics.height() + Gap * scale;
    double x = 0, y = 0;
    for (const GraphCurve& curve : graph.curves) {
        const QString text = legendName(curve, twoAxes);
        const double entryWidth =
            (LegendSample + Gap) * scale + metrics.horizontalAdvance(text) + 3 * Gap * scale;
        if (x > 0 && x + entryWidth > width) {
            x = 0;
            y += rowHeight;
        }
        entries.push_back({text, curveLook(curve.style), QRectF(x, y, entryWidth, rowHeight)});
        x += entryWidth;
    }
    return entries;
}

double legendHeight(const std::vector<LegendEntry>& entries) {
    return entries.empty() ? 0 : entries.back().box.bottom();
}

void drawLegend(QPainter& p, const std::vector<LegendEntry>& entries, QPointF origin,
                double rowsWidth, double scale) {
    // Each row centred under the plot.
    std::vector<double> rowWidths;
    for (const LegendEntry& e : entries) {
        const std::size_t row = std::size_t(std::lround(e.box.top() / e.box.height()));
        if (rowWidths.size() <= row)
            rowWidths.resize(row + 1, 0);
        rowWidths[row] = std::max(rowWidths[row], e.box.right());
    }
    for (const LegendEntry& e : entries) {
        const std::size_t row = std::size_t(std::lround(e.box.top() / e.box.height()));
        const QPointF at = origin + e.box.topLeft() + QPointF((rowsWidth - rowWidths[row]) / 2, 0);
        const double midY = at.y() + e.box.height() / 2;
        p.setPen(curvePen(e.look, scale));
        p.drawLine(QPointF(at.x(), midY), QPointF(at.x() + LegendSample * scale, midY));
        drawMarker(p, QPointF(at.x() + LegendSample * scale / 2, midY), e.look.marker,
                   MarkerRadius * scale * 0.8, e.look.colour, QPen(Ink, scale));
        p.setPen(Ink);
        p.drawText(QRectF(at.x() + (LegendSample + Gap) * scale, at.y(),
                          e.box.width() - (LegendSample + Gap) * scale, e.box.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, e.text);
    }
}

// The title and, under it, the live values; gives the height they take.
double drawHeading(QPainter& p, const Graph& graph, const QRectF& area, const Fonts& fonts,
                   double scale) {
    double y = area.top() + Margin * scale;
    p.setPen(Ink);
    p.setFont(fonts.title);
    const double titleHeight = QFontMetricsF(fonts.title).height();
    p.drawText(QRectF(area.left(), y, area.width(), titleHeight), Qt::AlignCenter, graph.title);
    y += titleHeight;
    if (!graph.readout.isEmpty()) {
        p.setFont(fonts.ticks);
        const double readoutHeight = QFontMetricsF(fonts.ticks).height();
        p.setPen(Quiet);
        p.drawText(QRectF(area.left(), y + Gap * scale * 0.5, area.width(), readoutHeight),
                   Qt::AlignCenter, graph.readout);
        y += readoutHeight + Gap * scale * 0.5;
    }
    return y - area.top();
}

void drawRotated(QPainter& p, QPointF centre, const QString& text, double angle) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QFontMetricsF metrics(p.font());
    const double w = metrics.horizontalAdvance(text) + 2;
    p.drawText(QRectF(-w / 2, -metrics.height() / 2, w, metrics.height()), Qt::AlignCenter, text);
    p.restore();
}

void drawCurve(QPainter& p, const Frame& frame, const GraphCurve& curve, double scale) {
    p.setPen(curvePen(curveLook(curve.style), scale));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    bool open = false;
    for (const QPointF& point : curve.points) {
        if (!std::isfinite(point.y()) || !std::isfinite(point.x())) {
            open = false;
            continue;
        }
        const QPointF at = frame.at(point, curve.side);
        if (open)
            path.lineTo(at);
        else
            path.moveTo(at);
        open = true;
    }
    p.drawPath(path);
}

// The place of a mark's label: beside the point, clear of the labels already placed, within the
// plot where it can be; right above first, then below, then on the left, then further out.
QRectF labelPlace(QPointF at, QSizeF size, const QRectF& plot, const std::vector<QRectF>& placed,
                  double scale) {
    const double beside = (MarkerRadius + Gap) * scale;
    std::vector<QRectF> tries;
    for (int row = 0; row < 4; ++row) {
        const double up = -size.height() - Gap * scale - row * (size.height() + Gap * scale);
        const double down = Gap * scale + row * (size.height() + Gap * scale);
        tries.emplace_back(at + QPointF(beside, up), size);
        tries.emplace_back(at + QPointF(beside, down), size);
        tries.emplace_back(at + QPointF(-beside - size.width(), up), size);
        tries.emplace_back(at + QPointF(-beside - size.width(), down), size);
    }
    const auto clear = [&placed](const QRectF& r) {
        return std::none_of(placed.begin(), placed.end(),
                            [&r](const QRectF& other) { return other.intersects(r); });
    };
    for (const QRectF& r : tries)
        if (plot.contains(r) && clear(r))
            return r;
    for (const QRectF& r : tries)
        if (clear(r))
            return r;
    return tries.front();
}

void drawMark(QPainter& p, const Frame& frame, const GraphMark& mark, const Fonts& fonts,
              std::vector<QRectF>& placed, double scale) {
    if (!std::isfinite(mark.at.x()) || !std::isfinite(mark.at.y()))
        return;
    const QPointF at = frame.at(mark.at, mark.side);
    const CurveLook look = curveLook(mark.style);
    p.setPen(QPen(Quiet, scale, Qt::DotLine));
    p.drawLine(at, QPointF(at.x(), frame.plot.bottom()));
    drawMarker(p, at, look.marker, MarkerRadius * scale, look.colour, QPen(Ink, scale));
    if (mark.label.isEmpty())
        return;
    p.setFont(fonts.label);
    const QFontMetricsF metrics(fonts.label);
    const QSizeF size(metrics.horizontalAdvance(mark.label) + 2, metrics.height());
    const QRectF box = labelPlace(at, size, frame.plot, placed, scale);
    placed.push_back(box.adjusted(-3 * scale, -1 * scale, 3 * scale, 1 * scale));
    drawLabel(p, box, mark.label, scale);
}

void drawLive(QPainter& p, const Frame& frame, const Graph& graph, double scale) {
    if (!graph.liveX || !std::isfinite(*graph.liveX))
        return;
    const double x = frame.x(std::clamp(*graph.liveX, frame.xFrom, frame.xTo));
    p.setPen(QPen(Quiet, AxisWidth * scale, Qt::DashLine));
    p.drawLine(QPointF(x, frame.plot.top()), QPointF(x, frame.plot.bottom()));
    for (const GraphMark& live : graph.live) {
        if (!std::isfinite(live.at.y()))
            continue;
        const CurveLook look = curveLook(live.style);
        const QPointF at = frame.at(live.at, live.side);
        drawMarker(p, at, look.marker, (LiveRadius + 3) * scale, Qt::white, Qt::NoPen);
        drawMarker(p, at, look.marker, LiveRadius * scale, look.colour, QPen(Ink, 1.5 * scale));
    }
}

void drawXAxis(QPainter& p, const Frame& frame, const AxisTicks& ticks, const Graph& graph,
               const Fonts& fonts, double scale) {
    const QFontMetricsF metrics(fonts.ticks);
    p.setFont(fonts.ticks);
    for (double v : ticks.values) {
        const double x = frame.x(v);
        p.setPen(QPen(Grid, scale));
        p.drawLine(QPointF(x, frame.plot.top()), QPointF(x, frame.plot.bottom()));
        p.setPen(QPen(Ink, AxisWidth * scale));
        p.drawLine(QPointF(x, frame.plot.bottom()),
                   QPointF(x, frame.plot.bottom() + TickLength * scale));
        const QString text = tickText(v, ticks.decimals, graph.decimalSeparator);
        const double w = metrics.horizontalAdvance(text) + 2;
        p.drawText(
            QRectF(x - w / 2, frame.plot.bottom() + (TickLength + 2) * scale, w, metrics.height()),
            Qt::AlignCenter, text);
    }
    p.setFont(fonts.axis);
    p.setPen(Ink);
    const double top =
        frame.plot.bottom() + (TickLength + 2) * scale + metrics.height() + Gap * scale;
    p.drawText(
        QRectF(frame.plot.left(), top, frame.plot.width(), QFontMetricsF(fonts.axis).height()),
        Qt::AlignCenter, graph.x.title);
}

// A vertical axis on the plot's left (`right` false) or right side; the grid follows the left.
void drawYAxis(QPainter& p, const Frame& frame, const AxisTicks& ticks, const GraphAxis& axis,
               bool right, QChar separator, const Fonts& fonts, double titleX, double scale) {
    const QFontMetricsF metrics(fonts.ticks);
    p.setFont(fonts.ticks);
    const double edge = right ? frame.plot.right() : frame.plot.left();
    const double outwards = right ? 1 : -1;
    for (double v : ticks.values) {
        const double y = right ? frame.yRight(v) : frame.yLeft(v);
        if (!right) {
            p.setPen(QPen(Grid, scale));
            p.drawLine(QPointF(frame.plot.left(), y), QPointF(frame.plot.right(), y));
        }
        p.setPen(QPen(Ink, AxisWidth * scale));
        p.drawLine(QPointF(edge, y), QPointF(edge + outwards * TickLength * scale, y));
        const QString text = tickText(v, ticks.decimals, separator);
        const double w = metrics.horizontalAdvance(text) + 2;
        const double x =
            right ? edge + (TickLength + 3) * scale : edge - (TickLength + 3) * scale - w;
        p.drawText(QRectF(x, y - metrics.height() / 2, w, metrics.height()),
                   (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, text);
    }
    p.setPen(QPen(Ink, AxisWidth * scale));
    p.drawLine(QPointF(edge, frame.plot.top()), QPointF(edge, frame.plot.bottom()));
    p.setFont(fonts.axis);
    drawRotated(p, QPointF(titleX, frame.plot.center().y()), axis.title, right ? 90 : -90);
}

void paintCurves(QPainter& p, const Graph& graph, const QRectF& area, double scale) {
    const Fonts fonts(scale);
    const double headingHeight = drawHeading(p, graph, area, fonts, scale);
    const QFontMetricsF tickMetrics(fonts.ticks);
    const QFontMetricsF axisMetrics(fonts.axis);
    const double inner = area.width() - 2 * Margin * scale;
    p.setFont(fonts.ticks);
    const std::vector<LegendEntry> legend = legendEntries(graph, tickMetrics, inner, scale);

    // The plot's height first, to choose the vertical ticks; then its width from their texts.
    const double plotTop =
        area.top() + headingHeight + (Gap * 2) * scale + tickMetrics.height() / 2;
    const double plotBottom = area.bottom() - Margin * scale - legendHeight(legend) - Gap * scale -
                              axisMetrics.height() - Gap * scale - tickMetrics.height() -
                              (TickLength + 2) * scale;
    const double plotHeight = std::max(10.0, plotBottom - plotTop);
    const int yWanted = std::max(2, int(plotHeight / (PixelsPerYTick * scale)));
    const AxisTicks left = axisTicks(graph.left.from, graph.left.to, yWanted, graph.left.exact);
    AxisTicks right;
    if (graph.right) {
        if (graph.right->perLeftUnit != 0) {
            const double f = graph.right->perLeftUnit;
            right = axisTicks(left.from * f, left.to * f, yWanted, true);
        } else {
            right = axisTicks(graph.right->from, graph.right->to, yWanted, graph.right->exact);
        }
    }
    const double leftRoom = axisMetrics.height() + Gap * scale +
                            widestTick(tickMetrics, left, graph.decimalSeparator) +
                            (TickLength + 3) * scale;
    const double rightRoom = graph.right
                                 ? axisMetrics.height() + Gap * scale +
                                       widestTick(tickMetrics, right, graph.decimalSeparator) +
                                       (TickLength + 3) * scale
                                 : 3 * Gap * scale + tickMetrics.averageCharWidth() * 2;
    const double plotLeft = area.left() + Margin * scale + leftRoom;
    const double plotRight = area.right() - Margin * scale - rightRoom;
    const double plotWidth = std::max(10.0, plotRight - plotLeft);
    const int xWanted = std::max(2, int(plotWidth / (PixelsPerXTick * scale)));
    const AxisTicks x = axisTicks(graph.x.from, graph.x.to, xWanted, graph.x.exact);

    Frame frame{QRectF(plotLeft, plotTop, plotWidth, plotHeight),
                x.from,
                x.to,
                left.from,
                left.to,
                right.from,
                right.to};
    drawXAxis(p, frame, x, graph, fonts, scale);
    drawYAxis(p, frame, left, graph.left, false, graph.decimalSeparator, fonts,
              area.left() + Margin * scale + axisMetrics.height() / 2, scale);
    if (graph.right)
        drawYAxis(p, frame, right, *graph.right, true, graph.decimalSeparator, fonts,
                  area.right() - Margin * scale - axisMetrics.height() / 2, scale);
    else {
        p.setPen(QPen(Grid, scale));
        p.drawLine(frame.plot.topRight(), frame.plot.bottomRight());
    }

    p.save();
    p.setClipRect(frame.plot.adjusted(-LiveRadius * scale, -LiveRadius * scale, LiveRadius * scale,
                                      LiveRadius * scale));
    // Broad curves first, so that a narrow one over the same values stays visible on them.
    std::vector<const GraphCurve*> order;
    for (const GraphCurve& c : graph.curves)
        order.push_back(&c);
    std::stable_sort(order.begin(), order.end(), [](const GraphCurve* a, const GraphCurve* b) {
        return curveLook(a->style).width > curveLook(b->style).width;
    });
    for (const GraphCurve* c : order)
        drawCurve(p, frame, *c, scale);
    drawLive(p, frame, graph, scale);
    std::vector<QRectF> labels;
    for (const GraphMark& mark : graph.marks)
        drawMark(p, frame, mark, fonts, labels, scale);
    p.restore();

    p.setFont(fonts.ticks);
    drawLegend(p, legend,
               QPointF(area.left() + Margin * scale,
                       area.bottom() - Margin * scale - legendHeight(legend)),
               inner, scale);
}

// One vertical scale: each entry's value on its left, its name on its right, the current one on
// a band.
void paintScale(QPainter& p, const Graph& graph, const QRectF& area, double scale) {
    const Fonts fonts(scale);
    const double headingHeight = drawHeading(p, graph, area, fonts, scale);
    QFont bold = fonts.axis;
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    const double top = area.top() + headingHeight + metrics.height() * 1.5;
    const double bottom = area.bottom() - Margin * scale - metrics.height();
    double low = graph.left.from, high = graph.left.to;
    if (!(high > low))
        high = low + 1;
    const double pad = (high - low) / std::max<std::size_t>(2, graph.scale.size()) / 2;
    low -= pad;
    high += pad;
    const double axisX = area.left() + area.width() * 0.42;
    const auto y = [&](double v) { return bottom - (v - low) / (high - low) * (bottom - top); };

    p.setPen(QPen(Ink, AxisWidth * 1.5 * scale));
    p.drawLine(QPointF(axisX, top), QPointF(axisX, bottom));
    p.setFont(fonts.axis);
    drawRotated(p, QPointF(area.left() + Margin * scale + metrics.height() / 2, (top + bottom) / 2),
                graph.left.title, -90);
    const double textGap = (TickLength * 2 + Gap) * scale;
    for (const ScaleEntry& entry : graph.scale) {
        const double at = y(entry.value);
        const QFont& font = entry.current ? bold : fonts.axis;
        const QFontMetricsF m(font);
        const double valueWidth = m.horizontalAdvance(entry.valueText) + 2;
        const double nameWidth = m.horizontalAdvance(entry.name) + 2;
        if (entry.current) {
            const QRectF band(
                axisX - textGap - valueWidth - Gap * scale, at - m.height() / 2 - 2 * scale,
                valueWidth + nameWidth + 2 * textGap + 2 * Gap * scale, m.height() + 4 * scale);
            p.setPen(QPen(Orange.darker(130), 2 * scale));
            p.setBrush(CurrentBand);
            p.drawRoundedRect(band, 5 * scale, 5 * scale);
            drawMarker(p, QPointF(band.right() + (MarkerRadius + Gap) * scale, at),
                       MarkerShape::Diamond, MarkerRadius * scale, Orange, QPen(Ink, scale));
        }
        p.setPen(QPen(Ink, AxisWidth * scale));
        p.drawLine(QPointF(axisX - TickLength * scale, at),
                   QPointF(axisX + TickLength * scale, at));
        p.setFont(font);
        p.drawText(
            QRectF(axisX - textGap - valueWidth, at - m.height() / 2, valueWidth, m.height()),
            Qt::AlignRight | Qt::AlignVCenter, entry.valueText);
        p.drawText(QRectF(axisX + textGap, at - m.height() / 2, nameWidth, m.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, entry.name);
    }
}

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
        paintCurves(painter, graph, area, scale);
    else
        paintScale(painter, graph, area, scale);
    painter.restore();
}

} // namespace shell
