// A graph of curves: its layout (heading, axes with their round ticks, legend), the curves, the
// marks with labels that keep clear of each other, and the live point.
#include "graphstrokes.h"
#include "ticks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace shell {

using namespace strokes;

namespace {

// Lays out and paints a graph of curves, driven by paintCurveGraph. The heights of heading, legend
// and texts fix the plot's height, which decides the vertical ticks; the widths of their texts fix
// the plot's width, which decides the horizontal ticks. The ranges of those ticks fill an Axes
// value, through which the drawing helpers turn values into pixels. Later drawing covers earlier:
// axes and grid, curves, live point, marks, legend.
constexpr double LiveRadius = 9;       // pixels at 100 %
constexpr double LegendSample = 40;    // pixels at 100 %: the line beside a legend's text
constexpr double PixelsPerXTick = 100; // about one tick so far apart, at 100 %
constexpr double PixelsPerYTick = 60;

// Maps the axes' values onto the plot's pixels.
struct Axes {
    QRectF plot;
    // The conversions divide by the difference of a pair, so the two ends of an axis in use must
    // differ. The right pair has a meaning only when the graph has a right axis.
    double xFrom, xTo, leftFrom, leftTo, rightFrom, rightTo;
    double x(double v) const { return plot.left() + (v - xFrom) / (xTo - xFrom) * plot.width(); }
    // Pixels grow downwards, so a value is measured up from the bottom: in a plot from pixel 100
    // to 500 with an axis from 0 to 10, 2.5 falls at 500 - 0.25 * 400 = 400. Nothing is clamped,
    // so a value beyond the axis lands outside the plot.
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

// Measures the same texts that the axis will draw, so that the room kept beside the plot suits
// them; 0 when there are no ticks.
double widestTick(const QFontMetricsF& metrics, const AxisTicks& ticks, QChar separator) {
    double widest = 0;
    for (double v : ticks.values)
        widest =
            std::max(widest, metrics.horizontalAdvance(tickText(v, ticks.decimals, separator)));
    return widest;
}

// With two vertical axes the name alone would not tell on which scale a curve is to be read, so
// the side is added.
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
        // Sample, gap and text, then three more gaps that keep the next entry apart.
        const double entryWidth =
            (LegendSample + Gap) * scale + metrics.horizontalAdvance(text) + 3 * Gap * scale;
        // With a width of 500 and entries of 200, 200 and 150, the third would end at 550 and so
        // starts a new row. The test x > 0 keeps an entry that is wider than a whole row from
        // leaving an empty row above it.
        if (x > 0 && x + entryWidth > width) {
            x = 0;
            y += rowHeight;
        }
        entries.push_back({text, curveLook(curve.style), QRectF(x, y, entryWidth, rowHeight)});
        x += entryWidth;
    }
    return entries;
}

// The last entry is in the lowest row, so its bottom edge is the height of the whole legend.
double legendHeight(const std::vector<LegendEntry>& entries) {
    return entries.empty() ? 0 : entries.back().box.bottom();
}

