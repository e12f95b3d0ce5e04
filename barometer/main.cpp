// Quimbrel, the barometer demonstrator: its window opens and runs until it is closed.
#include "form1.h"

#include "shell/view/program.h"

int main(int argc, char** argv) {
    return shell::runProgram(argc, argv, {"Quimbrel", 1, 0, 0},
                             [] { return std::make_unique<barometer::Form1>(); });
}
