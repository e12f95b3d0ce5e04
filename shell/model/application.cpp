// The program-wide application object.
#include "application.h"

#include <QCoreApplication>

namespace shell {

// Builds the object on the first call; if no QCoreApplication exists by then, path stays empty
// until something sets it.
Application& app() {
    static Application theApp = [] {
        Application a;
        if (QCoreApplication::instance())
            a.path = QCoreApplication::applicationDirPath();
        return a;
    }();
    return theApp;
}

} // namespace shell
