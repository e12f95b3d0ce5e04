// What a careless or hostile hand leaves where a program reads or writes a file, made inside a
// test's own temporary folder: a named pipe, a device node, a folder, a link to a pipe. The device
// is a null device of the test's own, made only where the test may (as root). POSIX systems only.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace testsupport {

enum class Made { Nothing, Pipe, Device, Folder, LinkToPipe };

} // namespace testsupport

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace testsupport {

// Makes `kind` at `path`: an empty text when it is made, else why not.
inline QString make(Made kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Made::Nothing:
        return {};
    case Made::Pipe:
        return ::mkfifo(name.constData(), 0644) == 0 ? QString() : QStringLiteral("mkfifo failed");
    case Made::Device:
        return ::mknod(name.constData(), S_IFCHR | 0644, makedev(1, 3)) == 0
                   ? QString()
                   : QStringLiteral("making a device node needs root");
    case Made::Folder:
        return QDir().mkdir(path) ? QString() : QStringLiteral("mkdir failed");
    case Made::LinkToPipe:
        if (const QString why = make(Made::Pipe, path + QStringLiteral(".pipe")); !why.isEmpty())
            return why;
        return QFile::link(path + QStringLiteral(".pipe"), path) ? QString()
                                                                 : QStringLiteral("link failed");
    }
    return {};
}

// The type of what stands at `path` itself (S_IFREG, S_IFIFO, S_IFLNK...); 0 for nothing.
inline mode_t typeAt(const QString& path) {
    struct stat facts {};
    return ::lstat(QFile::encodeName(path).constData(), &facts) == 0 ? facts.st_mode & S_IFMT : 0;
}

} // namespace testsupport

#endif
