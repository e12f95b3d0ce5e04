// Picture files through Qt's image readers, opened so that nothing but a regular file is read.
#include "picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
PictureRead readRegularFile(const QString& path, QSize largest) {
    const QByteArray localPath = QFile::encodeName(path);
    if (const auto refusal = refusalOf(localPath))
        return {std::nullopt, *refusal};
    const int fd = ::open(localPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {std::nullopt, PictureFailure::Unreadable};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return {std::nullopt, PictureFailure::NotRegularFile};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {std::nullopt, PictureFailure::Unreadable};
    }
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
