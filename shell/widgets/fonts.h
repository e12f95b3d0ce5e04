// Qt fonts for the faces and point sizes that the tables name. Twips are fixed at 96 dots per
// inch, so widget fonts are sized in pixels and canvas fonts in twips, never by the screen's DPI.
#pragma once

#include "shell/model/control.h"

#include <QFont>

namespace shell {

// For a widget: pixel size at 96 dpi (14.25 points: 19 pixels), times the window's zoom.
QFont widgetFont(const Font& font, double scale = 1.0);

// Tells Qt which installed faces stand for the faces that the tables name ("Arial",
// "MS Sans Serif"). A program calls it at start; a test that paints text calls it too.
void installFontSubstitutes();

} // namespace shell
