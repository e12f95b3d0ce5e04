// The Qt widgets of the windowed controls: created from a control, fed the user's input back
// into it, and brought up to date when the control reports a change.
#pragma once

#include "shell/model/controls.h"

class QWidget;

namespace shell {

// The widget of a windowed control, placed in its parent; nullptr for the other kinds.
QWidget* createControlWidget(Control& control, QWidget* parent);

// Brings the widget up to date with the control's property.
void syncControlWidget(QWidget& widget, const Control& control, Property property);

} // namespace shell
