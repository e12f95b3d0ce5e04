// Building the path of a weather picture with the platform's separator.
#include "picturefolder.h"

#include "buildinfo.h"

#include <QDir>
#include <QFileInfo>

namespace barometer {

namespace {

// Appends the separator unless the folder already ends in one, so the file system root "/" stays
// "/" and does not become "//".
QString withFinalSeparator(const QString& folder) {
    const QChar separator = QDir::separator();
    return folder.endsWith(separator) ? folder : folder + separator;
}

} // namespace

QString besideFolder(const QString& programFolder) {
    return withFinalSeparator(programFolder) + QStringLiteral("Img") + QDir::separator();
}

QString installedFolder(const QString& programFolder) {
    const QString data = QString::fromUtf8(buildinfo::dataFromPrograms);
    // The joined path is put in forward slashes first because cleanPath works on those. It also
    // drops a final slash, which is why the separator is added again after the conversion back.
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(programFolder) +
                                           QLatin1Char('/') + data + QStringLiteral("/Img"));
    return withFinalSeparator(QDir::toNativeSeparators(folder));
}

QString pictureFolder(const QString& programFolder) {
    const QString beside = besideFolder(programFolder);
    if (QFileInfo(beside).isDir())
        return beside;
    const QString installed = installedFolder(programFolder);
    // Nothing is remembered between calls, so an Img folder that appears or goes while the program
    // runs counts from the next lookup.
    return QFileInfo(installed).isDir() ? installed : beside;
}

QString picturePath(const QString& programFolder, const char* fileName) {
    return pictureFolder(programFolder) + QString::fromUtf8(fileName);
}

} // namespace barometer
