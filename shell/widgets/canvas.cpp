// Painting a container's graphical controls bottom-up, and repainting only what changed.
#include "canvas.h"

#include "painting.h"

#include <QPaintEvent>
#include <QPainter>

namespace shell {

Canvas::Canvas(const Form& form, const Control* container, QWidget* parent)
    : QWidget(parent), form_(form), container_(container) {
    setObjectName(QStringLiteral("canvas"));
    setFocusPolicy(Qt::ClickFocus); // a click on the scene ends an edit in a box
    for (const Control* c : form_.stack(container_))
        if (isGraphical(c->kind()))
            painted_.insert(c, paintBounds(*c));
}

QRect Canvas::toPixels(const QRectF& twips) const {
    const auto px1 = [this](double twips) { return twips * scale_ / TwipsPerPixel; };
    const QRectF px(px1(twips.left()), px1(twips.top()), px1(twips.width()), px1(twips.height()));
    return px.toAlignedRect();
}

void Canvas::setScale(double scale) {
    if (scale_ == scale)
        return;
    scale_ = scale;
    update();
}

void Canvas::refresh(const Control& control) {
    const QRectF now = paintBounds(control);
    const QRectF before = painted_.value(&control, now);
    painted_.insert(&control, now);
    // A control that moved a little, as the ball does on each tick, repaints one rectangle over
    // both places: painting through one plain rectangle is cheaper than through a region.
    if (before.intersects(now)) {
        update(toPixels(before.united(now)));
    } else {
        update(toPixels(before));
        update(toPixels(now));
    }
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.scale(scale_ / TwipsPerPixel, scale_ / TwipsPerPixel);
    const QRect dirty = event->rect();
    const QPalette& pal = palette();
    const auto& stack = form_.stack(container_);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        const Control& c = **it;
        if (!isGraphical(c.kind()) || !c.isVisible())
            continue;
        if (!toPixels(paintBounds(c)).intersects(dirty))
            continue;
        paintControl(p, c, pal, c.kind() == Kind::Label ? &captions_[&c] : nullptr);
    }
}

} // namespace shell
