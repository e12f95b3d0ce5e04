// Painting the graphical controls (labels, shapes, lines, images) in twips.
#pragma once

#include "shell/model/control.h"

#include <QPalette>
#include <QRectF>

class QPainter;

namespace shell {

constexpr double TwipsPerPixel = 15.0; // at 96 dots per inch

// What painting the control can touch, in twips, including its outline.
QRectF paintBounds(const Control& control);

// Paints one graphical control with the painter's world transform in twips.
void paintControl(QPainter& painter, const Control& control, const QPalette& palette);

} // namespace shell
