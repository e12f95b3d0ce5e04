// An event filter that ends the program once the window it watches has been painted for the
// first time: the end point of a start-up measurement.
#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace shell {

class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool done_ = false;
};

} // namespace shell
