// The top-level widget that shows a form, as the pieces beneath the window see it: the form it
// shows and the control behind each of its widgets. The form window is one.
#pragma once

#include "shell/model/form.h"

#include <QWidget>

namespace shell {

class FormHost {
public:
    virtual ~FormHost() = default;
    virtual Form& form() const = 0;
    // The control that a widget of this window (or a part of it, such as a combo's text part)
    // shows; nullptr for the canvases and the window itself.
    virtual Control* controlOf(const QWidget* widget) const = 0;
    // The widget that shows a control; nullptr for the controls the canvases draw.
    virtual QWidget* widgetOf(const Control* control) const = 0;
};

// The host of the window that `widget` lies in; nullptr outside the windows of forms.
inline FormHost* formHostOf(QWidget* widget) {
    return widget ? dynamic_cast<FormHost*>(widget->window()) : nullptr;
}

} // namespace shell
