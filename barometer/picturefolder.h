// Where the weather pictures lie: the folder Img beside the program.
#pragma once

#include <QString>

namespace barometer {

// The program's folder, one separator unless it already ends in one, then "Img" and a separator.
QString pictureFolder(const QString& programFolder);

// The full path of one weather picture.
QString picturePath(const QString& programFolder, const char* fileName);

} // namespace barometer
