// The temporary file that a save writes beside the file it then replaces: a hidden name that says
// whose save it is (".Corvalen-salvataggio-k3Xq9a"), held by the save while it runs, and the
// removal of those that an interrupted save left behind (killed, or its device pulled out).
#pragma once

#include <QFile>
#include <QString>

#include <optional>

namespace shell {

// The start of every temporary file of this program's saves: a dot, the program's name and what
// the file is, so that it is never taken for the user's own.
QString temporaryNamePrefix();

// Creates a new temporary file in `folder` for writing, unbuffered, held by this save until it
// is closed; with `permissions` when given, else as a new file of the user's. False when it
// cannot be created, with the system's error code in `systemError` (0 when none was given).
bool openTemporaryIn(const QString& folder, QFile& file,
                     std::optional<QFileDevice::Permissions> permissions, int& systemError);

// Removes from `folder` what this program's interrupted saves left: regular files of the user's
// named as its temporary files are, that no save holds and that nothing has written to for a
// while. Another program's files, and a save still running, are left alone.
void removeLeftovers(const QString& folder);

} // namespace shell
