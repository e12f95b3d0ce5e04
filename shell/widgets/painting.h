// Painting the graphical controls (labels, shapes, lines, images) in twips.
#pragma once

#include "shell/model/controls.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QRectF>
#include <QStaticText>

#include <cmath>

class QPainter;

namespace shell {

constexpr double TwipsPerPixel = 15.0; // at 96 dots per inch

// A place or size in twips as the nearest whole pixel, for widgets and windows.
inline int wholePixels(float twips) {
    return int(std::lround(twips / TwipsPerPixel));
}

// A place or size in twips as the nearest whole pixel of a window zoomed by `scale`.
inline int scaledPixels(float twips, double scale) {
    return int(std::lround(twips * scale / TwipsPerPixel));
}

// Draws a picture into `target` (in the painter's units): the copy among the 1x picture and its
// sharper ones whose pixels best match the device pixels it covers, scaled smoothly when they do
// not match one to one.
void drawPicture(QPainter& painter, const QRectF& target, const QImage& picture,
                 const SharperCopies& sharper);

// What painting the control can touch, in twips, including its outline.
QRectF paintBounds(const Control& control);

// A label's caption laid out once, for painting it again and again.
struct LabelText {
    QStaticText text;
    QFont font;
    QSizeF box;            // the label's size in pixels that the caption was laid out for
    double spillLeft = 0;  // pixels a caption kept on its line reaches past the left edge
    double spillRight = 0; // and past the right edge
};

// Paints one graphical control with the painter's world transform in twips. A label keeps its
// laid-out caption in `text` when one is given.
void paintControl(QPainter& painter, const Control& control, const QPalette& palette,
                  LabelText* text = nullptr);

} // namespace shell
