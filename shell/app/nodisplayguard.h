// The start of the Qt application when there may be no display: Qt's platform plugin ends the
// process with a fatal message when it cannot connect, or when the plugin asked for is missing.
// While a guard lives, such an end prints one clear line on the error output and exits with 1
// instead of aborting; the messages Qt writes meanwhile are held back and passed on once the
// application stands.
#pragma once

#include <QString>

namespace shell {

// The line printed when the program finds no display, in the language it starts in (`language`,
// Italian unless told): names the program and the display it tried, or says that none was set.
QString noDisplayMessage(const QString& program, const QString& x11Display,
                         const QString& waylandDisplay, const QString& language = {});

// The line, in the language the program starts in, printed when the platform plugin named
// (-platform, QT_QPA_PLATFORM) is not there: names it, and the ones that are (`available`, as Qt
// lists them; none when empty).
QString missingPlatformMessage(const QString& program, const QString& platform,
                               const QString& available, const QString& language = {});

class NoDisplayGuard {
public:
    // `typedDisplay`: the X display that the command line names (-display), tried before
    // $DISPLAY's; empty when none was typed.
    NoDisplayGuard(const QString& program, const QString& typedDisplay,
                   const QString& language = {});
    ~NoDisplayGuard(); // passes the held messages on to the handler that was there before
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

} // namespace shell
