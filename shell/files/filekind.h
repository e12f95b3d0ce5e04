// What a path holds before the program opens it: nothing, a regular file, a folder, a link, a
// pipe, a device node or a socket, with its size and whether the user owns it, and the Italian
// words for it. Found without opening the path, so a pipe or a device is never opened.
#pragma once

#include <QString>

namespace shell {

enum class FileKind { Missing, Regular, Folder, Link, Pipe, Device, Socket, Other };

struct FileFacts {
    FileKind kind = FileKind::Missing;
    qint64 size = 0;
    bool ownedByUser = true; // the process's own user's (always so where files have no owner)
};

enum class Links {
    Follow,    // what a link leads to (a dangling link is Missing)
    AreTheirs, // the link itself (Link)
};

FileFacts factsAbout(const QString& path, Links links);

// The kind with its article, as a sentence names it: "una pipe (FIFO)", "un file di dispositivo".
// Plain ASCII, so that the command line can print it too.
QString kindNoun(FileKind kind);

} // namespace shell
