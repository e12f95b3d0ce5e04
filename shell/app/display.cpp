// The first showing of the main window: zoom from the command line or the settings, fitted to
// the screen.
#include "display.h"

#include "language.h"
#include "settingsfile.h"
#include "shell/teacher/teachertools.h"
#include "shell/window/formwindow.h"
#include "shell/window/screenfit.h"
#include "shell/window/zoom.h"

namespace shell {

namespace {

const QString ZoomKey = QStringLiteral("zoom");

} // namespace

int rememberedZoom() {
    const auto settings = openSettings();
    return settings ? settings->value(ZoomKey, 0).toInt() : 0;
}

void rememberZoom(int percent) {
    if (const auto settings = openSettings())
        settings->setValue(ZoomKey, percent);
}

int openingZoom(int asked, int remembered, QSize client, QSize available) {
    const int wanted = asked > 0 ? asked : remembered > 0 ? remembered : NormalZoom;
    return fittingZoomStep(client, available, nearestZoomStep(wanted));
}

void showMainWindow(FormWindow& window, const DisplayOptions& options) {
    window.setZoomPercent(openingZoom(options.zoomPercent, rememberedZoom(),
                                      window.normalClientSize(), availableSize(window)));
    window.enableZoomKeys();
    window.onZoomChanged = [](int percent) { rememberZoom(percent); };
    QList<OfferedLanguage> languages;
    for (const QString& code : programLanguages())
        languages.append({code, languageOwnName(code)});
    installTeacherTools(window).offerLanguages(std::move(languages), programLanguage,
                                               [](const QString& code) {
                                                   installProgramLanguage(code);
                                                   rememberLanguage(code);
                                               });
    // Straight into presentation mode, without showing the normal window first: leaving it then
    // places the window anew.
    if (options.fullScreen)
        window.setPresenting(true);
    else
        window.show();
}

} // namespace shell
