// Timing benchmark of a whole dive in Corvalen's window: speed "6", Start, and 401 ticks to the
// 40 m target. Prints the wall time of the dive, the share of one core that the program used and,
// on X11 under Linux, the share that the X server spent meanwhile, mostly on the program's
// requests. Arguments: "--zoom PERCENT" zooms the window, "--present" dives in presentation mode,
// "--graph" and "--table" dive with the graph or the table of values open beside the window,
// "--tools" with both.
// Whether the accessibility bus is on is read from Qt; tools/bench.sh runs a case with a
// listener on it. Under callgrind only the dive is counted, in the dump named "dive".
#include "dive/form1.h"
#include "shell/app/framesalongtheconnection.h"
#include "shell/teacher/teachertools.h"
#include "shell/widgets/fonts.h"
#include "shell/window/windowpresenter.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#ifdef __linux__
#include <QGuiApplication>
#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The X server's own CPU time, in seconds, or a negative number where it cannot be read: the
// server is the peer of the program's connection, its time in /proc.
double xServerCpuSeconds() {
#ifdef __linux__
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return -1;
    using Descriptor = int (*)(void*);
    auto descriptorOf =
        reinterpret_cast<Descriptor>(dlsym(RTLD_DEFAULT, "xcb_get_file_descriptor"));
    if (!descriptorOf)
        return -1;
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(descriptorOf(x11->connection()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        peer.pid <= 0)
        return -1;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(peer.pid));
    FILE* stat = std::fopen(path, "r");
    if (!stat)
        return -1;
    char line[1024] = {};
    const bool read = std::fgets(line, sizeof line, stat) != nullptr;
    std::fclose(stat);
    const char* afterName = read ? std::strrchr(line, ')') : nullptr;
    unsigned long user = 0, system = 0;
    // Past the name: state, then ten fields, then user and system time in clock ticks.
    if (!afterName ||
        std::sscanf(afterName + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user,
                    &system) != 2)
        return -1;
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
#else
    return -1;
#endif
}

struct Case {
    int zoomPercent = 100;
    bool presenting = false;
    bool graph = false;
    bool table = false;
};

Case caseOf(int argc, char** argv) {
    Case c;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--zoom") && i + 1 < argc)
            c.zoomPercent = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--present"))
            c.presenting = true;
        else if (!std::strcmp(argv[i], "--tools"))
            c.graph = c.table = true;
        else if (!std::strcmp(argv[i], "--graph"))
            c.graph = true;
        else if (!std::strcmp(argv[i], "--table"))
            c.table = true;
    }
    return c;
}

// The goal for the program's share of one core, in percent; 0: none set.
double goalOf(const Case& c, bool accessibilityOn) {
    if (c.graph || c.table)
        return 0; // measured against the same dive without them: tools/bench.sh
    if (accessibilityOn)
        return c.presenting || c.zoomPercent != 100 ? 0 : 4;
    if (c.presenting)
        return 4;
    return c.zoomPercent == 100 ? 2.5 : 0;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<shell::FramesAlongTheConnection> frames(std::in_place); // as the program does
    QApplication application(argc, argv);
    frames.reset();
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
    shell::TeacherTools& tools = shell::installTeacherTools(*window);
    if (c.graph)
        tools.showGraph();
    if (c.table)
        tools.showTable();

    auto& timer = form.get<shell::Timer>("Timer1");
    int ticks = 0;
    QElapsedTimer clock;
    double cpuAtStart = 0, xAtStart = 0;
    double diveSeconds = 0, wallSeconds = 0, cpuSeconds = 0, xSeconds = -1;
    bool accessibilityOn = false;
    shell::Handler tick = timer.onTimer;
    timer.onTimer = [&] {
        tick();
        ++ticks;
        if (!timer.isEnabled()) {
            diveSeconds = double(clock.nsecsElapsed()) / 1e9;
            // The CPU is counted until the last frame is on the screen.
            QTimer::singleShot(30, qApp, [&] {
                wallSeconds = double(clock.nsecsElapsed()) / 1e9;
                cpuSeconds = processCpuSeconds() - cpuAtStart;
                const double x = xServerCpuSeconds();
                xSeconds = x >= 0 && xAtStart >= 0 ? x - xAtStart : -1;
                CALLGRIND_DUMP_STATS_AT("dive");
                QCoreApplication::quit();
            });
        }
    };
    QTimer::singleShot(500, [&] { // once the window is on the screen and idle
        form.get<shell::ComboBox>("Combo1").setText(QStringLiteral("6"));
        accessibilityOn = QAccessible::isActive();
        CALLGRIND_ZERO_STATS;
        xAtStart = xServerCpuSeconds();
        cpuAtStart = processCpuSeconds();
        clock.start();
        form.get<shell::CommandButton>("StartButton").click();
    });
    QApplication::exec();
    presenter.dismiss(form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // 401 ticks of 10 ms from the click on Start to the last tick.
    const double expected = 4.01;
    const QSize size = window->size();
    char label[128];
    const char* bus = accessibilityOn ? ", accessibility bus on" : "";
    const char* open = c.graph && c.table ? ", graph and table open"
                       : c.graph          ? ", graph open"
                       : c.table          ? ", table open"
                                          : "";
    if (c.presenting)
        std::snprintf(label, sizeof label, "presentation %dx%d, scale %.2f%s%s", size.width(),
                      size.height(), window->scale(), bus, open);
    else
        std::snprintf(label, sizeof label, "zoom %d%%, %dx%d%s%s", c.zoomPercent, size.width(),
                      size.height(), bus, open);
    char goal[32] = "no goal";
    if (const double g = goalOf(c, accessibilityOn); g > 0)
        std::snprintf(goal, sizeof goal, "goal %.1f%%", g);
    char server[64] = "";
    if (xSeconds >= 0)
        std::snprintf(server, sizeof server, ", X server %.2f%%", xSeconds / wallSeconds * 100);
    std::printf("dive (%s): %d ticks in %.3f s (%+.2f%% against %.2f s, goal 3%%), CPU %.2f%% of "
                "one core (%s)%s\n",
                label, ticks, diveSeconds, (diveSeconds - expected) / expected * 100, expected,
                cpuSeconds / wallSeconds * 100, goal, server);
    return ticks == 401 ? 0 : 1;
}
