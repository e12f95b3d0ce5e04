// Markers, labels, the heading and upright texts of the graphs.
#include "graphstrokes.h"

#include "unitbreaks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QTextLayout>

#include <algorithm>

namespace shell::strokes {

QPen curvePen(const CurveLook& look, double scale) {
    // Flat caps end each dash at its own length. Round or square ones would add half the pen's
    // width at both ends, 1.75 pixels for a width of 3.5, and narrow the gaps that tell the styles
    // apart.
    QPen pen(look.colour, look.width * scale, look.dash, Qt::FlatCap, Qt::RoundJoin);
    return pen;
}

void drawMarker(QPainter& p, QPointF at, MarkerShape shape, double radius, const QColor& fill,
                const QPen& outline) {
    p.save();
    p.setPen(outline);
    p.setBrush(fill);
    // The radius is exact for the circle only. The other shapes reach further: the square's
    // corners and the diamond's tips to about 1.2 r, the triangle's lower corners to 1.25 r, which
    // is 8.75 pixels for a radius of 7, with half the outline's width on top.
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

// A narrow window's title wraps rather than loses its ends: at spaces only, numbers with their
// units, a readout between its items.
std::shared_ptr<QTextLayout> wrappedLayout(const QString& text, const QFont& font, double width,
                                           bool wholeItems) {
    auto layout = std::make_shared<QTextLayout>(
        wholeItems ? unbreakableItems(text) : unbreakableUnits(text), font);
    QTextOption option(Qt::AlignLeft); // each line is centred where it is drawn
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true); // drawn from the glyphs shaped here
    layout->beginLayout();
    // Each line needs its width before the next is created, since the next starts where this one
    // broke off. An invalid line marks the end of the text. The lines have no places of their own
    // until centreLines sets them.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
        line.setLineWidth(width);
    layout->endLayout();
    return layout;
}

QStringList headingLines(const QString& text, const QFont& font, double width, bool wholeItems) {
    const std::shared_ptr<QTextLayout> layout = wrappedLayout(text, font, width, wholeItems);
    QStringList lines;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        // The positions refer to the layout's own text, which went through the unbreakable form,
        // so the piece is cut from that and not from `text`. Trimming drops the space left at a
        // break, which would pull the centred line to one side.
        lines << layout->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    return lines;
}

void centreLines(QTextLayout& layout, double left, double top, double width) {
    const double height = QFontMetricsF(layout.font()).height();
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        line.setPosition(QPointF(left + (width - line.naturalTextWidth()) / 2, top + i * height));
    }
}

void drawLabel(QPainter& p, const QRectF& box, const QString& text, double scale) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 225));
    // `box` is the text's own rectangle, and the field grows from it by the same margins that
    // placeLabels reserves. The two have to change together, or labels cover more than the room
    // found for them.
    p.drawRoundedRect(box.adjusted(-3 * scale, -1 * scale, 3 * scale, 1 * scale), 3 * scale,
                      3 * scale);
    p.setPen(Ink);
    // The text takes the painter's current font, so the caller has to set the one that the box was
    // measured with.
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

namespace {

// Draws `lines` centred in the width from `left` to `left + width`, the first one's top at
// `top`; returns the height they took.
double drawCentredLines(QPainter& p, double left, double top, double width,
                        const QStringList& lines) {
    // Measures with the painter's font, which the callers set just before.
    const QFontMetricsF metrics(p.font());
    double y = top;
    for (const QString& line : lines) {
        p.drawText(QRectF(left, y, width, metrics.height()), Qt::AlignHCenter | Qt::AlignTop, line);
        y += metrics.height();
    }
    return std::max(metrics.height(), y - top);
}

} // namespace

Heading headingOf(const Graph& graph, const QRectF& area, const Fonts& fonts, double scale) {
    Heading h;
    h.title = headingLines(graph.title, fonts.title, area.width(), false);
    h.titleTop = area.top() + Margin * scale;
    // An empty title still takes one line. With the area's top at 0, scale 1 and two title lines
    // of 30 pixels, the readout would start at 14 + 60 = 74.
    h.readoutTop =
        h.titleTop + std::max(1.0, double(h.title.size())) * QFontMetricsF(fonts.title).height();
    h.bottom = h.readoutTop;
    if (!graph.readout.isEmpty()) {
        h.readout = headingLines(graph.readout, fonts.ticks, area.width(), true);
        // Half a gap parts the readout from the title only where there is a readout. In the
        // example above it moves to 77, and one line of 20 pixels puts the bottom at 97.
        h.readoutTop += Gap * scale * 0.5;
        h.bottom = h.readoutTop + double(h.readout.size()) * QFontMetricsF(fonts.ticks).height();
    }
    return h;
}

void drawTitle(QPainter& p, const Heading& heading, const QRectF& area, const Fonts& fonts) {
    // The pen and font stay changed after this call; paintStill puts them back with its own save
    // and restore.
    p.setPen(Ink);
    p.setFont(fonts.title);
    drawCentredLines(p, area.left(), heading.titleTop, area.width(), heading.title);
}

void drawReadout(QPainter& p, const Heading& heading, const QRectF& area, const Fonts& fonts) {
    if (heading.readout.isEmpty())
        return;
    // The font has to be the one headingOf broke the lines with, or they may no longer fit the
    // width.
    p.setFont(fonts.ticks);
    p.setPen(Quiet);
    drawCentredLines(p, area.left(), heading.readoutTop, area.width(), heading.readout);
}

double drawHeading(QPainter& p, const Graph& graph, const QRectF& area, const Fonts& fonts,
                   double scale) {
    const Heading heading = headingOf(graph, area, fonts, scale);
    drawTitle(p, heading, area, fonts);
    drawReadout(p, heading, area, fonts);
    // The height counts from the area's top, so it includes the margin above the title.
    return heading.bottom - area.top();
}

void drawRotated(QPainter& p, QPointF centre, const QString& text, double angle) {
    p.save();
    // Moving comes before turning, so the text turns about its own centre. The other way round the
    // centre itself would swing about the origin: at -90 degrees, (20, 300) would end up at (300,
    // -20).
    p.translate(centre);
    p.rotate(angle);
    const QFontMetricsF metrics(p.font());
    const double w = metrics.horizontalAdvance(text) + 2;
    p.drawText(QRectF(-w / 2, -metrics.height() / 2, w, metrics.height()), Qt::AlignCenter, text);
    p.restore();
}

} // namespace shell::strokes
