// Rounding widths and edges to the device's pixels.
#include "devicepixels.h"

#include "painting.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

// The boundary between device pixels nearest to a device coordinate, halves upwards, as the
// raster engine fills rectangles.
int nearestBoundary(double device) {
    return int(std::floor(device + 0.5));
}

// A band `width` device pixels wide centred on `centre`.
int bandStart(double centre, int width) {
    return nearestBoundary(centre - width / 2.0);
}

} // namespace

DevicePixels::DevicePixels(const QPainter& painter) : toDevice_(painter.deviceTransform()) {}

bool DevicePixels::isGrid() const {
    return toDevice_.type() <= QTransform::TxScale && toDevice_.m11() > 0 && toDevice_.m22() > 0;
}

bool DevicePixels::isOneToOne() const {
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-9; };
    return isGrid() && std::abs(toDevice_.m11() * TwipsPerPixel - 1) < 1e-9 &&
           std::abs(toDevice_.m22() * TwipsPerPixel - 1) < 1e-9 && whole(toDevice_.dx()) &&
           whole(toDevice_.dy());
}

int DevicePixels::widthX(double pixels) const {
    return std::max(1, nearestBoundary(pixels * TwipsPerPixel * toDevice_.m11()));
}

int DevicePixels::widthY(double pixels) const {
    return std::max(1, nearestBoundary(pixels * TwipsPerPixel * toDevice_.m22()));
}

double DevicePixels::deviceX(double twips) const {
    return twips * toDevice_.m11() + toDevice_.dx();
}

double DevicePixels::deviceY(double twips) const {
    return twips * toDevice_.m22() + toDevice_.dy();
}

QRect DevicePixels::lineBand(QPointF a, QPointF b, int pixels, double reach) const {
    // At 100 % a line of odd width is centred on the middle of its pixel, one of even width on
    // the pixel's edge.
    const double middle = pixels % 2 == 1 ? TwipsPerPixel / 2 : 0;
    const double past = reach * TwipsPerPixel;
    if (a.x() == b.x()) { // vertical
        const int width = widthX(pixels);
        const int left = bandStart(deviceX(a.x() + middle), width);
        const int top = nearestBoundary(deviceY(std::min(a.y(), b.y()) - past));
        const int bottom = nearestBoundary(deviceY(std::max(a.y(), b.y()) + past));
        return QRect(left, top, width, bottom - top);
    }
    const int width = widthY(pixels);
    const int top = bandStart(deviceY(a.y() + middle), width);
    const int left = nearestBoundary(deviceX(std::min(a.x(), b.x()) - past));
    const int right = nearestBoundary(deviceX(std::max(a.x(), b.x()) + past));
    return QRect(left, top, right - left, width);
}

QRect DevicePixels::snapped(const QRectF& twips) const {
    const QRectF r = twips.normalized();
    const int left = nearestBoundary(deviceX(r.left()));
    const int top = nearestBoundary(deviceY(r.top()));
    const int right = nearestBoundary(deviceX(r.right()));
    const int bottom = nearestBoundary(deviceY(r.bottom()));
    return QRect(left, top, right - left, bottom - top);
}

QTransform DevicePixels::deviceUnits(const QPainter& painter) const {
    // The world transform whose product with the rest of the painter's transform is the
    // identity in device pixels.
    return toDevice_.inverted() * painter.worldTransform();
}

} // namespace shell
