// A form's texts shown anew in the programs' language of now, after the language changed: the
// table's captions and lists, where the model has not written its own since.
#include "form.h"

#include "translated.h"

namespace shell {

// Puts a form's table texts into the current language without losing what the model wrote.
// Form::retranslate() reads each caption here, compares it with the one remembered from the table,
// and on a match translates it anew and writes it back.
QString captionOf(const Control& c) {
    switch (c.kind()) {
    case Kind::CommandButton:
        return static_cast<const CommandButton&>(c).caption;
    case Kind::Label:
        return static_cast<const Label&>(c).caption();
    case Kind::Frame:
        return static_cast<const Frame&>(c).caption;
    case Kind::OptionButton:
        return static_cast<const OptionButton&>(c).caption;
    case Kind::CheckBox:
        return static_cast<const CheckBox&>(c).caption;
    default:
        return {};
    }
}

namespace {

// Has to cover the same kinds as captionOf(); otherwise a new caption would be remembered but not
// shown.
void setCaptionOf(Control& c, const QString& caption) {
    switch (c.kind()) {
    case Kind::CommandButton:
        static_cast<CommandButton&>(c).caption = caption;
        break;
    case Kind::Label:
        static_cast<Label&>(c).setCaption(caption);
        break;
    case Kind::Frame:
        static_cast<Frame&>(c).caption = caption;
        break;
    case Kind::OptionButton:
        static_cast<OptionButton&>(c).caption = caption;
        break;
    case Kind::CheckBox:
        static_cast<CheckBox&>(c).caption = caption;
        break;
    default:
        break;
    }
}

QStringList translatedEntries(const FormTable& table, const ControlRow& row) {
    QStringList entries;
    for (const char* entry : row.entries)
        entries << translated(table.context, entry);
    return entries;
}

} // namespace

void Form::retranslate() {
    // The remembered copy moves on too, so the next language change compares against this one.
    if (caption_ == tableCaption_)
        caption_ = tableCaption_ = translated(table_.context, table_.caption);
    // Controls, rows and remembered captions share one index.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        Control& c = *controls_[i];
        const ControlRow& row = table_.rows[i];
        // The empty test leaves out kinds without a caption, such as a text box, whose row caption
        // is its starting text.
        if (row.caption && captionOf(c) == tableCaptions_[i] && !tableCaptions_[i].isEmpty()) {
            tableCaptions_[i] = translated(table_.context, row.caption);
            setCaptionOf(c, tableCaptions_[i]);
        }
        if (c.kind() == Kind::ComboBox)
            static_cast<ComboBox&>(c).retranslate(translatedEntries(table_, row));
        else if (c.kind() == Kind::ListBox)
            static_cast<ListBox&>(c).entries = translatedEntries(table_, row);
    }
    // Comes last, so the model's own texts are written over finished table texts.
    languageChanged();
}

} // namespace shell
