// Colour values of the tables as Qt colours; system colours follow the desktop's palette.
#pragma once

#include "shell/model/colour.h"

#include <QColor>
#include <QPalette>

namespace shell {

QColor toQColor(Colour value, const QPalette& palette);

} // namespace shell
