// Building a window's controls from its table, finding them by name, and their stacking.
#include "form.h"

#include "picture.h"
#include "spokenwords.h"
#include "translated.h"

#include <QtGlobal>

#include <algorithm>

namespace shell {

namespace {

// Turns a window's table into live controls and keeps them in three views that must agree:
// controls_ owns them in row order, byName_ finds them by name and index, and stacks_ orders them
// front to back within each container. The constructor makes every control before it links
// containers, because a row may name a container that comes later. A FormSlot builds a form on
// demand, runs its Load and hands it to the one presenter held here; with none installed, that
// last step is skipped.
FormPresenter* thePresenter = nullptr;

// A negative index means a control outside any array, whose key is its bare name; Text1 with index
// 2 gives Text1(2).
QString keyOf(const QString& name, int index) {
    return index < 0 ? name : name + u'(' + QString::number(index) + u')';
}

// applyKindProperties() casts by kind() and create() uses the result unchecked, so each kind a
// table uses needs a case here with the matching class.
std::unique_ptr<Control> makeControl(Kind kind, const QString& name, int index) {
    switch (kind) {
    case Kind::CommandButton:
        return std::make_unique<CommandButton>(name, index);
    case Kind::TextBox:
        return std::make_unique<TextBox>(name, index);
    case Kind::Label:
        return std::make_unique<Label>(name, index);
    case Kind::Frame:
        return std::make_unique<Frame>(name, index);
    case Kind::OptionButton:
        return std::make_unique<OptionButton>(name, index);
    case Kind::CheckBox:
        return std::make_unique<CheckBox>(name, index);
    case Kind::ComboBox:
        return std::make_unique<ComboBox>(name, index);
    case Kind::ListBox:
        return std::make_unique<ListBox>(name, index);
    case Kind::PictureBox:
        return std::make_unique<PictureBox>(name, index);
    case Kind::Image:
        return std::make_unique<Image>(name, index);
    case Kind::Shape:
        return std::make_unique<Shape>(name, index);
    case Kind::Line:
        return std::make_unique<Line>(name, index);
    case Kind::Timer:
        return std::make_unique<Timer>(name, index);
    }
    return nullptr;
}

// Back colour when a row gives none: the button face, or the window background for boxes
// and shapes.
Colour defaultBack(Kind kind) {
    switch (kind) {
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::Shape:
        return colour::WindowBackground;
    default:
        return colour::ButtonFace;
    }
}

Colour defaultFore(Kind kind) {
    switch (kind) {
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::ListBox:
        return colour::WindowText;
    default:
        return colour::ButtonText;
    }
}

QStringList entriesOf(const FormTable& table, const ControlRow& row) {
    QStringList list;
    for (const char* e : row.entries)
        list << translated(table.context, e);
    return list;
}

// A picture of the table, with its copies at 2x and 3x its pixels beside it (NAME@2x.EXT), each
// marked with its device pixel ratio and read only when first drawn.
struct TablePicture {
    QImage picture;
    SharperCopies sharper;
};

QList<QImage> sharperCopiesOf(const QString& path) {
    QList<QImage> copies;
    const qsizetype dot = path.lastIndexOf(u'.');
    for (int ratio : {2, 3}) {
        QString sharperPath = path;
        sharperPath.insert(dot < 0 ? path.size() : dot, u'@' + QString::number(ratio) + u'x');
        if (std::optional<QImage> copy = loadPicture(sharperPath)) {
            copy->setDevicePixelRatio(ratio);
            copies << *copy;
        }
    }
    return copies;
}

TablePicture pictureOf(const ControlRow& row) {
    if (!row.picture)
        return {};
    const QString path = QString::fromUtf8(row.picture);
    TablePicture result{loadPicture(path).value_or(QImage()), {}};
    // The lambda holds its own copy of the path because it is run after this function has
    // returned.
    if (!result.picture.isNull())
        result.sharper = SharperCopies([path] { return sharperCopiesOf(path); });
    return result;
}

void applyKindProperties(Control& c, const FormTable& table, const ControlRow& row) {
    const QString caption = translated(table.context, row.caption);
    switch (c.kind()) {
    case Kind::CommandButton: {
        auto& b = static_cast<CommandButton&>(c);
        b.caption = caption;
        b.isDefault = row.isDefault;
        b.isCancel = row.isCancel;
        break;
    }
    case Kind::TextBox: {
        auto& t = static_cast<TextBox&>(c);
        t.setText(caption);
        t.alignment = row.alignment;
        t.locked = row.locked;
        break;
    }
    case Kind::Label: {
        auto& l = static_cast<Label&>(c);
        l.setCaption(caption);
        l.alignment = row.alignment;
        l.backStyle = row.backStyle.value_or(BackStyle::Opaque);
        break;
    }
    case Kind::Frame:
        static_cast<Frame&>(c).caption = caption;
        break;
    case Kind::OptionButton:
        static_cast<OptionButton&>(c).caption = caption;
        break;
    case Kind::CheckBox:
        static_cast<CheckBox&>(c).caption = caption;
        break;
    case Kind::ComboBox: {
        auto& cb = static_cast<ComboBox&>(c);
        cb.entries = entriesOf(table, row);
        cb.style = row.style;
        // Only an editable list takes the row's caption, as its typed text; the other styles
        // ignore it.
        if (row.style == ComboStyle::Editable)
            cb.setText(caption);
        break;
    }
    case Kind::ListBox:
        static_cast<ListBox&>(c).entries = entriesOf(table, row);
        break;
    case Kind::PictureBox: {
        auto& p = static_cast<PictureBox&>(c);
        p.hasBorder = !row.noBorder;
        auto [picture, sharper] = pictureOf(row);
        p.setPicture(picture, std::move(sharper));
        break;
    }
    case Kind::Image: {
        auto [picture, sharper] = pictureOf(row);
        static_cast<Image&>(c).setPicture(picture, std::move(sharper));
        break;
    }
    case Kind::Shape: {
        auto& s = static_cast<Shape&>(c);
        s.shape = row.shape;
        s.backStyle = row.backStyle.value_or(BackStyle::Transparent);
        s.fillStyle = row.fillStyle;
        s.fillColour = row.fill.value_or(colour::Black);
        s.border = {row.borderStyle.value_or(BorderStyle::Solid), row.borderWidth,
                    row.border.value_or(colour::WindowText)};
        break;
    }
    case Kind::Line: {
        auto& l = static_cast<Line&>(c);
        l.border = {row.borderStyle.value_or(BorderStyle::Solid), row.borderWidth,
                    row.border.value_or(colour::WindowText)};
        // A line's row holds two end points in the fields that give other kinds their position and
        // size: 10, 20, 110, 20 runs from (10, 20) to (110, 20), not 110 across.
        l.setX1(row.left);
        l.setY1(row.top);
        l.setX2(row.width);
        l.setY2(row.height);
        break;
    }
    case Kind::Timer:
        static_cast<Timer&>(c).setInterval(row.interval);
        break;
    }
}

} // namespace

void setFormPresenter(FormPresenter* presenter) {
    thePresenter = presenter;
}
FormPresenter* formPresenter() {
    return thePresenter;
}

// The initialisers rely on the declaration order of table_, caption_ and tableCaption_, each being
// read by the next.
Form::Form(const FormTable& table)
    : table_(table), caption_(translated(table.context, table.caption)), tableCaption_(caption_) {
    learnSpokenWords(table_);
    stacks_[nullptr];
    controls_.reserve(table_.rows.size());
    for (const ControlRow& row : table_.rows)
        controls_.push_back(create(row));
    // Read back from the finished controls, one for each row, so that retranslate() can later tell
    // a caption still as the table gave it from one the model has set.
    for (const auto& c : controls_)
        tableCaptions_.push_back(captionOf(*c));
    // Containers and stacking once every control exists: the row order is the stacking order.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const ControlRow& row = table_.rows[i];
        Control& c = *controls_[i];
        if (row.container) {
            // Looked up without an index, so the text serves as the whole key: a container in an
            // array has to be written as Frame1(2).
            c.container_ = find(QString::fromUtf8(row.container));
            if (!c.container_)
                qFatal("container %s of %s is not in the table", row.container, row.name);
        }
        stacks_[c.container_].push_back(&c);
    }
    // The chosen option is written straight into the field, once every control exists and has its
    // container.
    for (const ControlRow& row : table_.rows)
        if (row.kind == Kind::OptionButton && row.value)
            get<OptionButton>(row.name, row.index).value_ = true;
}

