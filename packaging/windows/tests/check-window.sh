#!/usr/bin/env bash
# Starts the installed Corvalen.exe under Wine (installed by the NSIS installer, silently, in a
# Wine prefix of its own) and the Linux build's Corvalen on one X server, at 100 %, grabs both
# windows' client areas and compares them with compare_windows.py: the same size, the same
# control edges, and pixels that differ only where fonts are rendered differently. The grabs
# are kept in build-windows/artefacts/window-*.png. After tools/windows/package.sh and the
# default build (build/bin/Corvalen).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
# shellcheck source=tools/windows/common.sh
. "$root/tools/windows/common.sh"

demo_artefacts "$root/build-windows"
linux=$root/build/bin/Corvalen
[ -f "$setup" ] || fail "no $setup: run tools/windows/package.sh first"
[ -x "$linux" ] || fail "no $linux: build the default preset first"
# Made anew on every run, in this work tree's build folder: a leg of another work tree never
# shares it.
export WINEPREFIX=$root/build-windows/wine-window
demo_wine_environment
installed="$WINEPREFIX/drive_c/Program Files/Dimostratori"

# shellcheck source=packaging/windows/tests/xvfb.sh
. "$here/xvfb.sh"

step "Installing $(basename "$setup") silently in a fresh Wine prefix"
"$here/wine-run.sh" --fresh
wine "$setup" /S || fail "the installer ended with status $?"
[ -f "$installed/Corvalen.exe" ] || fail "the installer installed no Corvalen.exe"

# Starts a program, waits for its window named Corvalen, grabs it into $2, ends the program.
grab() {
    local what=$1 png=$2 window run
    shift 2
    "$@" >"$out/window-$what.log" 2>&1 &
    run=$!
    window=$(shown_window Corvalen 60)
    [ -n "$window" ] || { kill $run 2>/dev/null; fail "the $what Corvalen showed no window"; }
    # Grabbed once two grabs a second apart agree: the window has painted.
    rm -f "$png" "$png.previous"
    for _ in $(seq 15); do
        sleep 1
        import -window "$window" "png:$png.previous" 2>>"$out/window-$what.log" || continue
        sleep 1
        import -window "$window" "png:$png" 2>>"$out/window-$what.log" || continue
        cmp -s "$png" "$png.previous" && break
    done
    rm -f "$png.previous"
    [ -f "$png" ] || { kill $run 2>/dev/null; fail "cannot grab the $what window"; }
    kill $run 2>/dev/null || true
    wait $run 2>/dev/null || true
    wait_for_no_window Corvalen
}

# Both in Italian: Wine's display language is English, which the program would otherwise take.
step "Grabbing the Linux build's window"
settings=$(mktemp -d)
grab linux "$out/window-linux.png" env XDG_CONFIG_HOME="$settings" QT_QPA_PLATFORM=xcb \
    "$linux" --zoom 100 --lingua it
step "Grabbing the installed Corvalen.exe's window under Wine"
grab windows "$out/window-windows.png" env WINE_RUN_INSTALLED=1 \
    "$here/wine-run.sh" "$installed/Corvalen.exe" --zoom 100 --lingua it
rm -rf "$settings"
"$here/wine-run.sh" --stop

step "Comparing the two windows"
/usr/bin/python3 "$here/compare_windows.py" "$out/window-linux.png" "$out/window-windows.png" \
    "$out/window-difference.png"
