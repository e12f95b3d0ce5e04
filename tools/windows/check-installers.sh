#!/usr/bin/env bash
# Installs the NSIS installer silently, then the MSI, each in a fresh Wine prefix, and checks
# that the programs, their pictures, DLLs and shortcuts are where they belong and the uninstall
# entry says what a technician needs; that the installed Quimbrel runs from its own folder and
# finds its pictures; and that uninstalling leaves nothing behind. After tools/windows/package.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=tools/windows/common.sh
. "$here/common.sh"

demo_artefacts "$root/build-windows"
for artefact in "$folder" "$setup" "$msi"; do
    [ -e "$artefact" ] || fail "no $artefact: run tools/windows/package.sh first"
done
# Made anew on every run, in this work tree's build folder: a leg of another work tree never
# shares it.
export WINEPREFIX=$root/build-windows/wine-install
demo_wine_environment
drive=$WINEPREFIX/drive_c
installed="$drive/Program Files/Dimostratori"
all_users_menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Dimostratori"
user_menu="$drive/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Dimostratori"
menu=$all_users_menu
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dimostratori'
problems=0
problem() {
    echo "   PROBLEM: $*" >&2
    problems=$((problems + 1))
}

# What the user-visible parts of drive C: hold, less what changes by itself (temporary files).
snapshot() {
    (cd "$drive" && find "Program Files" ProgramData users -path '*/Temp' -prune -o -print |
        LC_ALL=C sort)
}

wait_until_gone() {
    for _ in $(seq 60); do
        [ -e "$1" ] || return 0
        sleep 1
    done
    return 1
}

check_files() {
    local file missing=0
    while IFS= read -r file; do
        cmp -s "$folder/$file" "$installed/$file" || { problem "not installed as built: $file"; missing=1; }
    done < <(cd "$folder" && find . -type f | sed 's|^\./||')
    # Not as the function's last "&&": a file missing would end the script there, before the
    # count of problems and its FAILED line.
    if [ $missing = 0 ]; then
        echo "   every file of the portable folder is in Program Files\\Dimostratori"
    fi
}

check_shortcuts() {
    local program
    # Wine's msiexec puts a per-machine package's shortcuts into the installing user's Start
    # menu; Windows puts them into the menu of all users.
    if [ "${1:-}" = --msi ] && [ ! -d "$menu" ] && [ -d "$user_menu" ]; then
        echo "   (Wine put the MSI's shortcuts into the user's Start menu)"
        menu=$user_menu
    fi
    # The programs as the build lists them, one a line.
    while read -r program; do
        [ -f "$menu/$program.lnk" ] || problem "no Start menu shortcut $program.lnk"
        [ -f "$menu/$program a schermo intero.lnk" ] ||
            problem "no Start menu shortcut \"$program a schermo intero.lnk\""
    done <"$root/build-windows/programs.txt"
    /usr/bin/python3 - "$menu" <<'PY' || problem "a shortcut points elsewhere"
import pathlib, sys
menu = pathlib.Path(sys.argv[1])
for link in sorted(menu.glob("*.lnk")):
    data = link.read_bytes()
    program = link.name.split()[0].removesuffix(".lnk") + ".exe"
    # The link's strings, in UTF-16 at either alignment and in the code page.
    text = " ".join(data[start:].decode("utf-16-le", "ignore") for start in (0, 1))
    text += data.decode("latin-1")
    full = "a schermo intero" in link.name
    if program not in text or full != ("--fullscreen" in text):
        sys.exit(f"{link.name} does not start {program}" + (" --fullscreen" if full else ""))
PY
    echo "   Start menu folder Dimostratori: $(cd "$menu" 2>/dev/null && ls | tr '\n' ',' | sed 's/,$//; s/,/, /g')"
}

