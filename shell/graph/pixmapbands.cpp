// A pixmap drawn band by band.
#include "pixmapbands.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace shell {

// Walks down the source in strips and paints each with its own drawPixmap call; a source of no
// height paints nothing.
void drawPixmapInBands(QPainter& p, QPointF at, const QPixmap& pixmap, const QRectF& source) {
    const qreal ratio = pixmap.devicePixelRatio();
    for (qreal top = source.top(); top < source.bottom(); top += PixmapBandLines) {
        // The last band takes what is left: 200 lines go as 90, 90 and 20.
        const qreal lines = std::min<qreal>(PixmapBandLines, source.bottom() - top);
        const QRectF band(source.left(), top, source.width(), lines);
        // At ratio 2 the second band lands 45 units lower.
        p.drawPixmap(QRectF(at + (band.topLeft() - source.topLeft()) / ratio, band.size() / ratio),
                     pixmap, band);
    }
}

void drawPixmapInBands(QPainter& p, QPointF at, const QPixmap& pixmap) {
    drawPixmapInBands(p, at, pixmap, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
}

} // namespace shell
