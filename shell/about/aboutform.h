// frmAbout, the about dialog of every program: its title, its version, a sentence of description
// in four lines and an emblem picture. Only the sentence and the picture with its place differ
// between programs.
#pragma once

#include "shell/model/form.h"

namespace shell {

struct AboutContent {
    // One sentence, UTF-8, marked for the translations as a whole: the list shows it a line for
    // each line break, blanks kept, in the programs' language, where its translator broke it.
    const char* description;
    const char* picture; // resource path of the emblem
    float pictureLeft, pictureTop, pictureWidth, pictureHeight;
};

FormTable aboutTable(const AboutContent& content);

class AboutForm : public Form {
public:
    explicit AboutForm(const AboutContent& content);

protected:
    void languageChanged() override;

private:
    void formLoad();
    void showDescription();
    const char* description_;
    ListBox& List1;
    Label& lblTitle;
    Label& lblVersion;
    CommandButton& cmdOK;
};

// The slot that the main window's "?" button shows modally.
inline FormSlot aboutSlot(const AboutContent& content) {
    return FormSlot([content] { return std::make_unique<AboutForm>(content); });
}

} // namespace shell
