// The program's name: the application's title, or the main window's where it has none.
#include "programtitle.h"

#include "shell/model/application.h"

#include <QWidget>

namespace shell {

QString programTitle(const QWidget& mainWindow) {
    return app().title.isEmpty() ? mainWindow.windowTitle() : app().title;
}

} // namespace shell
