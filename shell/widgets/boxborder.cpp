// Four plain lines around a text box: cheap enough to repaint on every tick.
#include "boxborder.h"

#include "zoomed.h"

#include <QColor>
#include <QPainter>
#include <QSize>

namespace shell {

void paintSunkenBorder(QPainter& p, const QSize& size, int t, const QColor& face) {
    const int w = size.width(), h = size.height();
    p.fillRect(0, 0, w - t, t, QColor(128, 128, 128)); // outer shadow, top and left
    p.fillRect(0, 0, t, h - t, QColor(128, 128, 128));
    p.fillRect(t, t, w - 3 * t, t, QColor(64, 64, 64)); // inner shadow
    p.fillRect(t, t, t, h - 3 * t, QColor(64, 64, 64));
    p.fillRect(0, h - t, w, t, Qt::white); // outer light, bottom and right
    p.fillRect(w - t, 0, t, h, Qt::white);
    p.fillRect(t, h - 2 * t, w - 2 * t, t, face); // inner light
    p.fillRect(w - 2 * t, t, t, h - 2 * t, face);
}

QMargins boxTextMargins(bool rightAligned, const Zoomed& zoom) {
    const int margin = zoom.scaled(2);
    return QMargins(rightAligned ? 0 : margin, margin, margin, margin);
}

} // namespace shell
