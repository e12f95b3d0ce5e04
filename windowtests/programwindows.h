// Every window of the programs, loaded as it opens: each program's main window, then each one's
// about dialog, from the project's list of programs (programforms.h, made by the build).
#pragma once

#include "programforms.h"

#include "shell/about/aboutform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace windowtests {

struct ProgramWindow {
    std::string label; // "Corvalen", "Corvalen, about"
    std::function<std::unique_ptr<shell::Form>()> open;
    const char* name() const { return label.c_str(); }
};

inline std::vector<ProgramWindow> programWindows() {
    std::vector<ProgramWindow> windows;
    const std::vector<demo::ProgramForms> programs = demo::programForms();
    for (const demo::ProgramForms& program : programs)
        windows.push_back({program.name, [make = program.mainForm] {
                               auto form = make();
                               form->load();
                               return form;
                           }});
    for (const demo::ProgramForms& program : programs)
        windows.push_back({std::string(program.name) + ", about", [content = program.aboutContent] {
                               auto form = std::make_unique<shell::AboutForm>(content());
                               form->load();
                               return std::unique_ptr<shell::Form>(std::move(form));
                           }});
    return windows;
}

} // namespace windowtests
