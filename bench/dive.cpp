// Timing benchmark of a whole dive in Corvalen's window: speed "6", Start, and 401 ticks to the
// 40 m target. Prints the wall time of the dive and the share of one core that it used.
#include "dive/form1.h"
#include "shell/view/program.h"
#include "shell/view/windowpresenter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    shell::installFontSubstitutes();
    shell::WindowPresenter presenter;
    shell::setFormPresenter(&presenter);

    dive::Form1 form;
    form.load();
    presenter.present(form, false);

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
    std::printf("dive: %d ticks in %.3f s (%+.2f%% against %.2f s), CPU %.2f%% of one core\n",
                ticks, wallSeconds, (wallSeconds - expected) / expected * 100, expected,
                cpuSeconds / wallSeconds * 100);
    return ticks == 401 ? 0 : 1;
}
