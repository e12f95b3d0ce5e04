// Soak benchmark: back-to-back runs at the fastest speed in a real window, Corvalen's dives or
// Velmora's lowerings, for a given number of minutes, printing the resident memory every 30 s.
// Usage: bench_soak Corvalen|Velmora [minutes]. Memory should stay flat after the first minute.
#include "buoyancy/form1.h"
#include "dive/form1.h"
#include "shell/widgets/fonts.h"
#include "shell/window/windowpresenter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Takes the figure from the line of the form "VmRSS:  51200 kB": the six characters of the label
// are cut off, the blanks trimmed, and the first field, 51200, is returned. The result is -1 when
// the file cannot be opened or has no such line.
long residentKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// After each run: Reset, a change of water (and of material in Velmora), Start again.
void runBackToBack(shell::Form& form, const char* materialList, int& runs) {
    auto& timer = form.get<shell::Timer>("Timer1");
    shell::Handler tick = timer.onTimer;
    timer.onTimer = [&form, &timer, &runs, tick, materialList] {
        tick();
        // A timer still enabled after the form's own tick means that the run goes on.
        if (timer.isEnabled())
            return;
        ++runs;
        // The zero delay lets this tick handler return before Reset and Start act on the same
        // timer.
        QTimer::singleShot(0, qApp, [&form, &runs, materialList] {
            form.get<shell::CommandButton>("ResetButton").click();
            form.get<shell::OptionButton>(runs % 2 ? "Option2" : "Option1").click();
            if (materialList) {
                auto& materials = form.get<shell::ComboBox>(materialList);
                // The remainder wraps round the list: with 5 entries, runs 1 to 5 are followed by
                // entries 1, 2, 3, 4 and 0.
                materials.pick(runs % int(materials.entries.size()));
            }
            form.get<shell::CommandButton>("StartButton").click();
        });
    };
    form.get<shell::ComboBox>("Combo1").setText(QStringLiteral("6"));
    form.get<shell::CommandButton>("StartButton").click();
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Corvalen");
    // Text that is no number gives 0, which ends the program at the first report.
    const double minutes = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 10;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    shell::installFontSubstitutes();
    shell::WindowPresenter presenter;
    shell::setFormPresenter(&presenter);

    std::unique_ptr<shell::Form> form;
    const char* materialList = nullptr;
    if (program == u"Velmora") {
        form = std::make_unique<buoyancy::Form1>();
        materialList = "Combo2";
    } else {
        form = std::make_unique<dive::Form1>();
    }
    form->load();
    presenter.present(*form, false);

    int runs = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer report;
    const auto print = [&] {
        std::printf("%s %5.1f min: %d runs, resident %ld KiB\n", qPrintable(program),
                    double(clock.elapsed()) / 60000, runs, residentKib());
        std::fflush(stdout);
    };
    QObject::connect(&report, &QTimer::timeout, [&] {
        print();
        // The limit is checked only at a report, so 1.2 minutes end at about 90 s.
        if (double(clock.elapsed()) >= minutes * 60000)
            QCoreApplication::quit();
    });
    report.start(30000);
    QTimer::singleShot(500, [&] { runBackToBack(*form, materialList, runs); });
    // The starting value, printed before the first run begins.
    print();
    QApplication::exec();
    presenter.dismiss(*form);
    return 0;
}
