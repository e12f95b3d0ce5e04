// What a path holds: lstat/stat on POSIX systems, the file's attributes elsewhere.
#include "filekind.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace shell {

#if defined(Q_OS_UNIX)

namespace {

// Reads the type bits of the mode; a type none of the tests knows becomes Other.
FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISLNK(mode))
        return FileKind::Link;
    if (S_ISFIFO(mode))
        return FileKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Other;
}

} // namespace

// Looks the path up by name without opening it. With Follow a link is seen as its target;
// otherwise lstat describes the link itself.
FileFacts factsAbout(const QString& path, Links links) {
    const QByteArray name = QFile::encodeName(path);
    struct stat facts {};
    const int found = links == Links::Follow ? ::stat(name.constData(), &facts)
                                             : ::lstat(name.constData(), &facts);
    // Any failure counts as Missing, a folder that may not be searched as much as a name that is
    // not there. The defaults then give size 0 and ownedByUser true.
    if (found != 0)
        return {};
    return {kindOf(facts.st_mode), qint64(facts.st_size), facts.st_uid == ::geteuid()};
}

#else

FileFacts factsAbout(const QString& path, Links links) {
    const QFileInfo info(path);
    // Asked before exists(), which follows links: a dangling link is thus a Link here, and Missing
    // under Follow.
    if (links == Links::AreTheirs && info.isSymLink())
        return {FileKind::Link, 0, true};
    if (!info.exists())
        return {};
    if (info.isDir())
        return {FileKind::Folder, 0, true};
    return {info.isFile() ? FileKind::Regular : FileKind::Other, info.size(), true};
}

#endif

// The switch has no default, so a compiler can warn when a new kind is left out. Other leaves it
// for the general words at the end.
QString kindNoun(FileKind kind) {
    switch (kind) {
    case FileKind::Missing:
        return QCoreApplication::translate("shell::FileKind", "nulla");
    case FileKind::Regular:
        return QCoreApplication::translate("shell::FileKind", "un file");
    case FileKind::Folder:
        return QCoreApplication::translate("shell::FileKind", "una cartella");
    case FileKind::Link:
        return QCoreApplication::translate("shell::FileKind", "un collegamento simbolico");
    case FileKind::Pipe:
        return QCoreApplication::translate("shell::FileKind", "una pipe (FIFO)");
    case FileKind::Device:
        return QCoreApplication::translate("shell::FileKind", "un file di dispositivo");
    case FileKind::Socket:
        return QCoreApplication::translate("shell::FileKind", "un socket");
    case FileKind::Other:
        break;
    }
    return QCoreApplication::translate("shell::FileKind", "un file speciale");
}

} // namespace shell
