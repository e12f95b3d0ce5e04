// Printing without a window: the C streams, and on Windows the parent's console or a message box.
#include "printedtext.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace shell {

namespace {

#ifdef Q_OS_WIN

bool isRedirected(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The command prompt has shown its next prompt already (it does not wait for a windowed
// program), so the text starts on a line of its own.
bool writeToParentConsole(const QString& text) {
    if (!::AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    const HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                         nullptr, OPEN_EXISTING, 0, nullptr);
    bool written = false;
    if (console != INVALID_HANDLE_VALUE) {
        const QString lines = QLatin1String("\r\n") + QString(text).replace(u'\n', "\r\n");
        DWORD count = 0;
        written = ::WriteConsoleW(console, lines.utf16(), DWORD(lines.size()), &count, nullptr);
        ::CloseHandle(console);
    }
    ::FreeConsole();
    return written;
}

void showInMessageBox(const QString& text, Stream stream, const QString& title) {
    const UINT icon = stream == Stream::Error ? MB_ICONWARNING : MB_ICONINFORMATION;
    ::MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.trimmed().utf16()),
                  reinterpret_cast<const wchar_t*>(title.utf16()), MB_OK | icon);
}

#endif

void writeToStream(const QString& text, Stream stream) {
    FILE* file = stream == Stream::Error ? stderr : stdout;
    std::fputs(text.toLocal8Bit().constData(), file);
    std::fflush(file);
}

} // namespace

void printText(const QString& text, Stream stream, const QString& title) {
#ifdef Q_OS_WIN
    if (!isRedirected(stream == Stream::Error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE)) {
        if (!writeToParentConsole(text))
            showInMessageBox(text, stream, title);
        return;
    }
#else
    Q_UNUSED(title);
#endif
    writeToStream(text, stream);
}

} // namespace shell
