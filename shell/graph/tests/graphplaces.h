// Where a laid-out graph puts what it shows: painted on a device that keeps what it is given, and
// compared with where its axes, from one end's value at one edge of the plot to the other's at
// the other, put each value. Each check gives what stands wrong, or an empty text.
#pragma once

#include "shell/graph/tests/paintrecord.h"

#include "shell/graph/axisticks.h"
#include "shell/graph/graphpainter.h"
#include "shell/graph/graphstrokes.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace graphplaces {

using namespace shell;

enum class Axis { X, Left, Right };

inline paintrecord::Drawing drawingOf(const GraphPicture& picture, const Graph& graph,
                                      QSizeF area) {
    paintrecord::Device device(area.toSize());
    {
        QPainter p(&device);
        picture.paintStill(p);
        picture.paintLive(p, graph, picture.readoutOf(graph));
    }
    return device.drawing;
}

// The axes a curve graph has.
inline std::vector<Axis> axesOf(const Graph& graph) {
    if (!graph.scale.empty())
        return {};
    if (graph.right)
        return {Axis::X, Axis::Left, Axis::Right};
    return {Axis::X, Axis::Left};
}

inline std::optional<AxisTicks> ticksOf(const GraphPicture& picture, Axis axis) {
    if (axis == Axis::X)
        return picture.xTicks();
    return picture.yTicks(axis == Axis::Left ? GraphSide::Left : GraphSide::Right);
}

// Where `value` stands across the plot, from the axis's first value at one edge to its last at
// the other: from left to right, or from the bottom up.
inline double expectedPixel(const QRectF& plot, const AxisTicks& ticks, Axis axis, double value) {
    const double fraction = (value - ticks.from) / (ticks.to - ticks.from);
    return axis == Axis::X ? plot.left() + fraction * plot.width()
                           : plot.bottom() - fraction * plot.height();
}

inline QPointF expectedPoint(const GraphPicture& picture, QPointF value, GraphSide side) {
    const Axis axis = side == GraphSide::Left ? Axis::Left : Axis::Right;
    return {expectedPixel(picture.plot(), *picture.xTicks(), Axis::X, value.x()),
            expectedPixel(picture.plot(), *ticksOf(picture, axis), axis, value.y())};
}

inline bool near(QPointF a, QPointF b, double tolerance) {
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

inline QString pointText(QPointF p) {
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
}

// The numbers in a text: digits with a decimal separator between them.
inline QStringList numbersIn(const QString& text) {
    static const QRegularExpression number(QStringLiteral("\\d+(?:[.,]\\d+)?"));
    QStringList numbers;
    for (const QRegularExpressionMatch& m : number.globalMatch(text))
        numbers << m.captured();
    return numbers;
}

// The texts drawn beyond the plot's edge of an axis: under it, left of it or right of it.
inline std::vector<paintrecord::Text> textsBeside(const paintrecord::Drawing& drawing,
                                                  const QRectF& plot, Axis axis) {
    std::vector<paintrecord::Text> beside;
    for (const paintrecord::Text& t : drawing.texts) {
        const QRectF& b = t.box;
        const bool out = axis == Axis::X      ? b.top() >= plot.bottom()
                         : axis == Axis::Left ? b.right() <= plot.left()
                                              : b.left() >= plot.right();
        if (out)
            beside.push_back(t);
    }
    return beside;
}

// Beside the axis each tick's text, in the graph's separator, stands centred on its tick, and no
// other number stands there.
inline QString misplacedTickText(const GraphPicture& picture, const Graph& graph,
                                 const paintrecord::Drawing& drawing, Axis axis) {
    const AxisTicks ticks = *ticksOf(picture, axis);
    const QRectF plot = picture.plot();
    const std::vector<paintrecord::Text> beside = textsBeside(drawing, plot, axis);
    std::size_t numbers = 0;
    for (const paintrecord::Text& t : beside)
        numbers += numbersIn(t.text) == QStringList{t.text};
    if (numbers != ticks.values.size())
        return QStringLiteral("%1 numbers beside the axis, %2 ticks")
            .arg(numbers)
            .arg(ticks.values.size());
    for (double v : ticks.values) {
        const QString text = tickText(v, ticks.decimals, graph.decimalSeparator);
        const auto found = std::find_if(beside.begin(), beside.end(),
                                        [&text](const auto& t) { return t.text == text; });
        if (found == beside.end())
            return text + QStringLiteral(" not beside the axis");
        const double expected = expectedPixel(plot, ticks, axis, v);
        const double centre = axis == Axis::X ? found->box.center().x() : found->box.center().y();
        if (std::abs(centre - expected) > 1)
            return QStringLiteral("%1 at %2, its tick at %3").arg(text).arg(centre).arg(expected);
    }
    return {};
}

// The lines drawn in the curve's colour and width at `scale` pass through each of its points where
// the axes it names put them, in order, parted where the model gives no value.
inline QString misdrawnCurve(const GraphPicture& picture, const Graph& graph,
                             const paintrecord::Drawing& drawing, double scale, std::size_t curve) {
    const GraphCurve& drawn = graph.curves[curve];
    const CurveLook look = curveLook(drawn.style);
    std::vector<QPolygonF> expected(1);
    for (const QPointF& p : drawn.points) {
        if (!std::isfinite(p.y()) || !std::isfinite(p.x())) {
            if (!expected.back().isEmpty())
                expected.emplace_back();
            continue;
        }
        expected.back() << expectedPoint(picture, p, drawn.side);
    }
    if (expected.back().isEmpty())
        expected.pop_back();
    std::vector<QPolygonF> lines;
    const double width = look.width * scale;
    for (const paintrecord::Line& line : drawing.lines)
        if (line.pen.color() == look.colour && std::abs(line.pen.widthF() - width) < 1e-9)
            lines.push_back(line.points);
    if (lines.size() != expected.size())
        return QStringLiteral("%1: %2 lines, not %3")
            .arg(drawn.name)
            .arg(lines.size())
            .arg(expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() != expected[i].size())
            return QStringLiteral("%1: %2 points, not %3")
                .arg(drawn.name)
                .arg(lines[i].size())
                .arg(expected[i].size());
        for (qsizetype k = 0; k < lines[i].size(); ++k)
            if (!near(lines[i][k], expected[i][k], 1e-6))
                return QStringLiteral("%1: point %2 at %3, not %4")
                    .arg(drawn.name)
                    .arg(k)
                    .arg(pointText(lines[i][k]), pointText(expected[i][k]));
    }
    return {};
}

