// Reading a picture file (GIF or JPEG) for a picture box or an image.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace shell {

// The decoded picture, or nothing when the file is missing or cannot be decoded.
// Reports nothing itself: the caller decides what a failure means.
std::optional<QImage> loadPicture(const QString& path);

// Why a picture file gave no picture.
enum class PictureFailure {
    Missing,        // no such file
    NotRegularFile, // a directory, named pipe, device or socket, or a link to one
    TooLarge,       // it declares more pixels on a side than the caller allows
    Unreadable,     // it cannot be opened or decoded
};

// A few words for a warning line: "missing", "not a regular file", "too large", "unreadable".
QString describe(PictureFailure failure);

struct PictureRead {
    std::optional<QImage> image;
    PictureFailure failure = PictureFailure::Unreadable; // meaningful only without an image
};

// Reads a picture file without ever blocking: only a regular file is opened, and its declared
// size is checked against `largest` (pixels on either side; an empty size: no limit) before any
// pixel is decoded. Resource paths (":/...") are read as they are.
PictureRead readPicture(const QString& path, QSize largest = {});

} // namespace shell
