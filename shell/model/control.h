// The common part of every control: its name, kind, container, place in twips, visibility,
// enabled state, font and colours, and the observer (the window) told of every change.
#pragma once

#include "colour.h"

#include <QString>

namespace shell {

class Form;

enum class Kind {
    CommandButton,
    TextBox,
    Label,
    Frame,
    OptionButton,
    CheckBox,
    ComboBox,
    ListBox,
    PictureBox,
    Image,
    Shape,
    Line,
    Timer,
};

// Windowed controls are real widgets and always lie above the graphical ones of their container.
constexpr bool isWindowed(Kind k) {
    return k == Kind::CommandButton || k == Kind::TextBox || k == Kind::Frame ||
           k == Kind::OptionButton || k == Kind::CheckBox || k == Kind::ComboBox ||
           k == Kind::ListBox || k == Kind::PictureBox;
}
constexpr bool isGraphical(Kind k) {
    return k == Kind::Label || k == Kind::Image || k == Kind::Shape || k == Kind::Line;
}

struct Font {
    QString face = QStringLiteral("MS Sans Serif");
    float size = 8.25f; // points
    bool bold = false;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

enum class Alignment { Left = 0, Right = 1, Centre = 2 };
enum class BackStyle { Transparent = 0, Opaque = 1 };

// What changed, so the window repaints or updates only that.
enum class Property {
    Geometry,
    Visible,
    Enabled,
    Text,
    Value,
    Selection,
    Appearance,
    Picture,
    ZOrder
};

class Control;

class ControlObserver {
public:
    virtual void controlChanged(Control& control, Property property) = 0;

protected:
    ~ControlObserver() = default;
};

class Control {
public:
    Control(Kind kind, QString name, int index);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }
    int index() const { return index_; } // -1 unless a member of a control array
    Form* form() const { return form_; }
    Control* container() const { return container_; } // nullptr: the window itself

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void move(float left, float top, float width, float height);

    bool isVisible() const { return visible_; }
    void setVisible(bool v);
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool v);

    const Font& font() const { return font_; }
    void setFont(const Font& f);
    Colour backColour() const { return back_; }
    Colour foreColour() const { return fore_; }

    // ZOrder 0 brings the control to the front of its layer, 1 sends it to the back.
    void zOrder(int position);

    void setObserver(ControlObserver* observer) { observer_ = observer; }

protected:
    void changed(Property p) {
        if (observer_)
            observer_->controlChanged(*this, p);
    }

private:
    friend class Form;
    Kind kind_;
    QString name_;
    int index_;
    Form* form_ = nullptr;
    Control* container_ = nullptr;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    Font font_;
    Colour back_ = colour::ButtonFace;
    Colour fore_ = colour::ButtonText;
    ControlObserver* observer_ = nullptr;
};

} // namespace shell
