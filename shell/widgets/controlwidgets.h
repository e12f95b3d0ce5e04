// The Qt widgets of the windowed controls: created from a control, fed the user's input back
// into it, and brought up to date when the control reports a change.
#pragma once

#include "shell/model/controls.h"

class QWidget;

namespace shell {

// The widget of a windowed control, placed in its parent at the window's zoom (1: 100 %);
// nullptr for the other kinds.
QWidget* createControlWidget(Control& control, QWidget* parent, double scale = 1.0);

// Brings the widget up to date with the control's property.
void syncControlWidget(QWidget& widget, const Control& control, Property property,
                       double scale = 1.0);

// Shows the control's caption or entries again, after the language changed.
void retranslateControlWidget(QWidget& widget, const Control& control);

// Places and sizes the widget, its font, borders and insets for the window's zoom.
void zoomControlWidget(QWidget& widget, const Control& control, double scale);

} // namespace shell
