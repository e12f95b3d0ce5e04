// Building the path of a weather picture with the platform's separator.
#include "picturefolder.h"

#include <QDir>

namespace barometer {

QString pictureFolder(const QString& programFolder) {
    const QChar separator = QDir::separator();
    QString folder = programFolder;
    if (!folder.endsWith(separator))
        folder += separator;
    return folder + QStringLiteral("Img") + separator;
}

QString picturePath(const QString& programFolder, const char* fileName) {
    return pictureFolder(programFolder) + QString::fromUtf8(fileName);
}

} // namespace barometer
