// A graph of curves: its layout (heading, axes with their round ticks, legend, the curves' lines
// and the marks' labels), drawn in a still layer and a live one (the readout, the live line and
// points).
#include "graphstrokes.h"
#include "pixmapbands.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace shell {

using namespace strokes;

namespace {

// Turns a graph into a CurveFrame holding all positions, then paints from it in two layers.
// layOutCurveGraph fixes ticks, plot, legend, lines and labels once; paintCurveStill draws them,
// and paintCurveLive adds the moving line and points over that. The frame keeps indices into the
// graph's curves and marks, so it must be painted with the graph it was laid out from. The live
// sprites are made at the first live painting and kept in the frame. curveLiveRects gives the
// areas the live layer covers, using the same measures as the painting.
constexpr double LiveRadius = 9;       // pixels at 100 %
constexpr double LegendSample = 40;    // pixels at 100 %: the line beside a legend's text
constexpr double PixelsPerXTick = 100; // about one tick so far apart, at 100 %
constexpr double PixelsPerYTick = 60;

// Measures the same tickText that drawYAxis draws, so the room reserved in the layout fits the
// texts.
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
    // With two vertical axes the name also says which scale the curve is read on.
    return curve.name + (curve.side == GraphSide::Right
                             ? QCoreApplication::translate("shell::Graph", " (scala a destra)")
                             : QCoreApplication::translate("shell::Graph", " (scala a sinistra)"));
}

// The legend's entries, laid out left to right in rows within `width`.
std::vector<LegendEntry> legendEntries(const Graph& graph, const QFontMetricsF& metrics,
                                       double width, double scale) {
    std::vector<LegendEntry> entries;
    const bool twoAxes = graph.right.has_value();
    const double rowHeight = metrics.height() + Gap * scale;
    double x = 0, y = 0;
    for (const GraphCurve& curve : graph.curves) {
        const QString text = legendName(curve, twoAxes);
        // The sample line, a gap, the text, and three gaps before the next entry.
        const double entryWidth =
            (LegendSample + Gap) * scale + metrics.horizontalAdvance(text) + 3 * Gap * scale;
        // The test for x > 0 keeps an entry wider than a whole row from leaving an empty row
        // before it. With a width of 500 and entries of 200, the third would reach 600 and starts
        // the second row.
        if (x > 0 && x + entryWidth > width) {
            x = 0;
            y += rowHeight;
        }
        entries.push_back({text, curveLook(curve), QRectF(x, y, entryWidth, rowHeight)});
        x += entryWidth;
    }
    return entries;
}

double legendHeight(const std::vector<LegendEntry>& entries) {
    // Entries are placed downwards, so the last one lies in the lowest row.
    return entries.empty() ? 0 : entries.back().box.bottom();
}

