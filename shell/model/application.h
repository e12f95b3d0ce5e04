// The application object: the program's title and version, fixed when it is built, and the
// folder of the running executable.
#pragma once

#include <QString>

#include <cstdint>

namespace shell {

struct Application {
    QString title;
    std::int16_t major = 1;
    std::int16_t minor = 0;
    std::int16_t revision = 0;
    // The folder of the running program, without a final separator; tests may point it elsewhere.
    QString path;
};

// The one application object of the program.
Application& app();

} // namespace shell