// Makes one control from its row and registers it by name. byName_ keeps a plain pointer, which
// stays good when the unique_ptr moves into controls_, since the control itself does not move.
std::unique_ptr<Control> Form::create(const ControlRow& row) {
    const QString name = QString::fromUtf8(row.name);
    auto control = makeControl(row.kind, name, row.index);
    Control& c = *control;
    c.form_ = this;
    c.left_ = row.left;
    c.top_ = row.top;
    c.width_ = row.width;
    c.height_ = row.height;
    c.visible_ = row.visible;
    c.font_ = row.font.value_or(Font{});
    c.back_ = row.back.value_or(defaultBack(row.kind));
    c.fore_ = row.fore.value_or(defaultFore(row.kind));
    if (row.kind == Kind::Timer)
        c.enabled_ = false; // its interval is set below; enabling starts it
    applyKindProperties(c, table_, row);
    if (row.kind == Kind::CheckBox)
        static_cast<CheckBox&>(c).setValue(row.value);
    // Comes after the kind's own properties so that a timer already has its interval when it is
    // enabled.
    c.setEnabled(row.enabled);
    if (byName_.contains(keyOf(name, row.index)))
        qFatal("control %s(%d) is twice in the table", row.name, row.index);
    byName_.insert(keyOf(name, row.index), &c);
    return control;
}

