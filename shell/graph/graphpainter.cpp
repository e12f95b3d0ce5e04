// The look of each curve style, and drawing either kind of graph.
#include "graphpainter.h"

#include "graphstrokes.h"

#include <QPainter>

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

} // namespace

CurveLook curveLook(int style) {
    // A row's place in the table is its style number, so moving a row changes the look of the
    // graphs that use that style.
    static const std::array<CurveLook, 4> looks{{
        {Blue, Qt::SolidLine, 3, MarkerShape::Circle},
        {Vermillion, Qt::DashLine, 3, MarkerShape::Square},
        {BluishGreen, Qt::SolidLine, 7, MarkerShape::Triangle},
        {Orange, Qt::DashDotLine, 3.5, MarkerShape::Diamond},
    }};
    // A style past the table wraps round and a negative one counts as its positive twin: 5 gives 5
    // % 4 = 1, the dashed vermillion, and so does -1.
    return looks[std::size_t(std::abs(style)) % looks.size()];
}

// Two thirds of the way to white: still its colour and dash, plainly behind the others.
CurveLook curveLook(const GraphCurve& curve) {
    CurveLook look = curveLook(curve.style);
    if (curve.kept) {
        constexpr double Fade = 0.62;
        // Each channel moves by the same share of its distance to 255, so none can overflow. Blue
        // (0, 114, 178) becomes (158, 201, 225), the fractions cut off by the cast.
        const auto towardsWhite = [](int c) { return int(c + (255 - c) * Fade); };
        look.colour = QColor(towardsWhite(look.colour.red()), towardsWhite(look.colour.green()),
                             towardsWhite(look.colour.blue()));
    }
    return look;
}

namespace {

bool same(double a, double b) {
    // NaN is unequal to itself, so without the second test a graph with a NaN in a point would
    // differ from its own copy and holds() would refuse it at each tick.
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool same(const QPointF& a, const QPointF& b) {
    return same(a.x(), b.x()) && same(a.y(), b.y());
}

bool same(const GraphAxis& a, const GraphAxis& b) {
    return a.title == b.title && same(a.from, b.from) && same(a.to, b.to) && a.exact == b.exact &&
           same(a.perLeftUnit, b.perLeftUnit);
}

bool same(const GraphCurve& a, const GraphCurve& b) {
    // The four-iterator form of std::equal also finds lists of different length unequal. The
    // lambda leads to the exact comparison above; QPointF's own operator compares approximately
    // and takes NaN as different.
    return a.name == b.name && a.style == b.style && a.side == b.side && a.kept == b.kept &&
           std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(),
                      [](const QPointF& p, const QPointF& q) { return same(p, q); });
}

bool same(const GraphMark& a, const GraphMark& b) {
    return same(a.at, b.at) && a.side == b.side && a.label == b.label && a.style == b.style;
}

bool same(const ScaleEntry& a, const ScaleEntry& b) {
    return same(a.value, b.value) && a.valueText == b.valueText && a.name == b.name &&
           a.current == b.current && a.kept == b.kept;
}

// The overloads for the element types have to be declared above this template, where the call
// inside the lambda finds them by ordinary lookup.
template <typename T> bool same(const std::vector<T>& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const T& p, const T& q) { return same(p, q); });
}

// Everything but the live line, the live points and the readout's text.
bool sameStill(const Graph& a, const Graph& b) {
    // A still part added to Graph has to be compared here too, or a view goes on showing the old
    // still layer after it changes. Both right axes are read only once a.right is known to be set,
    // and the test before it ensures that b.right is set as well.
    return a.title == b.title && same(a.x, b.x) && same(a.left, b.left) &&
           a.right.has_value() == b.right.has_value() && (!a.right || same(*a.right, *b.right)) &&
           same(a.curves, b.curves) && same(a.marks, b.marks) && same(a.scale, b.scale) &&
           a.decimalSeparator == b.decimalSeparator;
}

void smoothly(QPainter& p) {
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

} // namespace

GraphPicture::GraphPicture(const Graph& graph, const QRectF& area, double scale)
    : still_(graph), area_(area), scale_(scale) {
    // The heading is measured once to fix where the readout starts and how many lines it has. The
    // shaper gets the same font, left edge and width, so later readouts are laid out in the room
    // measured here.
    const strokes::Fonts fonts(scale);
    const strokes::Heading heading = strokes::headingOf(graph, area, fonts, scale);
    readoutTop_ = heading.readoutTop;
    readoutLines_ = int(heading.readout.size());
    readouts_ =
        std::make_shared<const ReadoutShaper>(fonts.ticks, area.left(), readoutTop_, area.width());
    // A graph with scale entries keeps a null frame_, and the methods below take that as the sign
    // of a scale graph.
    if (graph.scale.empty())
        frame_ = layOutCurveGraph(graph, area, scale);
}

GraphPicture::Readout GraphPicture::readoutOf(const Graph& graph) const {
    return readouts_->layOut(graph.readout);
}

GraphPicture::Readout GraphPicture::nextReadout(const Readout& before, const Graph& graph) const {
    return readouts_->next(before, graph.readout);
}

