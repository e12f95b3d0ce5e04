// The canvas of one container (the window or a frame): it lies beneath the container's widgets
// and paints its graphical controls in stacking order, in twips.
#pragma once

#include "painting.h"
#include "shell/model/form.h"

#include <QHash>
#include <QWidget>

namespace shell {

class Canvas : public QWidget {
public:
    Canvas(const Form& form, const Control* container, QWidget* parent);
    // Repaints what `control` covered before and what it covers now.
    void refresh(const Control& control);
    // The window's zoom (1: 100 %): everything is painted that much larger.
    void setScale(double scale);
    double scale() const { return scale_; }

    const Form& form() const { return form_; }
    const Control* container() const { return container_; } // nullptr: the window
    // The place of a graphical control, in this canvas's pixels.
    QRect pixelRectOf(const Control& c) const {
        return toPixels(QRectF(c.left(), c.top(), c.width(), c.height()));
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect toPixels(const QRectF& twips) const;
    const Form& form_;
    const Control* container_;
    double scale_ = 1.0;
    QHash<const Control*, QRectF> painted_; // bounds, in twips, as last painted
    QHash<const Control*, LabelText> captions_;
};

} // namespace shell
