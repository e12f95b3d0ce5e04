// How labels, shapes, lines and images look. The painter's unit is the twip; a pixel is 15. At
// 100 % lines and shapes draw the tables' exact pixels; at any other scale they land on whole
// device pixels.
#include "painting.h"

#include "captionlayout.h"
#include "colours.h"
#include "devicepixels.h"
#include "fonts.h"
#include "shell/model/controls.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

constexpr double Px = TwipsPerPixel;

Qt::PenStyle penStyleOf(BorderStyle style) {
    switch (style) {
    case BorderStyle::None:
        return Qt::NoPen;
    case BorderStyle::Dash:
        return Qt::DashLine;
    case BorderStyle::Dot:
        return Qt::DotLine;
    case BorderStyle::DashDot:
        return Qt::DashDotLine;
    case BorderStyle::DashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

QPen outlinePen(const Outline& outline, const QPalette& palette) {
    if (outline.style == BorderStyle::None || outline.width <= 0)
        return Qt::NoPen;
    QPen pen(toQColor(outline.colour, palette), std::max(1, outline.width) * Px);
    pen.setStyle(penStyleOf(outline.style));
    pen.setCapStyle(outline.width > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QRectF controlRect(const Control& c) {
    return QRectF(c.left(), c.top(), c.width(), c.height());
}

// A square or circle takes the smaller side, centred in the control's rectangle.
QRectF shapeRect(const Shape& s) {
    QRectF r = controlRect(s);
    if (s.shape == ShapeKind::Square || s.shape == ShapeKind::Circle ||
        s.shape == ShapeKind::RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    return r;
}

Qt::Alignment horizontalAlignment(Alignment a) {
    switch (a) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Centre:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

// The laid-out caption, kept from one paint to the next until the caption, the font or the
// label's size changes.
void prepareCaption(LabelText& text, const Label& label) {
    const QFont font = widgetFont(label.font());
    const QSizeF box(label.width() / Px, label.height() / Px);
    if (text.text.text() == label.caption() && text.font == font && text.box == box)
        return;
    const Qt::Alignment alignment = horizontalAlignment(label.alignment);
    const CaptionLayout layout = layOutCaption(label.caption(), font, box, alignment);
    text.font = font;
    text.box = box;
    text.spillLeft = layout.spillLeft;
    text.spillRight = layout.spillRight;
    text.text.setText(label.caption());
    text.text.setTextFormat(Qt::PlainText);
    text.text.setTextWidth(layout.textWidth);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WordWrap);
    text.text.setTextOption(option);
    text.text.setPerformanceHint(QStaticText::AggressiveCaching);
}

void paintLabel(QPainter& p, const Label& label, const QPalette& palette, LabelText& text) {
    const QRectF r = controlRect(label);
    if (label.backStyle == BackStyle::Opaque)
        p.fillRect(r, toQColor(label.backColour(), palette));
    if (label.caption().isEmpty())
        return;
    prepareCaption(text, label);
    // Text in pixels, so it is hinted like the widgets' text; the place is the label's twips.
    p.save();
    p.scale(Px, Px);
    p.setFont(text.font);
    p.setPen(toQColor(label.foreColour(), palette));
    const QRectF pixels =
        QRectF(r.left() / Px, r.top() / Px, r.width() / Px, r.height() / Px)
            .adjusted(-text.spillLeft, 0, text.spillRight, 0); // a caption kept on its line
    p.setClipRect(pixels, Qt::IntersectClip);
    p.drawStaticText(pixels.topLeft(), text.text);
    p.restore();
}

QPainterPath outlinePath(const Shape& s, const QRectF& r, double radius) {
    QPainterPath path;
    if (s.shape == ShapeKind::Oval || s.shape == ShapeKind::Circle)
        path.addEllipse(r);
    else if (s.shape == ShapeKind::RoundedRectangle || s.shape == ShapeKind::RoundedSquare)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    return path;
}

bool isCurved(const Shape& s) {
    return s.shape != ShapeKind::Rectangle && s.shape != ShapeKind::Square;
}

// Whether the rectangle's edges fall on device pixels' edges, the painter neither rotating nor
// shearing: a fill of whole pixels, whichever way it is drawn.
bool liesOnWholePixels(const QPainter& p, const QRectF& r) {
    const QTransform& t = p.combinedTransform();
    if (t.type() > QTransform::TxScale)
        return false;
    const QRectF device = t.mapRect(r);
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    return whole(device.left()) && whole(device.top()) && whole(device.right()) &&
           whole(device.bottom());
}

// The shape's fill, and its outline drawn with `pen` inside `outer`, in the painter's units.
void paintShapeIn(QPainter& p, const Shape& s, const QPalette& palette, const QRectF& outer,
                  QPen pen, double radius) {
    const double inset = pen.style() == Qt::NoPen ? 0 : pen.widthF() / 2;
    const QRectF r = outer.adjusted(inset, inset, -inset, -inset);
    p.setRenderHint(QPainter::Antialiasing, isCurved(s));
    if (!isCurved(s) && liesOnWholePixels(p, outer)) {
        // The same pixels as the outline's path would fill, without rasterizing it: the
        // backdrops behind a moving ball are repainted at every frame.
        if (s.backStyle == BackStyle::Opaque)
            p.fillRect(outer, toQColor(s.backColour(), palette));
        if (s.fillStyle == FillStyle::Solid)
            p.fillRect(outer, toQColor(s.fillColour, palette));
    } else {
        const QPainterPath fillArea = outlinePath(s, outer, radius);
        if (s.backStyle == BackStyle::Opaque)
            p.fillPath(fillArea, toQColor(s.backColour(), palette));
        if (s.fillStyle == FillStyle::Solid)
            p.fillPath(fillArea, toQColor(s.fillColour, palette));
    }
    if (pen.style() != Qt::NoPen) {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(outlinePath(s, r, radius));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

void paintShape(QPainter& p, const Shape& s, const QPalette& palette) {
    const QRectF outer = shapeRect(s);
    QPen pen = outlinePen(s.border, palette);
    const double radius = std::min(outer.width(), outer.height()) / 6;
    const DevicePixels device(p);
    if (device.isOneToOne() || !device.isGrid()) {
        paintShapeIn(p, s, palette, outer, pen, radius);
        return;
    }
    // Zoomed: the outline a whole number of device pixels wide. An oval keeps its exact size,
    // so that the ball grows smoothly; a rectangle's edges lie on device pixels.
    const int width = device.widthX(std::max(1, s.border.width));
    if (s.shape == ShapeKind::Oval || s.shape == ShapeKind::Circle) {
        if (pen.style() != Qt::NoPen)
            pen.setWidthF(device.twipsAcross(width));
        paintShapeIn(p, s, palette, outer, pen, radius);
        return;
    }
    if (pen.style() != Qt::NoPen)
        pen.setWidth(width);
    const QRect snapped = device.snapped(outer);
    p.save();
    p.setWorldTransform(device.deviceUnits(p));
    paintShapeIn(p, s, palette, snapped, pen, std::min(snapped.width(), snapped.height()) / 6.0);
    p.restore();
}

// The ends of a straight line at zoom, as 100 % draws them: a line one pixel wide ends flat, one
// of two or three pixels square, half its width (rounded down) past its end points, where its
// round caps of 100 % cover whole pixels; a wider one keeps its round caps.
constexpr int WidestSquareEnd = 3;

int squareReach(int pixels) {
    return pixels <= WidestSquareEnd ? pixels / 2 : 0;
}

// A straight line at zoom: a band of whole device pixels, its width at 100 % times the scale,
// rounded, so that lines of one width at 100 % all come out alike.
void paintStraightLine(QPainter& p, const Line& line, const QPen& pen, const DevicePixels& device) {
    const int pixels = std::max(1, line.border.width);
    const QPointF a(line.x1(), line.y1()), b(line.x2(), line.y2());
    const QRect band = device.lineBand(a, b, pixels, squareReach(pixels));
    p.save();
    p.setWorldTransform(device.deviceUnits(p));
    if (pixels <= WidestSquareEnd && pen.style() == Qt::SolidLine) {
        p.fillRect(band, pen.color());
    } else {
        // Along the band's middle, its width, with the pen's caps and dashes.
        const bool vertical = a.x() == b.x();
        const QRectF r(band);
        QPen across = pen;
        across.setWidth(vertical ? band.width() : band.height());
        p.setPen(across);
        if (vertical)
            p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        else
            p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    }
    p.restore();
}

void paintLine(QPainter& p, const Line& line, const QPalette& palette) {
    QPen pen = outlinePen(line.border, palette);
    if (pen.style() == Qt::NoPen)
        return;
    QPointF a(line.x1(), line.y1());
    QPointF b(line.x2(), line.y2());
    const bool straight = a.x() == b.x() || a.y() == b.y();
    const DevicePixels device(p);
    const bool zoomed = !device.isOneToOne() && device.isGrid();
    if (straight && zoomed) {
        paintStraightLine(p, line, pen, device);
        return;
    }
    if (zoomed) { // a slanting line: as at 100 %, a whole number of device pixels wide
        pen.setWidth(device.widthX(std::max(1, line.border.width)));
        p.save();
        p.setWorldTransform(device.deviceUnits(p));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(pen);
        p.drawLine(device.map(a), device.map(b));
        p.restore();
        return;
    }
    // An odd width centred on a pixel's middle covers whole pixels, so straight lines are crisp.
    if (straight && line.border.width % 2 == 1) {
        const QPointF half(a.x() == b.x() ? Px / 2 : 0, a.y() == b.y() ? Px / 2 : 0);
        a += half;
        b += half;
    }
    p.setRenderHint(QPainter::Antialiasing, !straight);
    p.setPen(pen);
    p.drawLine(a, b);
    p.setRenderHint(QPainter::Antialiasing, false);
}

void paintImage(QPainter& p, const Image& image) {
    if (image.picture().isNull())
        return;
    const QRectF r = controlRect(image);
    const QSizeF size = QSizeF(image.picture().size()) * Px;
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    drawPicture(p, QRectF(r.topLeft(), size), image.picture(), image.sharper());
    p.restore();
}

// How many of its own pixels a copy of the picture has for each pixel of the 1x picture.
double pixelRatioOf(const QImage& copy, const QImage& picture) {
    return double(copy.width()) / picture.width();
}

// The copy with the fewest pixels that still has one for each device pixel; the densest one
// when none has enough.
const QImage& copyFor(double deviceScale, const QImage& picture, const QList<QImage>& sharper) {
    const QImage* best = &picture;
    for (const QImage& copy : sharper) {
        if (copy.isNull())
            continue;
        const double ratio = pixelRatioOf(copy, picture);
        const double bestRatio = pixelRatioOf(*best, picture);
        const bool enough = ratio >= deviceScale - 0.01;
        const bool bestEnough = bestRatio >= deviceScale - 0.01;
        if ((enough && (!bestEnough || ratio < bestRatio)) || (!bestEnough && ratio > bestRatio))
            best = &copy;
    }
    return *best;
}

} // namespace

void drawPicture(QPainter& p, const QRectF& target, const QImage& picture,
                 const SharperCopies& sharper) {
    if (picture.isNull() || target.isEmpty())
        return;
    const double deviceScale = target.width() * p.deviceTransform().m11() / picture.width();
    const bool oneToOneScale = std::abs(deviceScale - 1) < 0.01;
    const QImage& copy = oneToOneScale ? picture : copyFor(deviceScale, picture, sharper.copies());
    const double devicePixels = deviceScale * picture.width();
    const bool oneToOne = std::abs(devicePixels - copy.width()) < 0.5;
    const bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::SmoothPixmapTransform, !oneToOne);
    p.drawImage(target, copy);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

QRectF paintBounds(const Control& c) {
    if (c.kind() == Kind::Line) {
        const auto& l = static_cast<const Line&>(c);
        const double grow = (l.border.width + 2) * Px;
        return QRectF(QPointF(l.x1(), l.y1()), QPointF(l.x2(), l.y2()))
            .normalized()
            .adjusted(-grow, -grow, grow, grow);
    }
    return controlRect(c).normalized().adjusted(-Px, -Px, Px, Px);
}

void paintControl(QPainter& p, const Control& c, const QPalette& palette, LabelText* text) {
    switch (c.kind()) {
    case Kind::Label: {
        LabelText scratch;
        paintLabel(p, static_cast<const Label&>(c), palette, text ? *text : scratch);
        break;
    }
    case Kind::Shape:
        paintShape(p, static_cast<const Shape&>(c), palette);
        break;
    case Kind::Line:
        paintLine(p, static_cast<const Line&>(c), palette);
        break;
    case Kind::Image:
        paintImage(p, static_cast<const Image&>(c));
        break;
    default:
        break;
    }
}

} // namespace shell
