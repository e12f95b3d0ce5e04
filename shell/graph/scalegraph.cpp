// A scale graph: one vertical scale with each entry's value on its left, its name on its right,
// the current one on a band, the one kept to compare in a dashed outline with its label.
#include "graphstrokes.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace shell {

using namespace strokes;

// Maps the range of the graph's left axis onto a vertical line, then draws the entries one after
// another at the heights their values give. Text widths are measured first, because the band or
// outline is sized from them and has to be painted under the tick and the two texts. The painter's
// pen, brush and font are changed along the way and left changed for the caller.
void paintScaleGraph(QPainter& p, const Graph& graph, const QRectF& area, double headingHeight,
                     double scale) {
    const Fonts fonts(scale);
    QFont bold = fonts.axis;
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    const double top = area.top() + headingHeight + metrics.height() * 1.5;
    const double bottom = area.bottom() - Margin * scale - metrics.height();
    double low = graph.left.from, high = graph.left.to;
    // An empty or reversed range is opened to one unit, so the division in y() has a span above
    // zero.
    if (!(high > low))
        high = low + 1;
    // Half an entry's share of the range is added at either end, keeping the outermost entries off
    // the axis's tips: five entries over 0 to 10 give a pad of 1, so -1 to 11.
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
        // Being current wins: an entry that is also kept gets the filled band and no dashed
        // outline or label.
        if (entry.current) {
            const QRectF band(
                axisX - textGap - valueWidth - Gap * scale, at - m.height() / 2 - 2 * scale,
                valueWidth + nameWidth + 2 * textGap + 2 * Gap * scale, m.height() + 4 * scale);
            p.setPen(QPen(Highlight.darker(130), 2 * scale));
            p.setBrush(CurrentBand);
            p.drawRoundedRect(band, 5 * scale, 5 * scale);
            drawMarker(p, QPointF(band.right() + (MarkerRadius + Gap) * scale, at),
                       MarkerShape::Diamond, MarkerRadius * scale, Highlight, QPen(Ink, scale));
        } else if (entry.kept) {
            // Same box as the current entry's, one Gap beyond the value on the left and the name
            // on the right.
            const QRectF band(
                axisX - textGap - valueWidth - Gap * scale, at - m.height() / 2 - 2 * scale,
                valueWidth + nameWidth + 2 * textGap + 2 * Gap * scale, m.height() + 4 * scale);
            p.setPen(QPen(Quiet, 1.5 * scale, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(band, 5 * scale, 5 * scale);
            p.setPen(Quiet);
            p.setFont(fonts.ticks);
            p.drawText(QRectF(band.right() + Gap * scale, at - m.height() / 2,
                              area.right() - band.right() - Gap * scale, m.height()),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QCoreApplication::translate("shell::Graph", "confronto"));
        }
        // Both branches above leave their own pen behind, and the texts below are drawn with this
        // one too.
        p.setPen(QPen(Ink, AxisWidth * scale));
        p.drawLine(QPointF(axisX - TickLength * scale, at),
                   QPointF(axisX + TickLength * scale, at));
        // The kept entry's label has switched to the ticks font; the texts need the font their
        // widths were measured in.
        p.setFont(font);
        p.drawText(
            QRectF(axisX - textGap - valueWidth, at - m.height() / 2, valueWidth, m.height()),
            Qt::AlignRight | Qt::AlignVCenter, entry.valueText);
        p.drawText(QRectF(axisX + textGap, at - m.height() / 2, nameWidth, m.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, entry.name);
    }
}

} // namespace shell
