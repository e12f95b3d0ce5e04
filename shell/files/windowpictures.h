// Pictures of what a teacher shows, for slides and handouts: a window's content as drawn at its
// zoom but never under twice its size at 100 %, so that it prints sharp; on the clipboard or as
// PNG bytes that keep that size when placed in a document.
#pragma once

#include <QByteArray>
#include <QImage>

class QWidget;

namespace shell {

class FormWindow;

// The smallest scale a picture is made at: twice the window at 100 %.
inline constexpr double SmallestPictureScale = 2.0;

// The form window's client area, its controls and scene, at max(its scale, 2): what pending
// ticks changed included, and none of the presentation mode's border.
QImage pictureOf(FormWindow& window);
// `widget` as drawn, at max(`scale`, 2) times its size at 100 %, where `scale` is the zoom it is
// drawn at now.
QImage pictureOf(QWidget& widget, double scale);

// Puts `picture` on the clipboard; a screen reader hears so through `window`.
void copyToClipboard(const QImage& picture, QWidget& window);
// PNG, with the resolution set so that the picture takes the window's size on the screen.
QByteArray pngBytes(const QImage& picture);

} // namespace shell
