// Property setters and events of the control kinds.
#include "controls.h"

#include "form.h"

#include <utility>

namespace shell {

// Setters and user actions of the controls, which keep the model, its window and the program's
// handlers in step. A setter that finds a new value stores it first, then tells the observer
// through changed(), and where the kind has an event raises its handler last, so both read the new
// state. Most setters return early on an equal value, which also ends the loop when a handler sets
// the same value again. Stacking order and the siblings of an option button come from the form.
Control::Control(Kind kind, QString name, int index)
    : kind_(kind), name_(std::move(name)), index_(index) {}

void Control::setLeft(float v) {
    if (left_ != v) {
        left_ = v;
        changed(Property::Geometry);
    }
}
void Control::setTop(float v) {
    if (top_ != v) {
        top_ = v;
        changed(Property::Geometry);
    }
}
void Control::setWidth(float v) {
    if (width_ != v) {
        width_ = v;
        changed(Property::Geometry);
    }
}
void Control::setHeight(float v) {
    if (height_ != v) {
        height_ = v;
        changed(Property::Geometry);
    }
}
// Stores all four values before the single Geometry change, so the observer never sees a
// half-moved control, as it would with four separate setters.
void Control::move(float left, float top, float width, float height) {
    if (left_ == left && top_ == top && width_ == width && height_ == height)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(Property::Geometry);
}
void Control::setVisible(bool v) {
    if (visible_ != v) {
        visible_ = v;
        changed(Property::Visible);
    }
}
void Control::setEnabled(bool v) {
    if (enabled_ != v) {
        enabled_ = v;
        changed(Property::Enabled);
    }
}
void Control::setFont(const Font& f) {
    if (!(font_ == f)) {
        font_ = f;
        changed(Property::Appearance);
    }
}
// The order is kept by the form, so a control that belongs to none ignores the call.
void Control::zOrder(int position) {
    if (form_)
        form_->zOrder(*this, position);
}

void CommandButton::click() {
    if (isEnabled() && isVisible())
        raise(onClick);
}

void TextBox::setText(const QString& t) {
    if (text_ == t)
        return;
    text_ = t;
    changed(Property::Text);
    raise(onChange);
}
void TextBox::userEdit(const QString& t) {
    if (!locked && isEnabled())
        setText(t);
}

void Label::setCaption(const QString& c) {
    if (caption_ != c) {
        caption_ = c;
        changed(Property::Text);
    }
}

void OptionButton::setValue(bool v) {
    if (value_ == v)
        return;
    // The siblings in the same container are cleared before this button is set, so onClick finds
    // one selected. They report a Value change but raise no Click.
    if (v && form()) {
        for (Control* sibling : form()->stack(container()))
            if (sibling != this && sibling->kind() == Kind::OptionButton)
                static_cast<OptionButton*>(sibling)->clearValue();
    }
    value_ = v;
    changed(Property::Value);
    if (v)
        raise(onClick);
}
void OptionButton::clearValue() {
    if (value_) {
        value_ = false;
        changed(Property::Value);
    }
}
void OptionButton::click() {
    if (!isEnabled())
        return;
    if (value_)
        raise(onClick); // a click on the selected button still reports itself
    else
        setValue(true);
}

void CheckBox::setValue(int v) {
    if (value_ == v)
        return;
    value_ = v;
    changed(Property::Value);
    raise(onClick);
}
void CheckBox::click() {
    // Any value other than 1 becomes 1, so 0 gives 1 and 1 gives 0.
    if (isEnabled())
        setValue(value_ == 1 ? 0 : 1);
}

void ComboBox::setText(const QString& t) {
    const int index = int(entries.indexOf(t));
    // A dropdown list goes through pick(), so even setting the text it already shows raises Click.
    if (style == ComboStyle::DropdownList) {
        if (index >= 0)
            pick(index);
        return;
    }
    // The index is compared too, because entries is public and the same text may since have moved
    // to another place in it.
    if (text_ == t && listIndex_ == index)
        return;
    text_ = t;
    listIndex_ = index;
    changed(Property::Text);
}
void ComboBox::retranslate(const QStringList& translatedEntries) {
    entries = translatedEntries;
    // The selection is kept by position: with listIndex_ 2 the text becomes the third new entry.
    // With -1 the text stays as it was.
    if (listIndex_ >= 0 && listIndex_ < entries.size())
        text_ = entries[listIndex_];
    changed(Property::Text);
}
void ComboBox::pick(int index) {
    if (index < 0 || index >= entries.size())
        return;
    if (listIndex_ != index || text_ != entries[index]) {
        listIndex_ = index;
        text_ = entries[index];
        changed(Property::Selection);
    }
    raise(onClick);
}
void ComboBox::userEdit(const QString& t) {
    if (style != ComboStyle::Editable || text_ == t)
        return;
    text_ = t;
    // The index is -1 when the typed text matches no entry.
    listIndex_ = int(entries.indexOf(t));
    changed(Property::Text);
}

void PictureBox::setPicture(const QImage& p, SharperCopies sharper) {
    picture_ = p;
    sharper_ = std::move(sharper);
    changed(Property::Picture);
}
void PictureBox::setDescription(const QString& d) {
    if (description_ == d)
        return;
    description_ = d;
    changed(Property::Text);
}
void Image::setPicture(const QImage& p, SharperCopies sharper) {
    picture_ = p;
    sharper_ = std::move(sharper);
    changed(Property::Picture);
}

void Line::setEnd(float& end, float v) {
    if (end != v) {
        end = v;
        changed(Property::Geometry);
    }
}
void Line::setBorderWidth(int pixels) {
    if (border.width != pixels) {
        border.width = pixels;
        changed(Property::Geometry);
    }
}

Timer::Timer(QString name, int index) : Control(Kind::Timer, name, index) {
    qtimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&qtimer_, &QTimer::timeout, &qtimer_, [this] { fire(); });
}
void Timer::fire() {
    // A count rather than a flag, shared by all timers: if a handler fires another timer, the
    // inner tick's end leaves 1, and isTicking() stays true for the outer one.
    ++ticking_;
    raise(onTimer);
    --ticking_;
}
void Timer::setEnabled(bool v) {
    // The base stores the state first, because reschedule() reads isEnabled().
    Control::setEnabled(v);
    reschedule();
}
void Timer::setInterval(int milliseconds) {
    if (interval_ == milliseconds)
        return;
    interval_ = milliseconds;
    reschedule();
}
void Timer::reschedule() {
    if (isEnabled() && interval_ > 0) {
        // Starting a running QTimer begins its interval anew, so one already running at this
        // interval is left to keep its rhythm.
        if (!qtimer_.isActive() || qtimer_.interval() != interval_)
            qtimer_.start(interval_);
    } else {
        qtimer_.stop();
    }
}

} // namespace shell
