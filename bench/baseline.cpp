// The yardstick of start-up time and memory: a bare Qt window with one text box, ended as soon
// as it has been painted once.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "peakmemory.h"

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(818, 353);
    QLineEdit box(&window);
    box.setGeometry(108, 32, 73, 26);
    QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    const int code = QApplication::exec();
    reportPeakMemory();
    return code;
}
