// The zoom of a window: the steps a user can choose, the step that fits a screen, and the
// uniform scale that fills the screen in presentation mode. Pure functions of sizes in pixels.
#pragma once

#include <QPoint>
#include <QSize>

#include <array>

namespace shell {

// The zoom steps in percent, smallest first; 100 is the window exactly as its table draws it.
inline constexpr std::array<int, 12> ZoomSteps{50,  67,  75,  90,  100, 110,
                                               125, 150, 175, 200, 250, 300};
inline constexpr int NormalZoom = 100;

// Room that a window's title bar and borders take beyond its client area, in pixels.
inline constexpr QSize WindowDecoration{16, 40};

// The step nearest to `percent` (the lower one of two equally near).
int nearestZoomStep(int percent);
// The next step up (`direction` > 0) or down from `percent`, or the last step at either end.
int nextZoomStep(int percent, int direction);
// The largest step up to `wanted` at which a client area of `client` pixels at 100 %, with the
// window's decoration, fits `available`; the smallest step when none fits.
int fittingZoomStep(QSize client, QSize available, int wanted);

// A size in pixels at 100 % scaled to `scale`, each side rounded to the nearest pixel.
QSize scaledSize(QSize size, double scale);

// The content's place in presentation mode: scaled uniformly to the largest size that fits the
// window, centred in it.
struct Presentation {
    double scale = 1.0;
    QPoint offset;
};
Presentation presentationFor(QSize client, QSize window);

} // namespace shell
