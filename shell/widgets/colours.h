// Colour values of the tables as Qt colours, and the one light palette that every window is
// drawn with, whatever the desktop's theme.
#pragma once

#include "shell/model/colour.h"

#include <QColor>
#include <QPalette>

namespace shell {

// A fixed colour as it stands; a system colour as the palette's role that plays its part. The
// windows carry classicPalette(), so system colours take their classic light values.
QColor toQColor(Colour value, const QPalette& palette);

// The toolkit's classic light palette, built from fixed values with every role of every group
// set, so that nothing of a dark desktop theme shows through. The scenes are designed with fixed
// colours beside the system ones and stay readable only on this palette.
const QPalette& classicPalette();

// The application's look on every desktop: the toolkit's Fusion style and the light palette, for
// the windows and for the menus and lists opened from them.
void installClassicLook();

} // namespace shell
