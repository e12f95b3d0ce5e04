// Fitting windows to the screen they are on.
#include "screenfit.h"

#include "formwindow.h"
#include "zoom.h"

#include <QGuiApplication>
#include <QScreen>

namespace shell {

QSize availableSize(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void openAtScaleOf(FormWindow& dialog, const FormWindow& opener) {
    if (dialog.isVisible())
        return;
    const QSize client = dialog.normalClientSize();
    const QSize available = availableSize(opener);
    double scale = opener.scale();
    const QSize outer = scaledSize(client, scale) + WindowDecoration;
    if (outer.width() > available.width() || outer.height() > available.height())
        scale = fittingZoomStep(client, available, nearestZoomStep(int(scale * 100))) / 100.0;
    dialog.setScale(scale);
}

} // namespace shell
