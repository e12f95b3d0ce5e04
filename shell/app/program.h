// Starting a program: the Qt application, the fonts the tables name, the presenter that puts
// forms on the screen, and the main window built from its table.
#pragma once

#include "shell/model/form.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace shell {

struct ProgramInfo {
    const char* title;
    std::int16_t major = 1;
    std::int16_t minor = 0;
    std::int16_t revision = 0;
};

// How the main window first shows, as the command line asks: a zoom in percent (0: the one
// remembered for the program) and whether it opens in presentation mode (full screen).
struct DisplayOptions {
    int zoomPercent = 0;
    bool fullScreen = false;
};

enum class RunMode {
    UntilClosed,     // a program: until the user closes the main window
    UntilFirstPaint, // a start-up benchmark: until the main window has been painted once
};

// Creates the application, loads the main form (its Load runs before it is shown), shows it
// as `display` asks and runs until it is closed. Returns the exit code for main().
int runProgram(int argc, char** argv, const ProgramInfo& info,
               const std::function<std::unique_ptr<Form>()>& makeMainForm,
               RunMode mode = RunMode::UntilClosed, const DisplayOptions& display = {});

} // namespace shell
