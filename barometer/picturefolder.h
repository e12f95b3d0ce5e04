// Where the weather pictures lie: the folder Img beside the program, as a copied folder has it,
// or else the package's Img folder that an install puts beside bin/ (share/<package>/Img).
#pragma once

#include <QString>

namespace barometer {

// The program's folder, one separator unless it already ends in one, then "Img" and a separator.
QString besideFolder(const QString& programFolder);

// The installed picture folder, reached from the program's folder (bin/ to share/<package>/Img),
// ending in a separator.
QString installedFolder(const QString& programFolder);

// The folder Img beside the program when there is one, else the installed folder when there is
// one, else the folder beside the program (so a missing picture is looked for where it belongs).
QString pictureFolder(const QString& programFolder);

// The full path of one weather picture.
QString picturePath(const QString& programFolder, const char* fileName);

} // namespace barometer