# Runs the installed Quimbrel from its own folder (no Qt on the path), in its real window on the
# X server, and picks the next weather from the keyboard (Shift+Tab reaches the weather list,
# Down picks): it must still be running, and it must have printed no "Picture ... not shown"
# line. With its Img folder moved away, the same run must print that line: the check can see a
# failure.
check_quimbrel() {
    local log=$out/quimbrel-run.log status window picked
    run_quimbrel() {
        local run
        wait_for_no_window Quimbrel
        WINE_RUN_INSTALLED=1 timeout 60 "$here/wine-run.sh" "$installed/Quimbrel.exe" >"$log" 2>&1 &
        run=$!
        window=$(shown_window Quimbrel 40)
        picked=no
        rm -f "$out/quimbrel-before.png" "$out/quimbrel-after.png"
        if [ -n "$window" ]; then
            # The pick shows in the window (the sky changes): a slow start may lose the first keys.
            for _ in 1 2 3 4 5; do
                sleep 1
                import -window "$window" "png:$out/quimbrel-before.png" 2>>"$log" || continue
                xdotool windowfocus --sync "$window" 2>/dev/null || true
                xdotool key shift+Tab 2>/dev/null || true
                sleep 0.5
                xdotool key Down 2>/dev/null || true
                sleep 2
                import -window "$window" "png:$out/quimbrel-after.png" 2>>"$log" || continue
                cmp -s "$out/quimbrel-before.png" "$out/quimbrel-after.png" || { picked=yes; break; }
            done
        fi
        set +e
        kill -0 $run 2>/dev/null
        status=$?
        kill $run 2>/dev/null
        wait $run 2>/dev/null
        set -e
    }
    run_quimbrel
    [ -n "$window" ] || problem "the installed Quimbrel showed no window: $(head -3 "$log")"
    [ $status = 0 ] || problem "the installed Quimbrel did not keep running: $(head -3 "$log")"
    [ $picked = yes ] || problem "picking a weather in the installed Quimbrel changed nothing"
    grep -q 'not shown' "$log" && problem "the installed Quimbrel misses its pictures: $(grep 'not shown' "$log")"
    mv "$installed/Img" "$installed/Img.away"
    run_quimbrel
    mv "$installed/Img.away" "$installed/Img"
    grep -q 'not shown: missing' "$log" || problem "without Img, Quimbrel printed no warning: the check is blind"
    echo "   the installed Quimbrel runs from its folder alone and shows its pictures"
}

check_uninstall_entry() {
    local entry value
    entry=$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r') ||
        { problem "no uninstall entry $uninstall_key"; return; }
    for value in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString \
                 QuietUninstallString; do
        grep -q "^ *$value " <<<"$entry" || problem "the uninstall entry has no $value"
    done
    grep -q "DisplayVersion *REG_SZ *$version\$" <<<"$entry" || problem "DisplayVersion is not $version"
    echo "   Apps & features entry:"
    grep -E 'Display|Publisher|EstimatedSize|Uninstall' <<<"$entry" | sed 's/^ */      /'
}

leaves_nothing() {
    local before=$1 what=$2
    if ! diff <(echo "$before") <(snapshot) >"$out/left-behind.txt"; then
        problem "$what left files behind: $(grep '^>' "$out/left-behind.txt" | head -5 | tr '\n' ' ')"
    fi
    wine reg query "$uninstall_key" >/dev/null 2>&1 && problem "$what left the uninstall entry"
    wine reg query 'HKLM\Software\Dimostratori' >/dev/null 2>&1 && problem "$what left HKLM\\Software\\Dimostratori"
    echo "   after $what: nothing left in Program Files, ProgramData or the users' folders"
}

# A real X server for the installed programs' windows.
# shellcheck source=tools/windows/xvfb.sh
. "$here/xvfb.sh"

step "NSIS: on Windows 7 the installer refuses, with status 3, and installs nothing"
WINE_WINDOWS_VERSION=win7 "$here/wine-run.sh" --fresh
set +e
wine "$setup" /S
status=$?
set -e
[ $status = 3 ] || problem "on Windows 7 the installer ended with status $status, not 3"
[ -e "$installed" ] && problem "on Windows 7 the installer installed $installed"

step "NSIS: silent install of $(basename "$setup") in a fresh Wine prefix (Windows 10)"
"$here/wine-run.sh" --fresh
before=$(snapshot)
wine "$setup" /S || problem "the installer ended with status $?"
[ -f "$installed/Disinstalla.exe" ] || problem "no Disinstalla.exe: the installer installed nothing"
check_files
check_shortcuts
check_uninstall_entry
check_quimbrel
step "NSIS: silent uninstall"
wine "$installed/Disinstalla.exe" /S || problem "the uninstaller ended with status $?"
wait_until_gone "$installed" || problem "the uninstaller left $installed"
wait_until_gone "$menu" || problem "the uninstaller left the Start menu folder"
leaves_nothing "$before" "the NSIS uninstaller"

step "MSI: msiexec /i $(basename "$msi") /qn in a fresh Wine prefix"
"$here/wine-run.sh" --fresh
before=$(snapshot)
wine msiexec /i "$(windows_path "$msi")" /qn || problem "msiexec /i ended with status $?"
check_files
check_shortcuts --msi
check_quimbrel
step "MSI: msiexec /x /qn"
wine msiexec /x "$(windows_path "$msi")" /qn || problem "msiexec /x ended with status $?"
wait_until_gone "$installed" || problem "msiexec /x left $installed"
wait_until_gone "$menu" || problem "msiexec /x left the Start menu folder"
leaves_nothing "$before" "msiexec /x"
"$here/wine-run.sh" --stop

[ $problems = 0 ] || fail "$problems problems with the installers"
step "Both installers install and uninstall cleanly"
