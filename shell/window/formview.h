// The real Qt window of a form: widgets for the windowed controls, one canvas per container that
// paints the graphical ones in twips, and updates for every change the form reports.
#pragma once

#include "shell/model/form.h"

#include <QImage>

#include <memory>

class QWidget;

namespace shell {

class FormWindow;

class FormView {
public:
    // Builds the window of `form` (not shown). The form must outlive the view.
    explicit FormView(Form& form);
    ~FormView();
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    QWidget* window() const;
    // The widget of a windowed control, by the control's name (its Qt object name too).
    QWidget* widget(const QString& name, int index = -1) const;
    // The client area as the user sees it, rendered at the given device pixel ratio
    // (2: a projector or a HiDPI screen). Pending repaints are taken into account.
    QImage grab(qreal devicePixelRatio = 1.0) const;

private:
    std::unique_ptr<FormWindow> window_;
};

} // namespace shell
