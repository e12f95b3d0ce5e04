// In a web browser the canvas that the windows are drawn on has no accessibility of its own:
// what a screen reader would hear once is passed to the page, which says it in its own live
// region.
#pragma once

#include <QString>

namespace shell {

void tellThePage(const QString& message);

} // namespace shell
