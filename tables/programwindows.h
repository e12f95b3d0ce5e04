// Every window of the three programs, loaded as it opens: the three main windows and their
// about dialogs.
#pragma once

#include "barometer/form1.h"
#include "barometer/form1table.h"
#include "buoyancy/form1.h"
#include "buoyancy/form1table.h"
#include "dive/form1.h"
#include "dive/form1table.h"

#include "shell/about/aboutform.h"

#include <functional>
#include <memory>

namespace tables {

struct ProgramWindow {
    // Holds string literals in the list below, so the pointer outlives any copy of the entry.
    const char* name;
    // Builds a new form on each call and hands it to the caller; until then the entry holds no
    // form.
    std::function<std::unique_ptr<shell::Form>()> open;
};

// F must derive from shell::Form and be default-constructible, since the return converts its
// unique_ptr to the base type.
template <typename F> std::unique_ptr<shell::Form> loaded() {
    auto form = std::make_unique<F>();
    form->load();
    return form;
}

inline std::unique_ptr<shell::Form> loadedAbout(const shell::AboutContent& content) {
    auto form = std::make_unique<shell::AboutForm>(content);
    form->load();
    return form;
}

// An about dialog stands three places after its main window: Velmora is at index 1, its dialog at
// 4.
inline std::vector<ProgramWindow> programWindows() {
    return {
        {"Corvalen", [] { return loaded<dive::Form1>(); }},
        {"Velmora", [] { return loaded<buoyancy::Form1>(); }},
        {"Quimbrel", [] { return loaded<barometer::Form1>(); }},
        {"Corvalen, about", [] { return loadedAbout(dive::aboutContent()); }},
        {"Velmora, about", [] { return loadedAbout(buoyancy::aboutContent()); }},
        {"Quimbrel, about", [] { return loadedAbout(barometer::aboutContent()); }},
    };
}

} // namespace tables
