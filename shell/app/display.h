// How a program's main window first shows: at the zoom the command line asks for or the one
// remembered from the last run, fitted to the screen, in presentation mode if asked.
#pragma once

#include "program.h"

#include <QSize>

namespace shell {

class FormWindow;

// The zoom the user last chose in this program (its settings), or 0 when none is remembered.
int rememberedZoom();
void rememberZoom(int percent);

// The zoom at which a window of `client` pixels at 100 % opens: `asked` (0: `remembered`, and
// 100 % when that is 0 too) made a zoom step, lowered to the largest step that fits `available`.
int openingZoom(int asked, int remembered, QSize client, QSize available);

// Shows a program's main window as `options` ask, with its zoom keys, and remembers every zoom
// the user chooses in it.
void showMainWindow(FormWindow& window, const DisplayOptions& options);

} // namespace shell