// Each mark's marker and each live point stand where the axes they name put their values, and
// the live line at the live value across.
inline QString misplacedPoint(const GraphPicture& picture, const Graph& graph,
                              const paintrecord::Drawing& drawing) {
    for (const GraphMark& mark : graph.marks) {
        if (!std::isfinite(mark.at.x()) || !std::isfinite(mark.at.y()))
            continue;
        const QPointF at = expectedPoint(picture, mark.at, mark.side);
        const QColor colour = curveLook(mark.style).colour;
        if (std::none_of(drawing.shapes.begin(), drawing.shapes.end(),
                         [&](const paintrecord::Shape& s) {
                             return s.fill == colour && near(s.bounds.center(), at, 0.01);
                         }))
            return mark.label + QStringLiteral(" not at ") + pointText(at);
    }
    // Live points are drawn as square pixmaps around their centres, on whole pixels; the live
    // line as narrow bands down the plot.
    std::vector<QPointF> points;
    std::vector<double> lineBands;
    for (const QRectF& r : drawing.pixmaps)
        if (r.width() < picture.livePointRadius())
            lineBands.push_back(r.center().x());
        else if (std::abs(r.width() - r.height()) < 0.5)
            points.push_back(r.center());
    std::vector<const GraphMark*> live;
    for (const GraphMark& point : graph.live)
        if (std::isfinite(point.at.y()))
            live.push_back(&point);
    if (points.size() != live.size())
        return QStringLiteral("%1 live points, not %2").arg(points.size()).arg(live.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF at = expectedPoint(picture, live[i]->at, live[i]->side);
        if (!near(points[i], at, 0.75))
            return QStringLiteral("live point %1 at %2, not %3")
                .arg(i)
                .arg(pointText(points[i]), pointText(at));
    }
    if (!graph.liveX)
        return lineBands.empty() ? QString() : QStringLiteral("a live line without a live point");
    if (lineBands.empty())
        return QStringLiteral("no live line");
    const AxisTicks x = *picture.xTicks();
    const double lineX =
        expectedPixel(picture.plot(), x, Axis::X, std::clamp(*graph.liveX, x.from, x.to));
    for (double band : lineBands)
        if (std::abs(band - lineX) >= 0.75)
            return QStringLiteral("the live line at %1, not %2").arg(band).arg(lineX);
    return {};
}

// Each entry's value and name stand on one level, the levels as far apart as the values, the
// highest on top, all under the title and within the area; the band of the current one holds
// it and no other.
inline QString misplacedEntry(const Graph& graph, const paintrecord::Drawing& drawing,
                              QSizeF area) {
    const auto textBox = [&drawing](const QString& text) -> std::optional<QRectF> {
        std::optional<QRectF> box;
        for (const paintrecord::Text& t : drawing.texts)
            if (t.text == text) {
                if (box)
                    return std::nullopt; // drawn twice
                box = t.box;
            }
        return box;
    };
    const std::optional<QRectF> title = textBox(graph.title);
    if (!title)
        return QStringLiteral("no title");
    const std::vector<ScaleEntry>& scale = graph.scale;
    std::vector<double> levels;
    for (const ScaleEntry& entry : scale) {
        const std::optional<QRectF> value = textBox(entry.valueText);
        const std::optional<QRectF> name = textBox(entry.name);
        if (!value || !name)
            return entry.name + QStringLiteral(": not drawn once");
        if (std::abs(value->center().y() - name->center().y()) >= 0.5 ||
            value->right() >= name->left())
            return entry.name + QStringLiteral(": its value and name apart");
        if (value->top() <= title->bottom() || name->bottom() >= area.height())
            return entry.name + QStringLiteral(": out of the graph");
        levels.push_back(value->center().y());
    }
    const double perUnit =
        (levels.back() - levels.front()) / (scale.back().value - scale.front().value);
    if (!(perUnit < 0))
        return QStringLiteral("the highest value not on top");
    for (std::size_t i = 0; i < scale.size(); ++i)
        if (std::abs(levels[i] - levels.front() -
                     (scale[i].value - scale.front().value) * perUnit) >= 0.5)
            return scale[i].name + QStringLiteral(": not at its value");
    std::vector<QRectF> bands;
    for (const paintrecord::Shape& s : drawing.shapes)
        if (s.fill == strokes::CurrentBand)
            bands.push_back(s.bounds);
    if (bands.size() != 1)
        return QStringLiteral("%1 bands").arg(bands.size());
    for (const ScaleEntry& entry : scale)
        if ((bands[0].contains(*textBox(entry.valueText)) &&
             bands[0].contains(*textBox(entry.name))) != entry.current)
            return entry.name + (entry.current ? QStringLiteral(": shown, not on the band")
                                               : QStringLiteral(": on the band, not shown"));
    return {};
}

} // namespace graphplaces
