// The control kinds that the three windows are made of, with the properties and events that the
// programs use. A handler is a std::function set by the window's owner; an unset one does nothing.
#pragma once

#include "control.h"

#include <QImage>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

namespace shell {

using Handler = std::function<void()>;

inline void raise(const Handler& h) {
    if (h)
        h();
}

class CommandButton : public Control {
public:
    explicit CommandButton(QString name, int index = -1)
        : Control(Kind::CommandButton, name, index) {}
    QString caption;
    bool isDefault = false;
    bool isCancel = false;
    Handler onClick;
    // A press by the user, by Enter or Esc or by code: a disabled button ignores it.
    void click();
};

class TextBox : public Control {
public:
    explicit TextBox(QString name, int index = -1) : Control(Kind::TextBox, name, index) {}
    const QString& text() const { return text_; }
    // A different text raises Change before returning; the same text raises nothing.
    void setText(const QString& t);
    // What the user typed; a locked box takes nothing.
    void userEdit(const QString& t);
    // The user's edit is over: Enter, Tab, or the focus went elsewhere.
    void userEndEdit() { raise(onLostFocus); }
    Alignment alignment = Alignment::Left;
    bool locked = false;
    Handler onChange;
    Handler onLostFocus;

private:
    QString text_;
};

class Label : public Control {
public:
    explicit Label(QString name, int index = -1) : Control(Kind::Label, name, index) {}
    const QString& caption() const { return caption_; }
    void setCaption(const QString& c);
    Alignment alignment = Alignment::Left;
    BackStyle backStyle = BackStyle::Opaque;

private:
    QString caption_;
};

class Frame : public Control {
public:
    explicit Frame(QString name, int index = -1) : Control(Kind::Frame, name, index) {}
    QString caption;
};

class OptionButton : public Control {
public:
    explicit OptionButton(QString name, int index = -1)
        : Control(Kind::OptionButton, name, index) {}
    QString caption;
    bool value() const { return value_; }
    // Selecting one button clears the others of its container and raises Click.
    void setValue(bool v);
    void click();
    Handler onClick;

private:
    friend class Form;
    void clearValue();
    bool value_ = false;
};

class CheckBox : public Control {
public:
    explicit CheckBox(QString name, int index = -1) : Control(Kind::CheckBox, name, index) {}
    QString caption;
    int value() const { return value_; } // 0 not ticked, 1 ticked
    void setValue(int v);                // a new value raises Click
    void click();                        // the user's click toggles it
    Handler onClick;

private:
    int value_ = 0;
};

enum class ComboStyle { Editable = 0, DropdownList = 2 };

class ComboBox : public Control {
public:
    explicit ComboBox(QString name, int index = -1) : Control(Kind::ComboBox, name, index) {}
    ComboStyle style = ComboStyle::Editable;
    QStringList entries;
    const QString& text() const { return text_; }
    int listIndex() const { return listIndex_; }
    // A dropdown list selects the matching entry and raises Click (other texts are ignored);
    // an editable combo only takes the text.
    void setText(const QString& t);
    // The user picked entry `index` from the list, by mouse or keyboard: always a Click.
    void pick(int index);
    // The user typed into the text part of an editable combo: no Click.
    void userEdit(const QString& t);
    // The same entries in another language: the selected one stays selected, with no Click.
    void retranslate(const QStringList& translatedEntries);
    Handler onClick;

private:
    QString text_;
    int listIndex_ = -1;
};

class ListBox : public Control {
public:
    explicit ListBox(QString name, int index = -1) : Control(Kind::ListBox, name, index) {}
    QStringList entries;
};

// The copies of a picture at 2x and 3x its pixels, each marked with that device pixel ratio: given
// at once, or read from their source the first time a zoomed or dense window draws them, so that
// a window at 100 % never decodes them.
class SharperCopies {
public:
    SharperCopies() = default;
    SharperCopies(QList<QImage> copies) : copies_(std::move(copies)) {}
    explicit SharperCopies(std::function<QList<QImage>()> source) : source_(std::move(source)) {}
    const QList<QImage>& copies() const {
        if (source_)
            copies_ = std::exchange(source_, nullptr)();
        return copies_;
    }

private:
    mutable QList<QImage> copies_;
    mutable std::function<QList<QImage>()> source_;
};

class PictureBox : public Control {
public:
    explicit PictureBox(QString name, int index = -1) : Control(Kind::PictureBox, name, index) {}
    const QImage& picture() const { return picture_; }
    // Copies of the picture at 2x and 3x its pixels, drawn in its place where the window is
    // zoomed or dense; none: the picture is scaled.
    const QList<QImage>& sharperPictures() const { return sharper_.copies(); }
    const SharperCopies& sharper() const { return sharper_; }
    void setPicture(const QImage& p, SharperCopies sharper = {});
    bool hasBorder = true;
    // What the picture shows, in words, for a screen reader ("Temporale"); empty: nothing said.
    const QString& description() const { return description_; }
    void setDescription(const QString& d);

private:
    QImage picture_;
    SharperCopies sharper_;
    QString description_;
};

class Image : public Control {
public:
    explicit Image(QString name, int index = -1) : Control(Kind::Image, name, index) {}
    const QImage& picture() const { return picture_; }
    const QList<QImage>& sharperPictures() const { return sharper_.copies(); } // as a picture box's
    const SharperCopies& sharper() const { return sharper_; }
    void setPicture(const QImage& p, SharperCopies sharper = {});

private:
    QImage picture_;
    SharperCopies sharper_;
};

enum class ShapeKind { Rectangle = 0, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
enum class BorderStyle { None = 0, Solid, Dash, Dot, DashDot, DashDotDot, InsideSolid };
enum class FillStyle { Solid = 0, None = 1 };

// Border drawing shared by shapes and lines.
struct Outline {
    BorderStyle style = BorderStyle::Solid;
    int width = 1; // pixels
    Colour colour = colour::WindowText;
};

class Shape : public Control {
public:
    explicit Shape(QString name, int index = -1) : Control(Kind::Shape, name, index) {}
    ShapeKind shape = ShapeKind::Rectangle;
    BackStyle backStyle = BackStyle::Transparent;
    FillStyle fillStyle = FillStyle::None;
    Colour fillColour = colour::Black;
    Outline border;
};

class Line : public Control {
public:
    explicit Line(QString name, int index = -1) : Control(Kind::Line, name, index) {}
    float x1() const { return x1_; }
    float y1() const { return y1_; }
    float x2() const { return x2_; }
    float y2() const { return y2_; }
    void setX1(float v) { setEnd(x1_, v); }
    void setY1(float v) { setEnd(y1_, v); }
    void setX2(float v) { setEnd(x2_, v); }
    void setY2(float v) { setEnd(y2_, v); }
    int borderWidth() const { return border.width; }
    void setBorderWidth(int pixels);
    Outline border;

private:
    void setEnd(float& end, float v);
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// While enabled with an interval above 0, raises Timer every interval milliseconds on the
// window's thread. A tick that disables the timer gets no successor.
class Timer : public Control {
public:
    explicit Timer(QString name, int index = -1);
    void setEnabled(bool v) override;
    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool isRunning() const { return qtimer_.isActive(); }
    // One tick, as the clock would give it; tests drive the model with it.
    void fire();
    Handler onTimer;
    // True while a tick of any timer runs: its changes belong to one frame of an animation.
    static bool isTicking() { return ticking_ > 0; }

private:
    static inline int ticking_ = 0;
    void reschedule();
    int interval_ = 0;
    QTimer qtimer_;
};

} // namespace shell
