// Timing benchmark of a whole dive in Corvalen's window: speed "6", Start, and 401 ticks to the
// 40 m target. Prints the wall time of the dive and the share of one core that it used.
// Arguments: "--zoom PERCENT" zooms the window, "--present" dives in presentation mode.
#include "dive/form1.h"
#include "shell/widgets/fonts.h"
#include "shell/window/windowpresenter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Case {
    int zoomPercent = 100;
    bool presenting = false;
};

Case caseOf(int argc, char** argv) {
    Case c;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--zoom") && i + 1 < argc)
            c.zoomPercent = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--present"))
            c.presenting = true;
    }
    return c;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    shell::installFontSubstitutes();
    shell::WindowPresenter presenter;
    shell::setFormPresenter(&presenter);

    const Case c = caseOf(argc, argv);
    dive::Form1 form;
    form.load();
    shell::FormWindow* window = presenter.windowOf(form);
    window->setZoomPercent(c.zoomPercent);
    presenter.present(form, false);
    if (c.presenting)
        window->setPresenting(true);

    auto& timer = form.get<shell::Timer>("Timer1");
    int ticks = 0;
    QElapsedTimer clock;
    double cpuAtStart = 0;
    double wallSeconds = 0, cpuSeconds = 0;
    shell::Handler tick = timer.onTimer;
    timer.onTimer = [&] {
        tick();
        ++ticks;
        if (!timer.isEnabled()) {
            wallSeconds = double(clock.nsecsElapsed()) / 1e9;
            cpuSeconds = processCpuSeconds() - cpuAtStart;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    };
    QTimer::singleShot(500, [&] { // once the window is on the screen and idle
        form.get<shell::ComboBox>("Combo1").setText(QStringLiteral("6"));
        cpuAtStart = processCpuSeconds();
        clock.start();
        form.get<shell::CommandButton>("StartButton").click();
    });
    QApplication::exec();
    presenter.dismiss(form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const double expected = 4.01;
    const QSize size = window->size();
    char label[64];
    if (c.presenting)
        std::snprintf(label, sizeof label, "presentation %dx%d, scale %.2f", size.width(),
                      size.height(), window->scale());
    else
        std::snprintf(label, sizeof label, "zoom %d%%, %dx%d", c.zoomPercent, size.width(),
                      size.height());
    std::printf("dive (%s): %d ticks in %.3f s (%+.2f%% against %.2f s, goal 3%%), CPU %.2f%% of "
                "one core (goal %d%%)\n",
                label, ticks, wallSeconds, (wallSeconds - expected) / expected * 100, expected,
                cpuSeconds / wallSeconds * 100, c.presenting ? 5 : 3);
    return ticks == 401 ? 0 : 1;
}
