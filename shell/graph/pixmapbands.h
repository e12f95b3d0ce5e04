// Drawing a pixmap in bands of a few dozen lines: Qt's raster engine hands a fill of more than
// about a hundred lines to a pool of threads, and for the narrow, tall pieces that a tick repaints
// (the live line, the still layer under it) waking the threads costs far more than the pixels.
#pragma once

#include <QPointF>
#include <QRectF>

class QPainter;
class QPixmap;

namespace shell {

// The lines of a band, in the pixmap's own pixels: fewer than the engine shares out.
inline constexpr int PixmapBandLines = 90;

// `source`, in the pixmap's own pixels, drawn with its top-left corner at `at`, at the pixmap's
// pixel ratio: the same pixels as one drawPixmap() of it.
void drawPixmapInBands(QPainter& p, QPointF at, const QPixmap& pixmap, const QRectF& source);
void drawPixmapInBands(QPainter& p, QPointF at, const QPixmap& pixmap);

} // namespace shell
