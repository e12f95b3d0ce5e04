// The program's name as its windows and files bear it.
#pragma once

#include <QString>

class QWidget;

namespace shell {

// The program's name, for the titles of its windows and the names of the files it saves.
QString programTitle(const QWidget& mainWindow);

} // namespace shell
