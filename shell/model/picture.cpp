// Picture files through Qt's image readers, opened so that nothing but a regular file is read.
#include "picture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace shell {

namespace {

bool isResource(const QString& path) {
    return path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("qrc:"));
}

bool exceeds(QSize size, QSize largest) {
    return !largest.isEmpty() &&
           (size.width() > largest.width() || size.height() > largest.height());
}

// Decodes from an open device; the declared size decides before any pixel is read.
PictureRead decode(QIODevice& device, QSize largest) {
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    const QSize declared = reader.size();
    if (!declared.isValid())
        return {std::nullopt, PictureFailure::Unreadable};
    if (exceeds(declared, largest))
        return {std::nullopt, PictureFailure::TooLarge};
    QImage image = reader.read();
    if (image.isNull())
        return {std::nullopt, PictureFailure::Unreadable};
    if (exceeds(image.size(), largest)) // a frame larger than the size its header declares
        return {std::nullopt, PictureFailure::TooLarge};
    return {std::move(image), PictureFailure::Unreadable};
}

#ifdef Q_OS_WIN

// The file opened for reading if it is a regular file on a disk. Opening a directory fails
// without backup semantics, a named pipe without a free instance fails at once, and a pipe or a
// device that does open is closed again before a byte is read. The wide-character calls take
// any name, whatever the ANSI code page; the descriptor is binary, so no byte is translated.
std::optional<PictureFailure> openRegular(const QString& path, QFile& file) {
    const QString native = QDir::toNativeSeparators(path);
    const auto* name = reinterpret_cast<const wchar_t*>(native.utf16());
    const HANDLE handle = ::CreateFileW(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return PictureFailure::Missing;
        const DWORD attributes = ::GetFileAttributesW(name);
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
                   ? PictureFailure::NotRegularFile
                   : PictureFailure::Unreadable;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileType(handle) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::CloseHandle(handle);
        return PictureFailure::NotRegularFile;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return PictureFailure::Unreadable;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::_close(fd);
        return PictureFailure::Unreadable;
    }
    return std::nullopt;
}

#else

// What the path names, following links: only a regular file may be opened.
std::optional<PictureFailure> refusalOf(const QByteArray& localPath) {
    struct stat target {};
    if (::stat(localPath.constData(), &target) != 0) {
        struct stat link {};
        return ::lstat(localPath.constData(), &link) == 0 ? PictureFailure::Unreadable
                                                          : PictureFailure::Missing;
    }
    if (!S_ISREG(target.st_mode))
        return PictureFailure::NotRegularFile;
    return std::nullopt;
}

// The file opened without blocking (a pipe put in its place after the check cannot hold the
// open) and checked once more on the open descriptor.
std::optional<PictureFailure> openRegular(const QString& path, QFile& file) {
    const QByteArray localPath = QFile::encodeName(path);
    if (const auto refusal = refusalOf(localPath))
        return refusal;
    const int fd = ::open(localPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return PictureFailure::Unreadable;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return PictureFailure::NotRegularFile;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return PictureFailure::Unreadable;
    }
    return std::nullopt;
}

#endif

PictureRead readRegularFile(const QString& path, QSize largest) {
    QFile file;
    if (const auto refusal = openRegular(path, file))
        return {std::nullopt, *refusal};
    return decode(file, largest);
}

PictureRead readResource(const QString& path, QSize largest) {
    QFile file(path);
    if (!file.exists())
        return {std::nullopt, PictureFailure::Missing};
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, PictureFailure::Unreadable};
    return decode(file, largest);
}

} // namespace

QString describe(PictureFailure failure) {
    switch (failure) {
    case PictureFailure::Missing:
        return QStringLiteral("missing");
    case PictureFailure::NotRegularFile:
        return QStringLiteral("not a regular file");
    case PictureFailure::TooLarge:
        return QStringLiteral("too large");
    case PictureFailure::Unreadable:
        break;
    }
    return QStringLiteral("unreadable");
}

PictureRead readPicture(const QString& path, QSize largest) {
    if (isResource(path))
        return readResource(path, largest);
    return readRegularFile(path, largest);
}

std::optional<QImage> loadPicture(const QString& path) {
    return readPicture(path).image;
}

} // namespace shell
