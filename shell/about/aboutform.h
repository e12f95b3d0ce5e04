// frmAbout, the about dialog of every program: its title, its version, four lines of description
// and an emblem picture. Only the lines and the picture with its place differ between programs.
#pragma once

#include "shell/model/form.h"

#include <array>

namespace shell {

struct AboutContent {
    std::array<const char*, 4> lines; // UTF-8, blanks kept
    const char* picture;              // resource path of the emblem
    float pictureLeft, pictureTop, pictureWidth, pictureHeight;
};

FormTable aboutTable(const AboutContent& content);

class AboutForm : public Form {
public:
    explicit AboutForm(const AboutContent& content);

private:
    void formLoad();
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
