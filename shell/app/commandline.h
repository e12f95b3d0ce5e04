// The program's command line, read before the application exists, so that --help and --version
// need no display: the options for the projector (--zoom PERCENT, --fullscreen), the language
// (--lingua CODE) and what to do.
#pragma once

#include "program.h"

#include <QString>
#include <QStringList>

namespace shell {

// The zooms that --zoom accepts, in percent.
inline constexpr int MinimumZoomPercent = 50;
inline constexpr int MaximumZoomPercent = 300;

struct CommandLine {
    enum class Action {
        Run,         // open the main window with the display options
        ShowHelp,    // print the options on the output and end with 0
        ShowVersion, // print the name and version on the output and end with 0
        Refuse,      // print the error on the error output and end with 2
    };
    Action action = Action::Run;
    DisplayOptions display;
    QString text; // the help, the version line or the error, for the actions that print
    // The X display that Qt's -display option names, the one the program then tries; empty when
    // none was typed and $DISPLAY names it.
    QString x11Display;
    // The language --lingua names, a known code; empty when none was typed.
    QString language;
};

// Reads the arguments (the program's name first, as in argv), as Qt does: options with one dash
// or two, a value after '=' or in the next argument, "--" before arguments that are no options.
// Qt's own window options (-platform, -display, -style, ...) are let through for the
// application. The help and the refusals are in the language the program starts in, as the
// windows are.
CommandLine parseCommandLine(const QStringList& arguments, const ProgramInfo& info);

// The arguments of main() as text.
QStringList argumentList(int argc, char** argv);

// The options the program was started with: what was typed on the command line, and for what
// was not typed, what the caller gave.
DisplayOptions typedOver(const DisplayOptions& given, const DisplayOptions& typed);

// Prints what a Refuse, ShowHelp or ShowVersion asks and returns the exit code; `title` names
// the message box where there is nowhere else to print (a Windows program started from Explorer).
int finishWithoutWindow(const CommandLine& commandLine, const QString& title);

} // namespace shell
