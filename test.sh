#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
# Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
QT_QPA_PLATFORM=offscreen ctest --preset default
# The same suite with AddressSanitizer and UndefinedBehaviorSanitizer, built by GCC and then by
# clang, whose checks differ (clang's finds a member reached through an object whose destructor
# has run): any finding fails.
for preset in asan asan-clang; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    QT_QPA_PLATFORM=offscreen ctest --preset "$preset"
done
