#!/usr/bin/env bash
# The Windows leg, one command: installs the cross packages, builds Qt for Windows once (cached
# in ~/.cache/dimostratori/), cross-builds the project with the preset windows, runs every CTest
# test under Wine, checks that a language set by LANG reaches a program, makes the portable
# folder, the zip, the NSIS installer and the MSI, checks both installers under Wine and compares
# the installed Corvalen.exe's window with the Linux build's. Exits non-zero, with one FAILED line, when any step fails.
#   JOBS=N   parallel build jobs (default: the number of cores)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
checks=$root/packaging/windows/tests # the checks of the Windows build
cd "$root"
# shellcheck source=tools/windows/common.sh
. "$here/common.sh"
jobs=${JOBS:-$(nproc)}
started=$SECONDS
lap() { echo "   ($(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s so far)"; }

JOBS=$jobs "$here/build-qt.sh"
lap

step "Building the programs and tests for Windows (preset windows)"
cmake --preset windows >build-windows.configure.log 2>&1 ||
    { tail -20 build-windows.configure.log >&2; fail "cmake --preset windows failed"; }
rm -f build-windows.configure.log
cmake --build --preset windows --parallel "$jobs" || fail "the Windows build failed"
lap

step "Running every test under Wine (ctest --preset windows)"
"$checks/wine-run.sh" --start
trap '"$checks/wine-run.sh" --stop' EXIT
ctest --preset windows --parallel "$jobs" || fail "tests failed under Wine"
"$checks/wine-run.sh" --stop
trap - EXIT
"$checks/check-language.sh"
lap

"$here/package.sh"
lap
"$checks/check-installers.sh"
lap

# Built when it is older than the sources (after ./test.sh it is up to date, and nothing runs).
step "Building the Linux Corvalen to compare its window with"
if ! { [ -f build/CMakeCache.txt ] || cmake --preset default >/dev/null; } ||
   ! cmake --build --preset default --target Corvalen; then
    fail "the Linux build of Corvalen failed"
fi
"$checks/check-window.sh"
step "The Windows leg passed in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
