// Quimbrel, the barometer demonstrator: its window opens and runs until it is closed.
#include "form1.h"

#include "shell/app/program.h"

#include "buildinfo.h"

int main(int argc, char** argv) {
    return shell::runProgram(
        argc, argv,
        {"Quimbrel", buildinfo::versionMajor, buildinfo::versionMinor, buildinfo::versionPatch},
        [] { return std::make_unique<barometer::Form1>(); });
}
