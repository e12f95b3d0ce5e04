// Where a program without a window prints its help, its version or a refusal: on the output or
// the error output, and on Windows, where a windowed program has no console, to wherever a
// technician will see it.
#pragma once

#include <QString>

namespace shell {

enum class Stream { Output, Error };

// Writes the text as it stands. On Windows: into the output or error output when it is redirected
// to a file or a pipe; else into the console of the command prompt it was started from; else,
// started from a shortcut or Explorer, into a message box titled `title`.
void printText(const QString& text, Stream stream, const QString& title);

} // namespace shell
