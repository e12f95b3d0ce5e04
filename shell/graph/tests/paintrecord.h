// A paint device that keeps what is painted on it instead of pixels: each text with its box, each
// open line with its pen, each filled shape with its colour, each pixmap with its place, all in
// the device's pixels. A test asks it where a drawing put a thing.
#pragma once

#include <QBrush>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <vector>

namespace paintrecord {

struct Text {
    QString text;
    QRectF box; // from the ascent above its baseline to the descent below, its advance wide
};

struct Line {
    QPolygonF points;
    QPen pen;
};

struct Shape {
    QRectF bounds;
    QColor fill;
};

struct Drawing {
    std::vector<Text> texts;
    std::vector<Line> lines; // polylines; the straight lines of grids and ticks are left out
    std::vector<Shape> shapes;
    std::vector<QRectF> pixmaps;
};

class Engine : public QPaintEngine {
public:
    explicit Engine(Drawing& drawing) : QPaintEngine(AllFeatures), drawing_(drawing) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyPen)
            pen_ = state.pen();
        if (state.state() & DirtyBrush)
            brush_ = state.brush();
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QRectF box(at.x(), at.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        drawing_.texts.push_back({item.text(), transform_.mapRect(box)});
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << transform_.map(points[i]);
        if (mode == PolylineMode)
            drawing_.lines.push_back({polygon, pen_});
        else
            drawing_.shapes.push_back({polygon.boundingRect(), brush_.color()});
    }
    void drawLines(const QLineF*, int) override {}
    void drawPath(const QPainterPath& path) override {
        if (brush_.style() != Qt::NoBrush)
            drawing_.shapes.push_back({transform_.map(path).boundingRect(), brush_.color()});
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override {
        drawing_.pixmaps.push_back(transform_.mapRect(r));
    }

private:
    Drawing& drawing_;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
};

// A device of `size` pixels at 96 dots an inch, one device pixel a pixel.
class Device : public QPaintDevice {
public:
    explicit Device(QSize size) : size_(size), engine_(drawing) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    Drawing drawing;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return size_.width() * 254 / 960;
        case PdmHeightMM:
            return size_.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    QSize size_;
    mutable Engine engine_;
};

} // namespace paintrecord