Control* Form::find(const QString& name, int index) const {
    return byName_.value(keyOf(name, index), nullptr);
}

// The kind check is what makes the static_cast in get() valid. A wrong name, index or kind is a
// programming error and ends the program.
Control& Form::require(const char* name, int index, Kind kind) const {
    Control* c = find(QString::fromUtf8(name), index);
    if (!c || c->kind() != kind)
        qFatal("control %s(%d) is not in the table with that kind", name, index);
    return *c;
}

// Gives the live list, not a copy, so a later zOrder() reorders it under a caller still walking
// it. A container with no controls gets the shared empty list, and nothing is inserted.
const std::vector<Control*>& Form::stack(const Control* container) const {
    static const std::vector<Control*> none;
    auto it = stacks_.constFind(container);
    return it == stacks_.constEnd() ? none : it.value();
}

// Position 0 brings the control to the front and any other value sends it to the back. Windowed
// and other controls form two layers within one list, and a control moves only as far as the first
// or last of its own layer.
void Form::zOrder(Control& control, int position) {
    std::vector<Control*>& list = stacks_[control.container()];
    const bool windowed = isWindowed(control.kind());
    auto sameLayer = [windowed](const Control* c) { return isWindowed(c->kind()) == windowed; };
    auto current = std::find(list.begin(), list.end(), &control);
    if (current == list.end())
        return;
    // Within its layer, the front is the first control of that layer in the list.
    if (position == 0) {
        auto front = std::find_if(list.begin(), list.end(), sameLayer);
        if (front == current)
            return;
        // The controls in between move back one place and keep their order: with A, B, C in one
        // layer, bringing C to the front gives C, A, B.
        std::rotate(front, current, current + 1);
    } else {
        // The control itself is in the list, so the search finds at least that one. base() points
        // one past the element found, hence the step back.
        auto back = std::find_if(list.rbegin(), list.rend(), sameLayer).base() - 1;
        if (back == current)
            return;
        // The opposite turn: sending A of A, B, C to the back gives B, C, A.
        std::rotate(current, current + 1, back + 1);
    }
    control.changed(Property::ZOrder);
}

void Form::pressDefault() {
    for (auto& c : controls_)
        if (c->kind() == Kind::CommandButton && static_cast<CommandButton&>(*c).isDefault)
            return static_cast<CommandButton&>(*c).click();
}

void Form::pressCancel() {
    for (auto& c : controls_)
        if (c->kind() == Kind::CommandButton && static_cast<CommandButton&>(*c).isCancel)
            return static_cast<CommandButton&>(*c).click();
}

Control* Form::focusedControl() const {
    return focusKeeper_ ? focusKeeper_->focusedControl() : focused_;
}

// With a keeper the request is passed on as it is. Without one, a disabled or hidden control is
// refused and the earlier focus stays.
void Form::setFocus(Control& control) {
    if (focusKeeper_)
        focusKeeper_->moveFocus(control);
    else if (control.isEnabled() && control.isVisible())
        focused_ = &control;
}

// A form already loaded is only presented again, with no second Load.
void FormSlot::show(bool modal) {
    if (!form_) {
        unloaded_.reset();
        form_ = factory_();
        form_->onUnload = [this] { unload(); };
        ++loads_;
        form_->load();
    }
    if (FormPresenter* p = formPresenter())
        p->present(*form_, modal);
}

// Does nothing when no form is loaded, so a repeated call is harmless.
void FormSlot::unload() {
    if (!form_)
        return;
    if (FormPresenter* p = formPresenter())
        p->dismiss(*form_);
    // Moved aside, not destroyed, because the call may come from a handler of this very form,
    // reached through onUnload. It lives on until the next load or the end of the slot.
    unloaded_ = std::move(form_);
}

} // namespace shell
