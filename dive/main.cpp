// Corvalen, the dive demonstrator: opens its main window and runs until it is closed.
#include "form1.h"

#include "shell/app/program.h"

#include "buildinfo.h"

int main(int argc, char** argv) {
    return shell::runProgram(
        argc, argv,
        {"Corvalen", buildinfo::versionMajor, buildinfo::versionMinor, buildinfo::versionPatch},
        [] { return std::make_unique<dive::Form1>(); });
}
