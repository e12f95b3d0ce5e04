// The yardstick of a dive's cost: a bare Qt program that does a dive's visible work with plain
// widgets, in a window of Corvalen's size: four read-only line edits rewritten and a red circle
// moved down at every tick, 401 ticks at 10 ms. Prints its share of one core, measured as
// bench_dive measures the dive's, so that tools/bench.sh gives the dive's cost as a ratio to it,
// which holds from one machine to another where a share of a core does not.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdio>
#include <ctime>

namespace {

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The balloon: a red circle on a widget of its own, which Qt moves and repaints.
class Circle : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        p.setBrush(Qt::red);
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

constexpr int Ticks = 401;

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(818, 353); // Corvalen's window at 100 %
    QWidget scene(&window);
    scene.setGeometry(19, 16, 335, 322);
    scene.setAutoFillBackground(true);
    QPalette water = scene.palette();
    water.setColor(QPalette::Window, Qt::cyan);
    scene.setPalette(water);
    Circle circle(&scene);
    circle.setGeometry(204, 14, 66, 66);
    std::array<QLineEdit*, 4> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = new QLineEdit(&window);
        boxes[i]->setReadOnly(true);
        boxes[i]->setAlignment(Qt::AlignRight);
        boxes[i]->setGeometry(525, 214 + int(i) * 28, 73, 26);
    }
    window.show();

    int tick = 0;
    QElapsedTimer clock;
    double cpuAtStart = 0, cpuSeconds = 0, wallSeconds = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const double depth = 0.1 * tick;
        const double pressure = 1 + depth / 10.1;
        const double volume = 50 / pressure;
        boxes[0]->setText(QString::number(depth, 'f', 1));
        boxes[1]->setText(QString::number(pressure, 'f', 2));
        boxes[2]->setText(QString::number(std::cbrt(volume * 3 / 4 / 3.14159265), 'f', 2));
        boxes[3]->setText(QString::number(volume, 'f', 2));
        circle.move(204 + (tick % 2), 14 + tick * 240 / Ticks);
        if (++tick < Ticks)
            return;
        timer.stop();
        QTimer::singleShot(30, &app, [&] { // until the last frame is on the screen
            wallSeconds = double(clock.nsecsElapsed()) / 1e9;
            cpuSeconds = processCpuSeconds() - cpuAtStart;
            QCoreApplication::quit();
        });
    });
    QTimer::singleShot(500, [&] { // once the window is on the screen and idle
        cpuAtStart = processCpuSeconds();
        clock.start();
        timer.start();
    });
    QApplication::exec();
    std::printf("yardstick: %d ticks in %.3f s, CPU %.2f%% of one core\n", tick, wallSeconds,
                cpuSeconds / wallSeconds * 100);
    return tick == Ticks ? 0 : 1;
}
