#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, as CTest's emulator and for the checks:
#   packaging/windows/tests/wine-run.sh PROGRAM.exe [ARGUMENTS...]
#   packaging/windows/tests/wine-run.sh --start       (only the prefix and its persistent wineserver)
#   packaging/windows/tests/wine-run.sh --stop        (ends that wineserver and the prefix's services)
#   packaging/windows/tests/wine-run.sh --fresh       (ends them, removes the prefix and starts a new one)
# It gives the program the Qt for Windows and MinGW runtime DLLs on its path, Qt's variables
# (QT_*, which Wine keeps out of the Windows environment) through a small launcher, Qt's log on
# the error output rather than the debugger's, and Liberation fonts for the offscreen platform.
# The Wine prefix is build-windows/wine unless WINEPREFIX says otherwise: one per work tree, so
# that a leg's --stop never ends the server of another tree's tests; a persistent wineserver
# serves every run, so that no run waits for the server's shutdown.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
# shellcheck source=tools/windows/common.sh
. "$root/tools/windows/common.sh"
[ $# -ge 1 ] || fail "usage: wine-run.sh PROGRAM.exe [ARGUMENTS...] | --start | --stop | --fresh"

cache=$(demo_cache_dir)
export WINEPREFIX=${WINEPREFIX:-$root/build-windows/wine}
demo_wine_environment
qt=$(demo_qt_prefix)
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
threads=/usr/x86_64-w64-mingw32/lib
# An installed program must find every DLL in its own folder: WINE_RUN_INSTALLED=1 adds none.
if [ -z "${WINE_RUN_INSTALLED:-}" ]; then
    WINEPATH="$(windows_path "$qt/bin");$(windows_path "$runtime");$(windows_path "$threads")"
    export WINEPATH
fi

if [ "$1" = --stop ] || [ "$1" = --fresh ]; then
    wineserver -k 2>/dev/null || true
    [ "$1" = --stop ] && exit 0
    rm -rf "$WINEPREFIX"
    set -- --start
fi

# The launcher, built once per change of its source.
launcher=$cache/qtenv.exe
if [ ! -f "$launcher" ] || [ "$here/qtenv.c" -nt "$launcher" ]; then
    mkdir -p "$cache"
    x86_64-w64-mingw32-gcc-posix -O2 -Wall -Wextra -o "$launcher.$$" "$here/qtenv.c" ||
        fail "cannot build the Wine launcher $launcher"
    mv -f "$launcher.$$" "$launcher"
fi

export DEMOQT_QT_FORCE_STDERR_LOGGING=1
export DEMOQT_QT_QPA_FONTDIR
DEMOQT_QT_QPA_FONTDIR=$(windows_path /usr/share/fonts/truetype/liberation2)
while IFS= read -r name; do
    export "DEMOQT_$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)

# The prefix's server, its services (services.exe, winedevice.exe, ...) and its desktop process
# (explorer.exe) are started once,
# detached from this run's output: started by a test, they would hold CTest's pipes open for
# minutes after the test. A new prefix is made then too, before anything runs in parallel in it.
server_running() {
    [ -d "$WINEPREFIX" ] || return 1
    local id
    id=$(printf 'server-%s-%x' "$(stat -c %D "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
    compgen -G "/tmp/.wine-$(id -u)/$id/socket" >/dev/null ||
        compgen -G "/tmp/wine-*/$id/socket" >/dev/null
}
if ! server_running; then
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        if ! server_running; then
            wineserver -p </dev/null >/dev/null 2>&1
            wine wineboot -i </dev/null >/dev/null 2>&1
            # Debian's Wine says Windows 7 in a new prefix; Qt 6 wants Windows 10 or 11.
            [ -f "$WINEPREFIX/.windows-version" ] ||
                { wine winecfg -v "${WINE_WINDOWS_VERSION:-win10}" && touch "$WINEPREFIX/.windows-version"; } \
                    </dev/null >/dev/null 2>&1
            wine "$launcher" </dev/null >/dev/null 2>&1
        fi
    ) 9>"$WINEPREFIX.lock"
fi
[ "${1:-}" = --start ] && exit 0

program=$1
shift
exec wine "$launcher" "$(windows_path "$(realpath "$program")")" "$@"
