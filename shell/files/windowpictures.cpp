// Rendering widgets into pictures at a device pixel ratio, and handing them on.
#include "windowpictures.h"

#include "shell/access/windowaccessible.h"
#include "shell/window/formwindow.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

// Dots per metre of a screen at 96 dots per inch, the pixels of the twips.
constexpr double ScreenDotsPerMetre = 96 / 0.0254;

} // namespace

QImage pictureOf(QWidget& widget, double scale) {
    const double ratio = std::max(1.0, SmallestPictureScale / std::max(scale, 1e-3));
    const QSize size = widget.size();
    QImage picture(
        QSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio))),
        QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    widget.render(&picture);
    const int dotsPerMetre = int(std::lround(ScreenDotsPerMetre * ratio));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    return picture;
}

QImage pictureOf(FormWindow& window) {
    window.flushFrame();
    return pictureOf(*window.content(), window.scale());
}

void copyToClipboard(const QImage& picture, QWidget& window) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->setImage(picture);
    announceWhenActive(&window, QStringLiteral("Immagine copiata negli appunti"));
}

QByteArray pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace shell
