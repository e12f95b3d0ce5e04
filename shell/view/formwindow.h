// The top-level widget of a form: builds the widgets and canvases from the form's controls,
// observes every control and routes each change to the widget or canvas that shows it.
#pragma once

#include "shell/model/form.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>
#include <QWidget>

namespace shell {

class Canvas;

class FormWindow : public QWidget, public ControlObserver, public FocusKeeper {
public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    Form& form() const { return form_; }
    QWidget* widgetOf(const Control* control) const { return widgets_.value(control); }
    // The control that a widget of this window (or a part of it, such as a combo's text part)
    // shows; nullptr for the canvases and the window itself.
    Control* controlOf(const QWidget* widget) const;
    // Closing by code (Unload): no Unload raised back into the form.
    void closeQuietly();
    // Lets go of the form, which may be destroyed before this window is.
    void detach();

    void controlChanged(Control& control, Property property) override;
    // Shows at once what ticks changed since the last frame.
    void flushFrame();

    Control* focusedControl() const override;
    // During a tick the focus moves with the frame that shows the tick's other changes, so that
    // a button enabled by the same tick can take it.
    void moveFocus(Control& control) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildContainer(const Control* container, QWidget* host);
    void restack(const Control* container);
    void applyFocusOrder();
    void giveFirstFocus();
    void keepPicturesOutOfTabOrder(const QList<QWidget*>& order);
    void applyPendingFocus();
    void nameForAssistiveTechnology();
    void bindEnterAndEsc();
    void showChange(Control& control, Property property);
    void deferToFrame(Control& control, Property property);

    Form& form_;
    QHash<const Control*, QWidget*> widgets_;
    QHash<const Control*, Canvas*> canvases_;
    bool closingQuietly_ = false;
    bool focusSet_ = false;
    bool detached_ = false;
    // Changes made by timer ticks, shown together at most once a display frame.
    QHash<Control*, quint32> pending_; // properties as bits
    QList<Control*> pendingOrder_;
    Control* pendingFocus_ = nullptr;
    QTimer frameTimer_;
    QElapsedTimer sinceFrame_;
};

} // namespace shell
