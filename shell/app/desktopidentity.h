// How the desktop knows a running program: its names, its desktop id (the name of its menu
// entry, icon and metainfo, so docks and task bars match its windows to the entry) and the icon
// that every one of its windows carries.
#pragma once

#include "program.h"

#include <QIcon>
#include <QString>

namespace shell {

// "1.0.0": major, minor and revision.
QString versionText(const ProgramInfo& info);

// "<prefix>.<title>", the program's desktop id.
QString desktopId(const ProgramInfo& info);

// The icon the program carries as resources :/icon/<size>.png, every size it has; a null icon
// for a program that carries none.
QIcon programIcon();

// Names the application, its organisation and version, and sets its desktop file name and the
// icon of all its windows. Application and organisation names may be set before the application
// exists; the icon needs it.
void setApplicationNames(const ProgramInfo& info);
void setDesktopIdentity(const ProgramInfo& info);

} // namespace shell
