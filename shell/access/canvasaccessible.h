// The painted labels of a canvas for assistive technology: the canvas reports each label with a
// caption as a static text with its caption in words and its place on the screen, so the depth
// scale, the marks and the about dialog's title can be read; a label that is part of a control's
// name (a box's label or unit) says so, and is read with that name. A label that shows, hides or
// takes a new caption says so.
#pragma once

#include "shell/model/control.h"

#include <QAccessibleWidget>
#include <QList>

namespace shell {

class Canvas;
class Label;

class CanvasAccessible : public QAccessibleWidget {
public:
    explicit CanvasAccessible(Canvas* canvas);
    ~CanvasAccessible() override;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    Canvas* canvas() const;
    // The label showed or hid (Visible) or took a new caption (Text).
    void labelChanged(const Label& label, Property property);

private:
    void showAnew(int index);

    QList<const Label*> labels_; // in reading order: top to bottom, left to right
    mutable QList<QAccessible::Id> children_;
};

} // namespace shell
