/* Starts a Windows program under Wine with the Qt variables that Wine keeps out of the Windows
   environment: every variable DEMOQT_<NAME>=<value> becomes <NAME>=<value>. The rest of the
   command line is the program and its arguments, passed on as they stand; the exit code is the
   program's. Without a program it only makes sure that the prefix's desktop process runs, so
   that no test starts it with the test's output inherited. wine-run.sh builds it and puts the
   variables in place. */
#include <windows.h>

#include <wchar.h>

static const wchar_t prefix[] = L"DEMOQT_";

static void exportQtVariables(void) {
    wchar_t* block = GetEnvironmentStringsW();
    const size_t skip = wcslen(prefix);
    for (wchar_t* entry = block; *entry; entry += wcslen(entry) + 1) {
        if (_wcsnicmp(entry, prefix, skip) != 0)
            continue;
        wchar_t* name = _wcsdup(entry + skip);
        wchar_t* equals = wcschr(name, L'=');
        if (equals) {
            *equals = 0;
            SetEnvironmentVariableW(name, equals + 1);
        }
        free(name);
    }
    FreeEnvironmentStringsW(block);
}

/* The command line less its first argument, this launcher's own name. */
static wchar_t* programCommandLine(void) {
    wchar_t* line = GetCommandLineW();
    if (*line == L'"') {
        for (++line; *line && *line != L'"'; ++line) {
        }
        if (*line)
            ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            ++line;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

int main(void) {
    wchar_t* program = programCommandLine();
    if (!*program)
        return GetDesktopWindow() ? 0 : 1;
    exportQtVariables();
    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process;
    if (!CreateProcessW(NULL, program, NULL, NULL, TRUE, 0, NULL, NULL, &startup, &process))
        return 127;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return (int)code;
}
