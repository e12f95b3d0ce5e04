// The yardstick of start-up time and memory: a bare Qt window with one text box, ended as soon
// as it has been painted once. It uses Qt alone: the one header it takes from the shell is an
// inline event filter.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "peakmemory.h"
#include "shell/app/quitafterfirstpaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(818, 353);
    QLineEdit box(&window);
    box.setGeometry(108, 32, 73, 26);
    shell::QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    const int code = QApplication::exec();
    reportPeakMemory();
    return code;
}
