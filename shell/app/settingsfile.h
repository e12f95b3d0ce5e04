// The program's settings (the zoom it remembers), opened only while every file they are read from
// is a regular file and the one they are written to is the user's own, in the settings folder: a
// link, a pipe, a device or a folder in their place is never opened, read or written through, and
// the zoom is then simply not remembered.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace shell {

// The file the user's settings are written to; empty where they are not kept in a file (the
// registry on Windows, the browser's storage).
QString settingsFilePath();

// Why the settings cannot be used, as the line on the error output says it: "... è un
// collegamento simbolico, non un file"; empty when they can.
QString settingsProblem();

// The program's settings, or none when they cannot be used; then, the first time, one line on
// the error output says why.
std::unique_ptr<QSettings> openSettings();

} // namespace shell
