// Placing the marks' labels on a curve graph: the curves, with the room the live points take
// along them, the marks' points and the labels placed so far are drawn into a coarse grid of the
// plot, and each label goes to the clear place nearest its point and nearer it than any other
// mark, with a leader when it stands off.
#include "graphstrokes.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace shell {

using namespace strokes;

namespace {

// The cells of the plot that something covers, summed for quick questions about rectangles.
class Occupancy {
public:
    Occupancy(const QRectF& plot, double cell)
        : plot_(plot), cell_(cell), columns_(int(std::ceil(plot.width() / cell)) + 1),
          rows_(int(std::ceil(plot.height() / cell)) + 1),
          image_(columns_, rows_, QImage::Format_Grayscale8) {
        image_.fill(0);
        painter_.begin(&image_);
        painter_.scale(1 / cell, 1 / cell);
        painter_.translate(-plot.topLeft());
        painter_.setBrush(Qt::white);
    }
    void addLine(const QPolygonF& line, double halfWidth) {
        painter_.setPen(QPen(Qt::white, 2 * halfWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (line.size() == 1)
            painter_.drawPoint(line.front());
        else
            painter_.drawPolyline(line);
    }
    void addDisc(QPointF at, double radius) {
        painter_.setPen(Qt::NoPen);
        painter_.drawEllipse(at, radius, radius);
    }
    // Sums the grid once everything is in it.
    void finish() {
        painter_.end();
        sums_.assign(std::size_t((columns_ + 1) * (rows_ + 1)), 0);
        for (int y = 0; y < rows_; ++y) {
            const uchar* row = image_.constScanLine(y);
            for (int x = 0; x < columns_; ++x)
                sums_[index(x + 1, y + 1)] = (row[x] ? 1 : 0) + sums_[index(x, y + 1)] +
                                             sums_[index(x + 1, y)] - sums_[index(x, y)];
        }
    }
    // Whether no covered cell touches `r`, a cell's margin around it included.
    bool clear(const QRectF& r) const {
        const int x0 = std::max(0, int(std::floor((r.left() - plot_.left()) / cell_)) - 1);
        const int y0 = std::max(0, int(std::floor((r.top() - plot_.top()) / cell_)) - 1);
        const int x1 = std::min(columns_, int(std::ceil((r.right() - plot_.left()) / cell_)) + 1);
        const int y1 = std::min(rows_, int(std::ceil((r.bottom() - plot_.top()) / cell_)) + 1);
        if (x1 <= x0 || y1 <= y0)
            return true;
        return sums_[index(x1, y1)] - sums_[index(x0, y1)] - sums_[index(x1, y0)] +
                   sums_[index(x0, y0)] ==
               0;
    }
    double cell() const { return cell_; }

private:
    std::size_t index(int x, int y) const { return std::size_t(y * (columns_ + 1) + x); }

    QRectF plot_;
    double cell_;
    int columns_, rows_;
    QImage image_;
    QPainter painter_;
    std::vector<int> sums_;
};

double distanceTo(const QRectF& r, QPointF p) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

QPointF nearestOn(const QRectF& r, QPointF p) {
    return {std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom())};
}

bool clearOf(const QRectF& r, const std::vector<PlacedLabel>& placed, double gap) {
    return std::none_of(placed.begin(), placed.end(), [&](const PlacedLabel& other) {
        return other.field.adjusted(-gap, -gap, gap, gap).intersects(r);
    });
}

// Whether `field` stands nearer `at` than any other of the marks' points, so that it reads as
// that mark's label where two curves nearly meet; a point where `at` lies does not count.
bool nearestItsOwn(const QRectF& field, QPointF at, const std::vector<QPointF>& marks) {
    const double own = distanceTo(field, at);
    return std::none_of(marks.begin(), marks.end(), [&](QPointF other) {
        return QLineF(other, at).length() > 0.5 && distanceTo(field, other) <= own;
    });
}

// The clear field of `size` within the plot nearest `at`, and nearer it than the other `marks`;
// right of and above the point win a tie. None where there is no room.
std::optional<QRectF> nearestClearField(const Occupancy& grid, const QRectF& plot, QPointF at,
                                        QSizeF size, const std::vector<PlacedLabel>& placed,
                                        double gap, const std::vector<QPointF>& marks) {
    std::optional<QRectF> best;
    double bestCost = std::numeric_limits<double>::infinity();
    const double step = grid.cell();
    for (double top = plot.top(); top + size.height() <= plot.bottom(); top += step)
        for (double left = plot.left(); left + size.width() <= plot.right(); left += step) {
            const QRectF field(QPointF(left, top), size);
            const double cost = distanceTo(field, at) +
                                (field.center().x() < at.x() ? step / 2 : 0) +
                                (field.center().y() > at.y() ? step / 4 : 0);
            if (cost >= bestCost || !grid.clear(field) || !clearOf(field, placed, gap) ||
                !nearestItsOwn(field, at, marks))
                continue;
            best = field;
            bestCost = cost;
        }
    return best;
}

// Where nothing is clear (a graph made very small): right above the point, as far as the plot
// allows.
QRectF fallbackField(QPointF at, QSizeF size, const QRectF& plot, double beside) {
    QRectF field(at + QPointF(beside, -size.height() - beside / 2), size);
    field.moveLeft(
        std::clamp(field.left(), plot.left(), std::max(plot.left(), plot.right() - size.width())));
    field.moveTop(
        std::clamp(field.top(), plot.top(), std::max(plot.top(), plot.bottom() - size.height())));
    return field;
}

} // namespace

std::vector<PlacedLabel> placeLabels(const CurveFrame& frame, const Graph& graph,
                                     double liveReach) {
    std::vector<PlacedLabel> placed;
    const double scale = frame.scale;
    const QRectF& plot = frame.axes.plot;
    Occupancy grid(plot, std::max(1.0, 2 * scale));
    for (const GraphPicture::Line& line : frame.lines)
        grid.addLine(line.points, line.width / 2 + liveReach);
    std::vector<QPointF> marks;
    for (const GraphMark& mark : graph.marks)
        if (std::isfinite(mark.at.x()) && std::isfinite(mark.at.y())) {
            marks.push_back(frame.axes.at(mark.at, mark.side));
            grid.addDisc(marks.back(), (MarkerRadius + Gap / 2) * scale);
        }
    grid.finish();

    const QFontMetricsF metrics(frame.fonts.label);
    const QMarginsF fieldMargins(3 * scale, 1 * scale, 3 * scale, 1 * scale);
    const double beside = (MarkerRadius + Gap) * scale;
    for (std::size_t i = 0; i < graph.marks.size(); ++i) {
        const GraphMark& mark = graph.marks[i];
        if (mark.label.isEmpty() || !std::isfinite(mark.at.x()) || !std::isfinite(mark.at.y()))
            continue;
        const QPointF at = frame.axes.at(mark.at, mark.side);
        const QSizeF text(metrics.horizontalAdvance(mark.label) + 2, metrics.height());
        const QSizeF field = text.grownBy(fieldMargins);
        const QRectF chosen =
            nearestClearField(grid, plot, at, field, placed, Gap * scale / 2, marks)
                .value_or(fallbackField(at, field, plot, beside));
        PlacedLabel label{i, chosen.marginsRemoved(fieldMargins), chosen, std::nullopt};
        if (distanceTo(chosen, at) > beside * 1.5) {
            const QPointF end = nearestOn(chosen, at);
            const QLineF toLabel(at, end);
            const double from = MarkerRadius * scale / std::max(1e-9, toLabel.length());
            label.leader = QLineF(toLabel.pointAt(std::min(1.0, from)), end);
        }
        placed.push_back(label);
    }
    return placed;
}

} // namespace shell
