// A window built from its control table: the controls by name, their stacking within each
// container, the Load event, and Show and Unload through whatever presents windows.
#pragma once

#include "controls.h"
#include "controltable.h"
#include "lesson.h"

#include <QHash>

#include <memory>
#include <vector>

namespace shell {

class Form;

// Puts forms on the screen. The widget layer installs one; without it (in tests) Show only loads.
class FormPresenter {
public:
    // Shows the form; with modal true, returns only once the form has been dismissed.
    virtual void present(Form& form, bool modal) = 0;
    virtual void dismiss(Form& form) = 0;

protected:
    ~FormPresenter() = default;
};
void setFormPresenter(FormPresenter* presenter);

// Keeps the keyboard focus of a form's window: the window installs one; without it (in tests) the
// form keeps the focus as a plain record.
class FocusKeeper {
public:
    virtual Control* focusedControl() const = 0;
    // Moves the focus once the window shows what the handler wrote before the request.
    virtual void moveFocus(Control& control) = 0;

protected:
    ~FocusKeeper() = default;
};

FormPresenter* formPresenter();

// Tells a screen reader, once, what a form's window now shows: its value boxes in reading order,
// then a sentence of the program's own; or a short sentence alone. The window installs one;
// without it nothing is said.
class Announcer {
public:
    virtual void announceValues(const QString& note) = 0;
    virtual void announceSentence(const QString& sentence) = 0;

protected:
    ~Announcer() = default;
};

// The caption a control shows, for the kinds that have one; empty for the others.
QString captionOf(const Control& c);

// What a teacher can do to a form's run beyond the window's own controls, from the teacher's menu
// and its keys: take a dive back up to the surface, move a stopped run one tick on, forget the run
// the graph keeps to compare.
enum class TeacherCommand { Ascent, Step, ClearKeptRun };

class Form {
public:
    explicit Form(const FormTable& table);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    QString caption() const { return caption_; }
    void setCaption(const QString& c) { caption_ = c; }
    const FormTable& table() const { return table_; }

    // Raised by whoever creates the form, after every property is set and before it is shown.
    Handler onLoad;
    void load() { raise(onLoad); }

    // Every control, in row order.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(const QString& name, int index = -1) const;
    template <class T> T& get(const char* name, int index = -1) const {
        return static_cast<T&>(require(name, index, kindOf<T>()));
    }

    // The controls of one container (nullptr: the window), front-most first.
    const std::vector<Control*>& stack(const Control* container) const;
    void zOrder(Control& control, int position);

    // Enter and Esc: press the default or the cancel button.
    void pressDefault();
    void pressCancel();

    // The keyboard focus: the control that has it (nullptr: none of this form's), and a request
    // from a handler to move it there.
    Control* focusedControl() const;
    void setFocus(Control& control);
    void setFocusKeeper(FocusKeeper* keeper) { focusKeeper_ = keeper; }

    // At the end of a run, at a pause, after a pick: a screen reader hears what the value boxes
    // show, then `note` ("il corpo galleggia"). During the ticks only a landmark passed is said,
    // as a short sentence alone ("V mezzi a 10,0 metri").
    void announceValues(const QString& note = {}) {
        if (announcer_)
            announcer_->announceValues(note);
    }
    void announceSentence(const QString& sentence) {
        if (announcer_ && !sentence.isEmpty())
            announcer_->announceSentence(sentence);
    }
    void setAnnouncer(Announcer* announcer) { announcer_ = announcer; }

    // Closes the window; set by whoever loaded the form (a FormSlot) to unload it.
    Handler onUnload;
    void unload() { raise(onUnload); }

    // The graph and table of values of this form's model, made when a teacher first asks for
    // them; none for a form that has none (a dialog).
    virtual std::unique_ptr<Lesson> makeLesson() { return nullptr; }
    // The text that a picture of the window (copied, saved, on a worksheet) shows in `control`
    // where it is not the control's own: an editable list whose typed text was never applied
    // names the entry in force. Empty: the control's own.
    virtual QString textInPictures(const Control& /*control*/) const { return {}; }

    // The teacher's commands this form has, whether each can run now, and running one; a command
    // that cannot run does nothing.
    virtual bool offers(TeacherCommand) const { return false; }
    virtual bool canRun(TeacherCommand) const { return false; }
    virtual void run(TeacherCommand) {}

    // Shows the table's texts in the programs' language of now: the caption, every control's
    // caption and list that still shows what the table gave it (a caption the model has set since
    // stays), the selected entries kept without a Click; then languageChanged() for the texts
    // the model writes itself.
    void retranslate();

protected:
    virtual void languageChanged() {}

private:
    template <class T> static Kind kindOf();
    Control& require(const char* name, int index, Kind kind) const;
    std::unique_ptr<Control> create(const ControlRow& row);

    FormTable table_;
    QString caption_;
    QString tableCaption_; // the table's caption as the form first showed it
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<QString> tableCaptions_; // each control's caption as the table gave it
    QHash<QString, Control*> byName_;
    QHash<const Control*, std::vector<Control*>> stacks_;
    FocusKeeper* focusKeeper_ = nullptr;
    Announcer* announcer_ = nullptr;
    Control* focused_ = nullptr; // without a keeper
};

template <> inline Kind Form::kindOf<CommandButton>() {
    return Kind::CommandButton;
}
template <> inline Kind Form::kindOf<TextBox>() {
    return Kind::TextBox;
}
template <> inline Kind Form::kindOf<Label>() {
    return Kind::Label;
}
template <> inline Kind Form::kindOf<Frame>() {
    return Kind::Frame;
}
template <> inline Kind Form::kindOf<OptionButton>() {
    return Kind::OptionButton;
}
template <> inline Kind Form::kindOf<CheckBox>() {
    return Kind::CheckBox;
}
template <> inline Kind Form::kindOf<ComboBox>() {
    return Kind::ComboBox;
}
template <> inline Kind Form::kindOf<ListBox>() {
    return Kind::ListBox;
}
template <> inline Kind Form::kindOf<PictureBox>() {
    return Kind::PictureBox;
}
template <> inline Kind Form::kindOf<Image>() {
    return Kind::Image;
}
template <> inline Kind Form::kindOf<Shape>() {
    return Kind::Shape;
}
template <> inline Kind Form::kindOf<Line>() {
    return Kind::Line;
}
template <> inline Kind Form::kindOf<Timer>() {
    return Kind::Timer;
}

// A form that is loaded on Show and destroyed on Unload, so that the next Show builds it anew and
// runs Load again.
class FormSlot {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;
    explicit FormSlot(Factory factory) : factory_(std::move(factory)) {}
    // Loads the form if it is not loaded, then shows it; modal blocks until it is dismissed.
    void show(bool modal);
    void unload();
    Form* form() const { return form_.get(); }
    bool isLoaded() const { return form_ != nullptr; }
    int loadCount() const { return loads_; }

private:
    Factory factory_;
    std::unique_ptr<Form> form_;
    std::unique_ptr<Form> unloaded_; // kept until the handler that unloaded it has returned
    int loads_ = 0;
};

} // namespace shell