void drawLegend(QPainter& p, const std::vector<LegendEntry>& entries, QPointF origin,
                double rowsWidth, double scale) {
    // Each row centred under the plot.
    std::vector<double> rowWidths;
    for (const LegendEntry& e : entries) {
        // Boxes share one height and their tops are multiples of it, so the quotient is the row
        // number: a top of 40 with a height of 20 is row 2. Rounding absorbs small floating-point
        // errors.
        const std::size_t row = std::size_t(std::lround(e.box.top() / e.box.height()));
        if (rowWidths.size() <= row)
            rowWidths.resize(row + 1, 0);
        rowWidths[row] = std::max(rowWidths[row], e.box.right());
    }
    for (const LegendEntry& e : entries) {
        const std::size_t row = std::size_t(std::lround(e.box.top() / e.box.height()));
        // A row 300 wide within 500 moves right by 100. For an entry wider than rowsWidth the
        // shift is negative, and it sticks out equally on both sides.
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

void drawCurve(QPainter& p, const Axes& axes, const GraphCurve& curve, double scale) {
    p.setPen(curvePen(curveLook(curve.style), scale));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    bool open = false;
    for (const QPointF& point : curve.points) {
        // A point that is not finite breaks the curve, and the next finite one starts a new
        // stretch, so no line bridges the gap. Of (0,1), (1,NaN), (2,3), (3,4) only the last two
        // are joined.
        if (!std::isfinite(point.y()) || !std::isfinite(point.x())) {
            open = false;
            continue;
        }
        const QPointF at = axes.at(point, curve.side);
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
    // Each round tries four places, one step further out than the last. With a label 20 high and a
    // scaled gap of 4, up is -24, -48, -72, -96 and down is 4, 28, 52, 76, so the places above and
    // below mirror each other about the point.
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
    // Overlapping another label is worse than leaving the plot, so the second pass drops only the
    // plot condition; the caller's clip may then cut the label. If all sixteen places collide, the
    // first is used and the label overlaps.
    for (const QRectF& r : tries)
        if (clear(r))
            return r;
    return tries.front();
}

// Reads `placed` and adds to it, so earlier marks get the first choice of place. Only labels are
// entered there: a label may still cover a marker or a curve. A mark without a label keeps its
// marker and its dotted line down to the horizontal axis.
void drawMark(QPainter& p, const Axes& axes, const GraphMark& mark, const Fonts& fonts,
              std::vector<QRectF>& placed, double scale) {
    if (!std::isfinite(mark.at.x()) || !std::isfinite(mark.at.y()))
        return;
    const QPointF at = axes.at(mark.at, mark.side);
    const CurveLook look = curveLook(mark.style);
    p.setPen(QPen(Quiet, scale, Qt::DotLine));
    p.drawLine(at, QPointF(at.x(), axes.plot.bottom()));
    drawMarker(p, at, look.marker, MarkerRadius * scale, look.colour, QPen(Ink, scale));
    if (mark.label.isEmpty())
        return;
    p.setFont(fonts.label);
    const QFontMetricsF metrics(fonts.label);
    const QSizeF size(metrics.horizontalAdvance(mark.label) + 2, metrics.height());
    const QRectF box = labelPlace(at, size, axes.plot, placed, scale);
    // The rectangle is stored 3 pixels wider on each side and 1 higher at top and bottom, at 100
    // %, which keeps later labels at that distance.
    placed.push_back(box.adjusted(-3 * scale, -1 * scale, 3 * scale, 1 * scale));
    drawLabel(p, box, mark.label, scale);
}

void drawLive(QPainter& p, const Axes& axes, const Graph& graph, double scale) {
    // Without a finite liveX neither the line nor the live points are drawn.
    if (!graph.liveX || !std::isfinite(*graph.liveX))
        return;
    // The line stops at the plot's edge when liveX runs past the axis: on an axis from 0 to 40, 45
    // is drawn at 40. The points below are not clamped this way; the caller's clip bounds them.
    const double x = axes.x(std::clamp(*graph.liveX, axes.xFrom, axes.xTo));
    p.setPen(QPen(Quiet, AxisWidth * scale, Qt::DashLine));
    p.drawLine(QPointF(x, axes.plot.top()), QPointF(x, axes.plot.bottom()));
    for (const GraphMark& live : graph.live) {
        if (!std::isfinite(live.at.y()))
            continue;
        const CurveLook look = curveLook(live.style);
        const QPointF at = axes.at(live.at, live.side);
        // A white shape 3 pixels larger in radius at 100 % goes underneath and leaves a rim that
        // sets the marker off from the curves.
        drawMarker(p, at, look.marker, (LiveRadius + 3) * scale, Qt::white, Qt::NoPen);
        drawMarker(p, at, look.marker, LiveRadius * scale, look.colour, QPen(Ink, 1.5 * scale));
    }
}

void drawXAxis(QPainter& p, const Axes& axes, const AxisTicks& ticks, const Graph& graph,
               const Fonts& fonts, double scale) {
    const QFontMetricsF metrics(fonts.ticks);
    p.setFont(fonts.ticks);
    for (double v : ticks.values) {
        const double x = axes.x(v);
        p.setPen(QPen(Grid, scale));
        p.drawLine(QPointF(x, axes.plot.top()), QPointF(x, axes.plot.bottom()));
        p.setPen(QPen(Ink, AxisWidth * scale));
        p.drawLine(QPointF(x, axes.plot.bottom()),
                   QPointF(x, axes.plot.bottom() + TickLength * scale));
        const QString text = tickText(v, ticks.decimals, graph.decimalSeparator);
        const double w = metrics.horizontalAdvance(text) + 2;
        p.drawText(
            QRectF(x - w / 2, axes.plot.bottom() + (TickLength + 2) * scale, w, metrics.height()),
            Qt::AlignCenter, text);
    }
    p.setFont(fonts.axis);
    p.setPen(Ink);
    // The title's offset below the plot repeats the spacing that paintCurveGraph reserves in
    // plotBottom, so the two must change together.
    const double top =
        axes.plot.bottom() + (TickLength + 2) * scale + metrics.height() + Gap * scale;
    p.drawText(QRectF(axes.plot.left(), top, axes.plot.width(), QFontMetricsF(fonts.axis).height()),
               Qt::AlignCenter, graph.x.title);
}

// A vertical axis on the plot's left (`right` false) or right side; the grid follows the left.
void drawYAxis(QPainter& p, const Axes& axes, const AxisTicks& ticks, const GraphAxis& axis,
               bool right, QChar separator, const Fonts& fonts, double titleX, double scale) {
    const QFontMetricsF metrics(fonts.ticks);
    p.setFont(fonts.ticks);
    const double edge = right ? axes.plot.right() : axes.plot.left();
    // Sign of the direction away from the plot: with a scaled tick length of 5, a left edge at 100
    // has ticks ending at 95 and a right edge at 500 has them ending at 505.
    const double outwards = right ? 1 : -1;
    for (double v : ticks.values) {
        const double y = right ? axes.yRight(v) : axes.yLeft(v);
        if (!right) {
            p.setPen(QPen(Grid, scale));
            p.drawLine(QPointF(axes.plot.left(), y), QPointF(axes.plot.right(), y));
        }
        p.setPen(QPen(Ink, AxisWidth * scale));
        p.drawLine(QPointF(edge, y), QPointF(edge + outwards * TickLength * scale, y));
        const QString text = tickText(v, ticks.decimals, separator);
        const double w = metrics.horizontalAdvance(text) + 2;
        // The text begins 3 pixels beyond the tick's end; on the left its own width is subtracted
        // as well, so that all texts end at the same distance from the axis.
        const double x =
            right ? edge + (TickLength + 3) * scale : edge - (TickLength + 3) * scale - w;
        p.drawText(QRectF(x, y - metrics.height() / 2, w, metrics.height()),
                   (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, text);
    }
    p.setPen(QPen(Ink, AxisWidth * scale));
    p.drawLine(QPointF(edge, axes.plot.top()), QPointF(edge, axes.plot.bottom()));
    p.setFont(fonts.axis);
    drawRotated(p, QPointF(titleX, axes.plot.center().y()), axis.title, right ? 90 : -90);
}

} // namespace

// The clip set for the curves is undone before the legend, but the painter's font and pen are left
// changed for the caller.
void paintCurveGraph(QPainter& p, const Graph& graph, const QRectF& area, double scale) {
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
    // Counted up from the bottom: margin, legend, gap, axis title, gap, tick texts, ticks.
    const double plotBottom = area.bottom() - Margin * scale - legendHeight(legend) - Gap * scale -
                              axisMetrics.height() - Gap * scale - tickMetrics.height() -
                              (TickLength + 2) * scale;
    // In an area too small for its texts the difference can be negative; the floor of 10 pixels
    // keeps the plot's height positive, at the price of overlapping them.
    const double plotHeight = std::max(10.0, plotBottom - plotTop);
    // At 100 % a plot 400 pixels high asks for int(6.67) = 6 ticks, at 200 % for 3; a very low
    // plot still asks for 2.
    const int yWanted = std::max(2, int(plotHeight / (PixelsPerYTick * scale)));
    const AxisTicks left = axisTicks(graph.left.from, graph.left.to, yWanted, graph.left.exact);
    AxisTicks right;
    if (graph.right) {
        if (graph.right->perLeftUnit != 0) {
            // Here the right axis is the left one in another unit. It is computed from the left
            // ticks' range, not from the graph's, so both scales agree over the whole height: a
            // left range of 0 to 40 with f = 2.5 gives 0 to 100.
            const double f = graph.right->perLeftUnit;
            right = axisTicks(left.from * f, left.to * f, yWanted, true);
        } else {
            right = axisTicks(graph.right->from, graph.right->to, yWanted, graph.right->exact);
        }
    }
    // The axis title stands on its side, so its height, not its width, takes up horizontal room.
    const double leftRoom = axisMetrics.height() + Gap * scale +
                            widestTick(tickMetrics, left, graph.decimalSeparator) +
                            (TickLength + 3) * scale;
    // Without a right axis some space still remains, because the text of a tick at the plot's
    // right edge is centred on it and reaches half its width beyond.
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

    // The ends come from the ticks rather than from the graph, so that grid, curves and marks
    // share one scale.
    Axes axes{QRectF(plotLeft, plotTop, plotWidth, plotHeight),
              x.from,
              x.to,
              left.from,
              left.to,
              right.from,
              right.to};
    drawXAxis(p, axes, x, graph, fonts, scale);
    drawYAxis(p, axes, left, graph.left, false, graph.decimalSeparator, fonts,
              area.left() + Margin * scale + axisMetrics.height() / 2, scale);
    if (graph.right)
        drawYAxis(p, axes, right, *graph.right, true, graph.decimalSeparator, fonts,
                  area.right() - Margin * scale - axisMetrics.height() / 2, scale);
    else {
        p.setPen(QPen(Grid, scale));
        p.drawLine(axes.plot.topRight(), axes.plot.bottomRight());
    }

    p.save();
    // The clip reaches LiveRadius beyond the plot, so that a live marker centred on the edge is
    // not cut in half, while curves leaving the range end just outside.
    p.setClipRect(axes.plot.adjusted(-LiveRadius * scale, -LiveRadius * scale, LiveRadius * scale,
                                     LiveRadius * scale));
    // Broad curves first, so that a narrow one over the same values stays visible on them.
    std::vector<const GraphCurve*> order;
    for (const GraphCurve& c : graph.curves)
        order.push_back(&c);
    // The sort is stable, so curves of equal width keep the graph's order and the later one lies
    // on top: widths 2, 5, 2 are drawn second, first, third.
    std::stable_sort(order.begin(), order.end(), [](const GraphCurve* a, const GraphCurve* b) {
        return curveLook(a->style).width > curveLook(b->style).width;
    });
    for (const GraphCurve* c : order)
        drawCurve(p, axes, *c, scale);
    drawLive(p, axes, graph, scale);
    // Shared by all marks of this one painting, so that each label avoids those before it.
    std::vector<QRectF> labels;
    for (const GraphMark& mark : graph.marks)
        drawMark(p, axes, mark, fonts, labels, scale);
    p.restore();

    // The legend's entries were measured with the tick font, and the axes and marks have set
    // others since.
    p.setFont(fonts.ticks);
    // Drawn after the restore because it lies below the plot, outside the clip. The width passed
    // must be the one that legendEntries wrapped the rows to, or they would not be centred.
    drawLegend(p, legend,
               QPointF(area.left() + Margin * scale,
                       area.bottom() - Margin * scale - legendHeight(legend)),
               inner, scale);
}

} // namespace shell
