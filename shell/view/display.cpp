// The first showing of windows: zoom from the command line or the settings, fitted to the screen.
#include "display.h"

#include "formwindow.h"
#include "zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace shell {

namespace {

const QString ZoomKey = QStringLiteral("zoom");

// Without any screen the size is QWIDGETSIZE_MAX each way, so the screen puts no practical limit
// on the zoom.
QSize availableSize(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace

int rememberedZoom() {
    return QSettings().value(ZoomKey, 0).toInt();
}

void rememberZoom(int percent) {
    QSettings().setValue(ZoomKey, percent);
}

// Zero or less means not given: asked 0 and remembered 150 start from 150, while 0 and 0 start
// from NormalZoom. The step nearest to that is then fitted to the available size.
int openingZoom(int asked, int remembered, QSize client, QSize available) {
    const int wanted = asked > 0 ? asked : remembered > 0 ? remembered : NormalZoom;
    return fittingZoomStep(client, available, nearestZoomStep(wanted));
}

void showMainWindow(FormWindow& window, const DisplayOptions& options) {
    window.setZoomPercent(openingZoom(options.zoomPercent, rememberedZoom(),
                                      window.normalClientSize(), availableSize(window)));
    window.enableZoomKeys();
    // Attached only after the opening zoom is set, so this callback does not store a zoom that was
    // merely fitted to this screen.
    window.onZoomChanged = [](int percent) { rememberZoom(percent); };
    window.show();
    if (options.fullScreen)
        window.setPresenting(true);
}

void openAtScaleOf(FormWindow& dialog, const FormWindow& opener) {
    // A dialog already on screen keeps its scale.
    if (dialog.isVisible())
        return;
    const QSize client = dialog.normalClientSize();
    const QSize available = availableSize(opener);
    double scale = opener.scale();
    const QSize outer = scaledSize(client, scale) + WindowDecoration;
    // If the scaled client plus decoration fits, the opener's exact scale is kept; otherwise a
    // fitted percent step is divided back into a factor, 75 giving 0.75.
    if (outer.width() > available.width() || outer.height() > available.height())
        scale = fittingZoomStep(client, available, nearestZoomStep(int(scale * 100))) / 100.0;
    dialog.setScale(scale);
}

} // namespace shell
