// Picture files through Qt's image readers.
#include "picture.h"

#include <QImageReader>

namespace shell {

std::optional<QImage> loadPicture(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace shell