bool GraphPicture::holds(const Graph& next, const Readout& readout) const {
    // The line count comes first because it is cheap, while sameStill walks through the points of
    // the curves. A second readout line would lower the heading's bottom by a line's height, so
    // this layout would no longer fit.
    return holdsReadout(readout) && sameStill(still_, next);
}

void GraphPicture::paintStill(QPainter& p) const {
    p.save();
    smoothly(p);
    // The whole area is painted white, so this layer has to go down before the live one.
    p.fillRect(area_, Qt::white);
    if (frame_) {
        paintCurveStill(p, *frame_, still_, area_);
    } else {
        const strokes::Fonts fonts(scale_);
        // A scale graph has no frame to keep its heading in, so it is measured again from the same
        // graph. Only the title is drawn here, but the height handed on includes the readout's
        // lines, which leaves room for paintLive to fill. The bottom is an absolute position: with
        // the area's top at 100 and the bottom at 160, the height is 60.
        const strokes::Heading heading = strokes::headingOf(still_, area_, fonts, scale_);
        strokes::drawTitle(p, heading, area_, fonts);
        paintScaleGraph(p, still_, area_, heading.bottom - area_.top(), scale_);
    }
    p.restore();
}

void GraphPicture::paintLive(QPainter& p, const Graph& now, const Readout& readout,
                             const QRegion* dirty) const {
    p.save();
    smoothly(p);
    p.setPen(strokes::Quiet);
    if (dirty)
        readouts_->draw(p, readout, *dirty);
    else
        readouts_->draw(p, readout);
    // The curve's moving parts are skipped when the dirty region misses them, as when only digits
    // of the readout changed. toAlignedRect rounds outwards, so a pixel partly covered at the edge
    // still counts.
    if (frame_ && (!dirty || dirty->intersects(curveLiveArea(*frame_).toAlignedRect())))
        paintCurveLive(p, *frame_, still_, now);
    p.restore();
}

std::vector<QRectF> GraphPicture::changedRects(const Graph& before, const Readout& readoutBefore,
                                               const Graph& now, const Readout& readoutNow) const {
    // The readout's stretches apart, so that only their glyphs are drawn again; the moving parts
    // in one rectangle where they were and are, which costs less to repaint and send to the
    // screen than the small ones it holds.
    std::vector<QRectF> rects = readouts_->changedRects(readoutBefore, readoutNow);
    if (frame_) {
        const std::vector<QRectF> was = curveLiveRects(*frame_, before);
        const std::vector<QRectF> is = curveLiveRects(*frame_, now);
        QRectF moving;
        // The lists also differ when a point appears or disappears, and its old place is then
        // still repainted. Uniting with the null rectangle at the start gives the other one
        // unchanged; a 20 pixel wide box moved from x 10 to x 15 gives one from 10 to 35.
        if (was != is) // nothing moved: nothing to repaint
            for (const std::vector<QRectF>* places : {&was, &is})
                for (const QRectF& r : *places)
                    moving |= r;
        if (!moving.isEmpty())
            rects.push_back(moving);
    }
    return rects;
}

QRectF GraphPicture::plot() const {
    return frame_ ? frame_->axes.plot : QRectF();
}

QRectF GraphPicture::liveArea() const {
    return frame_ ? curveLiveArea(*frame_) : QRectF();
}

std::vector<GraphPicture::Line> GraphPicture::curveLines() const {
    return frame_ ? frame_->lines : std::vector<Line>{};
}

// placeLabels skips marks without a text, so a box's index need not be that of its mark or of its
// point in markPoints().
std::vector<QRectF> GraphPicture::labelBoxes() const {
    std::vector<QRectF> boxes;
    if (frame_)
        for (const PlacedLabel& label : frame_->labels)
            boxes.push_back(label.field);
    return boxes;
}

std::vector<QPointF> GraphPicture::markPoints() const {
    std::vector<QPointF> points;
    if (frame_)
        for (const GraphMark& mark : still_.marks)
            if (std::isfinite(mark.at.x()) && std::isfinite(mark.at.y()))
                points.push_back(frame_->axes.at(mark.at, mark.side));
    return points;
}

// The value is not held within the plot: on an axis from 0 to 10 across 200 pixels from x 50, the
// value 12 lands at 290, beyond the right edge at 250.
QPointF GraphPicture::pixelOf(QPointF value, GraphSide side) const {
    return frame_ ? frame_->axes.at(value, side) : QPointF();
}

std::optional<AxisTicks> GraphPicture::xTicks() const {
    return frame_ ? std::optional(frame_->x) : std::nullopt;
}

std::optional<AxisTicks> GraphPicture::yTicks(GraphSide side) const {
    // The frame has a right AxisTicks member even when the graph has no right axis, so the graph
    // itself is asked.
    if (!frame_ || (side == GraphSide::Right && !still_.right))
        return std::nullopt;
    return side == GraphSide::Left ? frame_->left : frame_->right;
}

double GraphPicture::livePointRadius() const {
    return liveRingRadius(scale_);
}

void paintGraph(QPainter& painter, const Graph& graph, const QRectF& area, double scale) {
    // The layout is made anew for each call, which suits drawing once; for repeated drawing a
    // GraphPicture is kept instead.
    const GraphPicture picture(graph, area, scale);
    picture.paintStill(painter);
    picture.paintLive(painter, graph, picture.readoutOf(graph));
}

} // namespace shell
