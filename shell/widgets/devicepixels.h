// Lines and outlines on whole device pixels at any zoom: a width at 100 % becomes the same
// whole number of device pixels wherever it is drawn, and edges land between device pixels, so
// that lines of one width at 100 % keep one width at 110 %, 175 % or on a projector.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>

class QPainter;

namespace shell {

// The device pixels under a painter whose unit is the twip.
class DevicePixels {
public:
    explicit DevicePixels(const QPainter& painter);

    // Whether the painter draws the tables' pixels one to one, as at 100 % on an ordinary
    // screen: there everything is drawn exactly as the tables have always been drawn.
    bool isOneToOne() const;
    // Whether the painter only scales and moves, so that device pixels lie on a grid of twips.
    bool isGrid() const;

    // `pixels` wide at 100 %, in whole device pixels across the x or the y axis, at least one.
    int widthX(double pixels) const;
    int widthY(double pixels) const;

    // The band of device pixels that a straight line from `a` to `b` (twips, one coordinate the
    // same at both ends) `pixels` wide at 100 % covers: across, its width in device pixels,
    // centred where 100 % centres it; along, from one end to the other, reaching `reach` pixels
    // at 100 % past each end.
    QRect lineBand(QPointF a, QPointF b, int pixels, double reach) const;
    // A rectangle in twips with each edge on the nearest boundary between device pixels.
    QRect snapped(const QRectF& twips) const;

    // A point in twips in device pixels.
    QPointF map(QPointF twips) const { return toDevice_.map(twips); }
    // A width of whole device pixels across the x axis, in twips.
    double twipsAcross(int devicePixels) const { return devicePixels / toDevice_.m11(); }

    // The painter's transform that draws in device pixels, for `painter`'s current state.
    QTransform deviceUnits(const QPainter& painter) const;

private:
    double deviceX(double twips) const;
    double deviceY(double twips) const;
    QTransform toDevice_;
};

} // namespace shell
