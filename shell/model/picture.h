// Reading a picture file (GIF or JPEG) for a picture box or an image.
#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace shell {

// The decoded picture, or nothing when the file is missing or cannot be decoded.
// Reports nothing itself: the caller decides what a failure means.
std::optional<QImage> loadPicture(const QString& path);

} // namespace shell
