// The sanitizers' options of a sanitized build, built into each of its executables, so that a
// program or a test started by hand, on a desktop or in a terminal, runs as CTest runs it: every
// finding ends the process, and the leaks of the libraries below the programs are passed over.
//
// Strict string checks hold wherever nothing draws on an X display: libxkbcommon-x11 hands
// strndup key names that are not NUL-terminated, as strndup allows, which the strict checks take
// for an overflow inside Qt's X11 platform plugin. DEMO_STRICT_STRING_CHECKS is "1" or "0".
//
// Options in the environment (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS) still come after these.

#define DEMO_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used)) const char*

DEMO_SANITIZER_HOOK __asan_default_options() {
    return "detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
           ":strict_string_checks=" DEMO_STRICT_STRING_CHECKS;
}

DEMO_SANITIZER_HOOK __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

DEMO_SANITIZER_HOOK __lsan_default_options() {
    return "suppressions=" DEMO_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
