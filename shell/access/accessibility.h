// The accessibility interfaces of the program's windows, installed once with Qt's factory: the
// main window is a frame and the about dialog a dialog, each with a notification for what is
// said once; in every window a text box reads whole, a combo box says its label and entry, a
// table reads each row whole and a teacher's menu entry says its key; a frame is a group named
// by its caption, a list of lines reads as one paragraph, and each canvas reports its labels.
#pragma once

#include "shell/model/form.h"

class QWidget;

namespace shell {

class Canvas;

// Registers the interfaces with QAccessible; calling it again does nothing.
void installAccessibility();

// Names a control's widget for assistive technology, again whenever what it shows changes the
// name (a picture box's description).
void nameForAssistiveTechnology(QWidget& widget, const Form& form, const Control& control);

// Tells assistive technology that a label of `canvas` showed, hid or took a new caption.
void labelChanged(Canvas& canvas, const Label& label, Property property);

// Says once what the form's value boxes show, then `note`, through the notification of `window`.
void announceValues(QWidget& window, const Form& form, const QString& note);
// Says `sentence` alone through the notification of `window`.
void announceSentence(QWidget& window, const QString& sentence);

// Says that `window` went into presentation mode, or out of it, once it has the keyboard.
void announcePresentation(QWidget& window, bool presenting);

} // namespace shell
