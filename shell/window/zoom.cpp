// The zoom steps and the fit rules.
#include "zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace shell {

int nearestZoomStep(int percent) {
    int best = ZoomSteps.front();
    // The steps ascend and the comparison is strict, so a tie keeps the lower one: 105 gives 100,
    // not 110.
    for (int step : ZoomSteps)
        if (std::abs(step - percent) < std::abs(best - percent))
            best = step;
    return best;
}

int nextZoomStep(int percent, int direction) {
    if (direction > 0) {
        for (int step : ZoomSteps)
            if (step > percent)
                return step;
        // At an end the step itself comes back, which FormWindow compares with its current zoom to
        // refuse the command.
        return ZoomSteps.back();
    }
    for (auto it = ZoomSteps.rbegin(); it != ZoomSteps.rend(); ++it)
        if (*it < percent)
            return *it;
    return ZoomSteps.front();
}

QSize scaledSize(QSize size, double scale) {
    return QSize(int(std::lround(size.width() * scale)), int(std::lround(size.height() * scale)));
}

int fittingZoomStep(QSize client, QSize available, int wanted) {
    int fitting = ZoomSteps.front();
    for (int step : ZoomSteps) {
        if (step > wanted)
            break;
        // The decoration is added after scaling, since the frame does not grow with the zoom:
        // 800x600 at 110 % needs 896x700.
        const QSize outer = scaledSize(client, step / 100.0) + WindowDecoration;
        if (outer.width() <= available.width() && outer.height() <= available.height())
            fitting = step;
    }
    return fitting;
}

Presentation presentationFor(QSize client, QSize window) {
    // An empty size would make the divisions below divide by zero or give a zero scale.
    if (client.isEmpty() || window.isEmpty())
        return {};
    // The tighter side decides: 800x600 in 1920x1080 gives min(2.4, 1.8) = 1.8, so 1440x1080 at
    // offset (240, 0).
    const double scale = std::min(double(window.width()) / client.width(),
                                  double(window.height()) / client.height());
    const QSize content = scaledSize(client, scale);
    return {scale, QPoint((window.width() - content.width()) / 2,
                          (window.height() - content.height()) / 2)};
}

} // namespace shell