void drawLegend(QPainter& p, const std::vector<LegendEntry>& entries, QPointF origin,
                double rowsWidth, double scale) {
    // Each row centred under the plot.
    std::vector<double> rowWidths;
    for (const LegendEntry& e : entries) {
        // Boxes have one common height and their tops are multiples of it, so the quotient is the
        // row's number; lround absorbs rounding errors.
        const std::size_t row = std::size_t(std::lround(e.box.top() / e.box.height()));
        if (rowWidths.size() <= row)
            rowWidths.resize(row + 1, 0);
        rowWidths[row] = std::max(rowWidths[row], e.box.right());
    }
    for (const LegendEntry& e : entries) {
        const std::size_t row = std::size_t(std::lround(e.box.top() / e.box.height()));
        // A row 400 wide within 500 moves 50 to the right.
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

// A curve's unbroken runs of points in pixels: a NaN breaks it.
std::vector<QPolygonF> curveRuns(const Axes& axes, const GraphCurve& curve) {
    std::vector<QPolygonF> runs;
    bool open = false;
    for (const QPointF& point : curve.points) {
        // Closes the run without starting another, so several gaps in a row, or one at the start,
        // give no empty polygon. The values 1, 2, NaN, 3 give a run of two points and one of a
        // single point.
        if (!std::isfinite(point.y()) || !std::isfinite(point.x())) {
            open = false;
            continue;
        }
        if (!open)
            runs.emplace_back();
        runs.back() << axes.at(point, curve.side);
        open = true;
    }
    return runs;
}

// Kept runs first, under the others; then broad curves first, so that a narrow one over the same
// values stays visible on them.
void layOutLines(CurveFrame& frame, const Graph& graph) {
    // Sorts indices and leaves the curves in place, because lineCurve must refer to the graph's
    // own order.
    std::vector<std::size_t> order(graph.curves.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // The stable sort keeps curves of equal rank in the graph's order, so which one lies on top
    // does not vary.
    std::stable_sort(order.begin(), order.end(), [&graph](std::size_t a, std::size_t b) {
        const GraphCurve& p = graph.curves[a];
        const GraphCurve& q = graph.curves[b];
        if (p.kept != q.kept)
            return p.kept;
        return curveLook(p.style).width > curveLook(q.style).width;
    });
    for (std::size_t c : order)
        for (QPolygonF& run : curveRuns(frame.axes, graph.curves[c])) {
            frame.lines.push_back(
                {std::move(run), curveLook(graph.curves[c].style).width * frame.scale});
            // Goes in step with lines: entry i names the curve that run i belongs to, and a broken
            // curve appears several times.
            frame.lineCurve.push_back(c);
        }
}

void drawLines(QPainter& p, const CurveFrame& frame, const Graph& graph) {
    p.setBrush(Qt::NoBrush);
    // Painted in the order layOutLines chose, later runs covering earlier ones.
    for (std::size_t i = 0; i < frame.lines.size(); ++i) {
        p.setPen(curvePen(curveLook(graph.curves[frame.lineCurve[i]]), frame.scale));
        p.drawPolyline(frame.lines[i].points);
    }
}

bool drawable(const GraphMark& mark) {
    return std::isfinite(mark.at.x()) && std::isfinite(mark.at.y());
}

void drawMarkPoint(QPainter& p, const Axes& axes, const GraphMark& mark, double scale) {
    // Used by both layers, so that a mark drawn again over the live line falls exactly on the
    // still one.
    const QPointF at = axes.at(mark.at, mark.side);
    const CurveLook look = curveLook(mark.style);
    drawMarker(p, at, look.marker, MarkerRadius * scale, look.colour, QPen(Ink, scale));
}

void drawMarks(QPainter& p, const CurveFrame& frame, const Graph& graph) {
    const double scale = frame.scale;
    // All points and their dotted lines to the x axis come before the labels, so no later mark
    // covers a label's text.
    for (const GraphMark& mark : graph.marks) {
        if (!drawable(mark))
            continue;
        const QPointF at = frame.axes.at(mark.at, mark.side);
        p.setPen(QPen(Quiet, scale, Qt::DotLine));
        p.drawLine(at, QPointF(at.x(), frame.axes.plot.bottom()));
        drawMarkPoint(p, frame.axes, mark, scale);
    }
    p.setFont(frame.fonts.label);
    for (const PlacedLabel& label : frame.labels) {
        if (label.leader) {
            p.setPen(QPen(Quiet, scale));
            p.drawLine(*label.leader);
        }
        drawLabel(p, label.text, graph.marks[label.mark].label, scale);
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
        // Two spare pixels keep the box from being narrower than the text after rounding.
        const double w = metrics.horizontalAdvance(text) + 2;
        p.drawText(
            QRectF(x - w / 2, axes.plot.bottom() + (TickLength + 2) * scale, w, metrics.height()),
            Qt::AlignCenter, text);
    }
    p.setFont(fonts.axis);
    p.setPen(Ink);
    // Repeats the distances that layOutCurveGraph subtracts below the plot; change both together,
    // or the title runs into the tick texts or the legend.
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
    // The sign that points away from the plot, for the tick strokes.
    const double outwards = right ? 1 : -1;
    for (double v : ticks.values) {
        const double y = right ? axes.yRight(v) : axes.yLeft(v);
        // Grid lines from the right axis as well would fall between those of the left when the
        // steps differ.
        if (!right) {
            p.setPen(QPen(Grid, scale));
            p.drawLine(QPointF(axes.plot.left(), y), QPointF(axes.plot.right(), y));
        }
        p.setPen(QPen(Ink, AxisWidth * scale));
        p.drawLine(QPointF(edge, y), QPointF(edge + outwards * TickLength * scale, y));
        const QString text = tickText(v, ticks.decimals, separator);
        const double w = metrics.horizontalAdvance(text) + 2;
        // On the left the box ends just before the tick and its text is aligned right; on the
        // right it begins just after the tick.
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

// The live line and points and what they pass under are drawn within this.
QRectF plotClip(const CurveFrame& frame) {
    // Widened by a live point's radius, 9 pixels at 100 %, so that a point on the plot's edge is
    // not cut through its middle.
    const double r = LiveRadius * frame.scale;
    return frame.axes.plot.adjusted(-r, -r, r, r);
}

std::optional<double> liveLineX(const CurveFrame& frame, const Graph& now) {
    // Without a finite position there is no live layer at all: both callers stop at the empty
    // result, before the live points too.
    if (!now.liveX || !std::isfinite(*now.liveX))
        return std::nullopt;
    // A position outside the axis stays at its end: 43 on an axis from 0 to 40 is drawn at 40.
    return frame.axes.x(std::clamp(*now.liveX, frame.axes.xFrom, frame.axes.xTo));
}

QRectF liveLineRect(const CurveFrame& frame, double x) {
    // The 1.5 pixels beyond half the pen leave room for smoothed edges and for the shift onto
    // whole device pixels.
    const double half = AxisWidth * frame.scale / 2 + 1.5;
    return QRectF(x - half, frame.axes.plot.top() - 1, 2 * half, frame.axes.plot.height() + 2);
}

// A live point's marker reaches out this far from its centre, its ring and pen included.
double liveReach(double scale) {
    // At 100 % this is 12 * 1.25 + 1.5 = 16.5 pixels. It sizes the sprites, the rectangles of
    // curveLiveRects and the reach given to placeLabels.
    return liveRingRadius(scale) * 1.25 + 1.5;
}

QPixmap transparentPixmap(QSizeF size, qreal ratio) {
    // The size is in logical pixels: 33 at ratio 2 makes a pixmap of 66, on which painting still
    // counts to 33.
    QPixmap pixmap((size * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

const CurveFrame::Sprites& spritesAt(const CurveFrame& frame, qreal ratio) {
    // The frame is const, yet its sprites are filled here, so painting one frame from two threads
    // would clash.
    CurveFrame::Sprites& sprites = frame.sprites;
    // Sprites are kept for one ratio at a time; another ratio, as on a second screen, has all of
    // them made again and replaces what an earlier returned reference shows.
    if (sprites.ratio == ratio)
        return sprites;
    sprites = {ratio, {}, {}};
    const double scale = frame.scale;
    // Taken at x = 0, the rectangle starts at minus its half width, so -line.left() below is the
    // middle of the sprite. The line starts one pixel down, as the rectangle begins one above the
    // plot.
    const QRectF line = liveLineRect(frame, 0);
    sprites.line = transparentPixmap(line.size(), ratio);
    {
        // The painter's own block ends the painting before the pixmap is used.
        QPainter p(&sprites.line);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Quiet, AxisWidth * scale, Qt::DashLine));
        const QPointF top(-line.left(), frame.axes.plot.top() - line.top());
        p.drawLine(top, top + QPointF(0, frame.axes.plot.height()));
    }
    const double reach = liveReach(scale);
    for (int style = 0; style < 4; ++style) {
        QPixmap sprite = transparentPixmap(QSizeF(2 * reach, 2 * reach), ratio);
        QPainter p(&sprite);
        p.setRenderHint(QPainter::Antialiasing);
        const CurveLook look = curveLook(style);
        const QPointF at(reach, reach);
        // A white disc or shape three pixels larger at 100 % goes underneath and sets the point
        // off from the curves.
        drawMarker(p, at, look.marker, liveRingRadius(scale), Qt::white, Qt::NoPen);
        drawMarker(p, at, look.marker, LiveRadius * scale, look.colour, QPen(Ink, 1.5 * scale));
        // Painting must end before the pixmap is copied into the array.
        p.end();
        sprites.points[style] = sprite;
    }
    return sprites;
}

// Sprites land on whole device pixels, as a pixmap is drawn.
QPointF onDevicePixels(QPointF at, qreal ratio) {
    // Rounds in device pixels and converts back: 10.5 at ratio 1.5 is 15.75, rounded to 16, which
    // is 10.67 again in logical pixels.
    return QPointF(std::round(at.x() * ratio) / ratio, std::round(at.y() * ratio) / ratio);
}

} // namespace

double liveRingRadius(double scale) {
    return (LiveRadius + 3) * scale;
}

std::shared_ptr<const CurveFrame> layOutCurveGraph(const Graph& graph, const QRectF& area,
                                                   double scale) {
    // The steps depend on one another: heading and legend leave the plot's height, the height
    // gives the vertical ticks, their texts leave the width, and the width gives the x ticks.
    // Lines and labels need the finished axes.
    auto frame = std::make_shared<CurveFrame>(scale);
    const Fonts& fonts = frame->fonts;
    frame->heading = headingOf(graph, area, fonts, scale);
    const double headingHeight = frame->heading.bottom - area.top();
    const QFontMetricsF tickMetrics(fonts.ticks);
    const QFontMetricsF axisMetrics(fonts.axis);
    const double inner = area.width() - 2 * Margin * scale;
    frame->legend = legendEntries(graph, tickMetrics, inner, scale);

    // The plot's height first, to choose the vertical ticks; then its width from their texts.
    const double plotTop =
        area.top() + headingHeight + (Gap * 2) * scale + tickMetrics.height() / 2;
    // Counted upwards from the bottom: margin, legend, gap, axis title, gap, tick texts, ticks.
    const double plotBottom = area.bottom() - Margin * scale - legendHeight(frame->legend) -
                              Gap * scale - axisMetrics.height() - Gap * scale -
                              tickMetrics.height() - (TickLength + 2) * scale;
    // A very small area still gets a plot ten pixels high, which may then overlap its
    // surroundings, but the divisions by its height stay possible.
    const double plotHeight = std::max(10.0, plotBottom - plotTop);
    // Scale cancels out: 300 pixels at 100 % and 600 at 200 % both ask for 5 ticks.
    const int yWanted = std::max(2, int(plotHeight / (PixelsPerYTick * scale)));
    frame->left = axisTicks(graph.left.from, graph.left.to, yWanted, graph.left.exact);
    if (graph.right) {
        // The right axis is a fixed multiple of the left. It takes the left's rounded ends, and
        // exact keeps it from rounding them again: left 0 to 50 with a factor of 0.1 gives right 0
        // to 5, so one height means the same on both.
        if (graph.right->perLeftUnit != 0) {
            const double f = graph.right->perLeftUnit;
            frame->right = axisTicks(frame->left.from * f, frame->left.to * f, yWanted, true);
        } else {
            frame->right =
                axisTicks(graph.right->from, graph.right->to, yWanted, graph.right->exact);
        }
    }
    const double leftRoom = axisMetrics.height() + Gap * scale +
                            widestTick(tickMetrics, frame->left, graph.decimalSeparator) +
                            (TickLength + 3) * scale;
    // Without a right axis some room remains, since the text of a last x tick is centred on the
    // plot's edge and reaches beyond it.
    const double rightRoom =
        graph.right ? axisMetrics.height() + Gap * scale +
                          widestTick(tickMetrics, frame->right, graph.decimalSeparator) +
                          (TickLength + 3) * scale
                    : 3 * Gap * scale + tickMetrics.averageCharWidth() * 2;
    const double plotLeft = area.left() + Margin * scale + leftRoom;
    const double plotRight = area.right() - Margin * scale - rightRoom;
    const double plotWidth = std::max(10.0, plotRight - plotLeft);
    const int xWanted = std::max(2, int(plotWidth / (PixelsPerXTick * scale)));
    frame->x = axisTicks(graph.x.from, graph.x.to, xWanted, graph.x.exact);

    // Takes the ends from the chosen ticks, not from the graph, because rounding out may have
    // moved them.
    frame->axes = Axes{QRectF(plotLeft, plotTop, plotWidth, plotHeight),
                       frame->x.from,
                       frame->x.to,
                       frame->left.from,
                       frame->left.to,
                       frame->right.from,
                       frame->right.to};
    frame->legendOrigin = QPointF(area.left() + Margin * scale,
                                  area.bottom() - Margin * scale - legendHeight(frame->legend));
    frame->legendWidth = inner;
    // Converts the points through frame->axes, so it must follow their assignment; placeLabels
    // then gets the frame with its lines.
    layOutLines(*frame, graph);
    frame->labels = placeLabels(*frame, graph, liveReach(scale));
    return frame;
}

void paintCurveStill(QPainter& p, const CurveFrame& frame, const Graph& graph, const QRectF& area) {
    const double scale = frame.scale;
    const Fonts& fonts = frame.fonts;
    const Axes& axes = frame.axes;
    drawTitle(p, frame.heading, area, fonts);
    drawXAxis(p, axes, frame.x, graph, fonts, scale);
    drawYAxis(p, axes, frame.left, graph.left, false, graph.decimalSeparator, fonts,
              area.left() + Margin * scale + QFontMetricsF(fonts.axis).height() / 2, scale);
    if (graph.right)
        drawYAxis(p, axes, frame.right, *graph.right, true, graph.decimalSeparator, fonts,
                  area.right() - Margin * scale - QFontMetricsF(fonts.axis).height() / 2, scale);
    else {
        // Closes the plot on the side that has no axis.
        p.setPen(QPen(Grid, scale));
        p.drawLine(axes.plot.topRight(), axes.plot.bottomRight());
    }
    // Curves and marks may leave the plot and are cut there; the clip is lifted again for the
    // legend, which lies outside. Intersecting keeps any clip the caller has set.
    p.save();
    p.setClipRect(plotClip(frame), Qt::IntersectClip);
    drawLines(p, frame, graph);
    drawMarks(p, frame, graph);
    p.restore();
    p.setFont(fonts.ticks);
    drawLegend(p, frame.legend, frame.legendOrigin, frame.legendWidth, scale);
}

// The live line, under the marks and labels it crosses; the live points on top.
void paintCurveLive(QPainter& p, const CurveFrame& frame, const Graph& still, const Graph& now) {
    const double scale = frame.scale;
    const std::optional<double> x = liveLineX(frame, now);
    if (!x)
        return;
    // The sprites must match the device's ratio, or they would be stretched and blurred.
    const qreal ratio = p.device() ? p.device()->devicePixelRatio() : 1;
    const CurveFrame::Sprites& sprites = spritesAt(frame, ratio);
    p.save();
    p.setClipRect(plotClip(frame), Qt::IntersectClip);
    const QRectF line = liveLineRect(frame, *x);
    drawPixmapInBands(p, onDevicePixels(line.topLeft(), ratio), sprites.line);
    // What the line crosses is drawn again over it, within the line's own pixels only: there
    // the still layer is drawn afresh under it at every tick.
    p.save();
    // A second, narrower clip inside the first; its restore gives the live points the whole plot
    // again.
    p.setClipRect(line, Qt::IntersectClip);
    // Passes over marks too far from the line to touch it; twice the radius leaves room for shape
    // and pen.
    const double reach = 2 * MarkerRadius * scale;
    for (const GraphMark& mark : still.marks)
        if (drawable(mark) && std::abs(frame.axes.at(mark.at, mark.side).x() - *x) < reach)
            drawMarkPoint(p, frame.axes, mark, scale);
    p.setFont(frame.fonts.label);
    for (const PlacedLabel& label : frame.labels)
        if (line.intersects(label.field))
            drawLabel(p, label.text, still.marks[label.mark].label, scale);
    p.restore();
    const double spriteReach = liveReach(scale);
    for (const GraphMark& live : now.live) {
        // curveLiveRects makes the same test; the two must agree, or a point is painted outside
        // the rectangles given.
        if (!std::isfinite(live.at.y()))
            continue;
        const QPointF at = frame.axes.at(live.at, live.side);
        // Brings any style number into the array: with four sprites, -5 gives 5 and then 1.
        const int style = int(std::size_t(std::abs(live.style)) % sprites.points.size());
        // The point lies in the middle of its sprite, so the corner is one reach to the left and
        // above.
        p.drawPixmap(onDevicePixels(at - QPointF(spriteReach, spriteReach), ratio),
                     sprites.points.at(style));
    }
    p.restore();
}

QRectF curveLiveArea(const CurveFrame& frame) {
    // Everything paintCurveLive draws is clipped to this, so it bounds the live layer for any
    // state.
    return plotClip(frame);
}

std::vector<QRectF> curveLiveRects(const CurveFrame& frame, const Graph& now) {
    std::vector<QRectF> rects;
    const std::optional<double> x = liveLineX(frame, now);
    if (!x)
        return rects;
    const QRectF clip = plotClip(frame);
    // The line comes first, then one rectangle for each point with a finite y. They are cut to the
    // painting's clip, so a point wholly outside gives an empty rectangle.
    rects.push_back(liveLineRect(frame, *x) & clip);
    const double reach = liveReach(frame.scale);
    for (const GraphMark& live : now.live)
        if (std::isfinite(live.at.y())) {
            const QPointF at = frame.axes.at(live.at, live.side);
            rects.push_back(QRectF(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach) & clip);
        }
    return rects;
}

} // namespace shell
