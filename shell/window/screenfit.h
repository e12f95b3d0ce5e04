// The room a window has on its screen: the available area of the screen it is on, and the scale
// at which a dialog opens so that it fits there.
#pragma once

#include <QSize>

class QWidget;

namespace shell {

class FormWindow;

// The available area (the screen less the desktop's panels) of the screen `window` is on.
QSize availableSize(const QWidget& window);

// A dialog not yet shown takes the scale of the window it is opened from, or the largest step
// that fits the screen when that scale does not.
void openAtScaleOf(FormWindow& dialog, const FormWindow& opener);

} // namespace shell
