// Corvalen, the dive demonstrator: opens its main window and runs until it is closed.
#include "form1.h"

#include "shell/view/program.h"

int main(int argc, char** argv) {
    return shell::runProgram(argc, argv, {"Corvalen", 1, 0, 0},
                             [] { return std::make_unique<dive::Form1>(); });
}
