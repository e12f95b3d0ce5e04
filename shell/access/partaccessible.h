// A part of a widget that assistive technology sees as an object of its own though it is no
// widget (a label that a canvas paints, a window's notification): it lives while its widget does,
// has no children and takes no text.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace shell {

class PartAccessible : public QAccessibleInterface {
public:
    explicit PartAccessible(QWidget* widget) : widget_(widget) {}

    bool isValid() const override { return !widget_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return widget_ ? widget_->window()->windowHandle() : nullptr;
    }
    // The widget it is part of.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(widget_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QWidget* widget() const { return widget_.data(); }

private:
    QPointer<QWidget> widget_;
};

} // namespace shell
