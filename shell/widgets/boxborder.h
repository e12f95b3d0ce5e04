// The sunken two-line border of a classic text box, and the insets of its text.
#pragma once

#include <QMargins>

class QColor;
class QPainter;
class QSize;

namespace shell {

class Zoomed;

// A dark outer and darker inner shadow on the top and left, a white outer and `face` inner light
// on the bottom and right, each line `t` pixels wide, around a box of `size`.
void paintSunkenBorder(QPainter& painter, const QSize& size, int t, const QColor& face);

// A text box's text keeps two pixels (at 100 %) inside its border, besides the line edit's own
// two; a right-aligned box keeps only the line edit's own on its left, the side where only its
// widest texts reach ("103991.45" of the barometer), so that they show whole at every zoom.
QMargins boxTextMargins(bool rightAligned, const Zoomed& zoom);

} // namespace shell
