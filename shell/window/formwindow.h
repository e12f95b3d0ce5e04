// The top-level widget of a form: builds the widgets and canvases from the form's controls,
// observes every control and routes each change to the widget or canvas that shows it.
#pragma once

#include "shell/model/form.h"
#include "shell/widgets/formhost.h"
#include "zoomkeys.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace shell {

// A frame of an animation, in ms: what ticks change is shown at most 50 times a second, however
// fast the timer ticks.
inline constexpr int FrameMs = 20;

class Canvas;
class ZoomStyle;

class FormWindow : public QWidget,
                   public FormHost,
                   public ControlObserver,
                   public FocusKeeper,
                   public Announcer {
public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    Form& form() const override { return form_; }
    QWidget* widgetOf(const Control* control) const override { return widgets_.value(control); }
    Control* controlOf(const QWidget* widget) const override;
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
    // Said once the window shows what the handler or tick wrote and the focus has moved; the
    // later of two asked before that frame.
    void announceValues(const QString& note) override;
    void announceSentence(const QString& sentence) override;

    // The zoom in percent, one of the zoom steps: the client area takes the table's size times
    // the zoom, and every control, font, line and picture grows with it.
    int zoomPercent() const { return zoomPercent_; }
    void setZoomPercent(int percent);
    // Draws everything `scale` times its size at 100 %, any factor (a dialog opened at the zoom of
    // the window it belongs to, or the content of presentation mode).
    void setScale(double scale);
    double scale() const { return scale_; }
    // The client area's size in pixels at 100 %.
    QSize normalClientSize() const;
    // Presentation mode: full screen, the content scaled uniformly to fill it and centred on the
    // window's background. Leaving it restores the window at its zoom, where it stood (centred
    // on its screen when it was shown first in presentation mode), its title bar on the screen.
    void setPresenting(bool presenting);
    bool isPresenting() const { return presenting_; }
    // The part of the window, in its own coordinates, that the content fills in presentation
    // mode, where windows beside it share the screen; none: the whole window.
    void setPresentationRoom(std::optional<QRect> room);
    // The widget that holds the canvas and the controls' widgets.
    QWidget* content() const { return content_; }
    // Ctrl+plus, Ctrl+minus, Ctrl+0, Ctrl with the wheel, F11 and Esc: for a program's main window.
    void enableZoomKeys();
    // Runs a zoom command as the keys do. A step in past the largest one at which the window
    // fits the available area of its screen, a step beyond either end, or a zoom step in
    // presentation mode changes nothing and beeps; Ctrl+0 and a step out always work. A step
    // that leaves the frame partly off the screen moves the window back onto it. Returns whether
    // the command was taken.
    bool runZoomCommand(ZoomCommand command);
    // Whether a step in would be taken now.
    bool canZoomIn() const;
    // The largest zoom step at which the window fits the available area of its screen.
    int largestFittingZoom() const;
    // Called after each zoom step that the user takes, with the new percent.
    std::function<void(int)> onZoomChanged;
    // How a refused zoom command is told; empty: the desktop's short beep.
    std::function<void()> beep;
    // Called on every change of a control, to whatever shows the form's model elsewhere too (a
    // graph); none while nothing does.
    std::function<void()> onFormChanged;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zoomByUser(int percent);
    void leavePresentation();
    void fitPresentation();
    void sizeToContent();
    void watchWheelOf(QWidget* widget);
    void buildContainer(const Control* container, QWidget* host);
    void restack(const Control* container);
    void applyFocusOrder();
    void giveFirstFocus();
    void keepPicturesOutOfTabOrder(const QList<QWidget*>& order);
    void applyPendingFocus();
    void applyPendingAnnouncement();
    void nameForAssistiveTechnology();
    void bindEnterAndEsc();
    void showChange(Control& control, Property property);
    void disableAfterHandler(QWidget& widget, Control& control);
    void deferToFrame(Control& control, Property property);

    Form& form_;
    QWidget* content_ = nullptr;
    double scale_ = 1.0;
    int zoomPercent_ = 100;
    bool presenting_ = false;
    std::optional<QRect> presentationRoom_;
    bool zoomKeys_ = false;
    int wheelAngle_ = 0; // eighths of a degree turned with Ctrl held, not yet a whole step
    // Where the window stood before presentation mode, if it was shown: its frame's corner and
    // the frame around it, which the window manager forgets in full screen.
    struct NormalPlace {
        QPoint corner;
        QMargins frame;
    };
    std::optional<NormalPlace> normalPlace_;
    bool wasMaximized_ = false; // maximized before presentation mode
    // The desktop style at this zoom (none at 100 %), a child made after the content, so that it
    // outlives the widgets that use it.
    ZoomStyle* zoomStyle_ = nullptr;
    QHash<const Control*, QWidget*> widgets_;
    QHash<const Control*, Canvas*> canvases_;
    bool closingQuietly_ = false;
    bool focusSet_ = false;
    bool detached_ = false;
    // Changes made by timer ticks, shown together at most once a display frame.
    QHash<Control*, quint32> pending_; // properties as bits
    QList<Control*> pendingOrder_;
    Control* pendingFocus_ = nullptr;
    // What is still to be said: the values and their note, or a sentence alone.
    struct Announcement {
        QString text;
        bool withValues = true;
    };
    std::optional<Announcement> pendingAnnouncement_;
    QTimer frameTimer_;
    QElapsedTimer sinceFrame_;
};

} // namespace shell
