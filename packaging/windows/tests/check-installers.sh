#!/usr/bin/env bash
# Checks the artefacts against SHA256SUMS; installs the NSIS installer silently, then the MSI,
# each in a fresh Wine prefix, and checks that the programs, their pictures, DLLs and shortcuts
# are where they belong and the uninstall entry says what a technician needs; that the installed
# Quimbrel runs from its own folder and finds its pictures; that each installer, started where
# the other one has installed, refuses and changes nothing; that a reinstall finds the folder of
# the copy already there, or removes that copy; and that uninstalling leaves nothing behind. The
# installers carry the texts of every language: setup.exe its language strings, and on a German
# Windows it names the shortcuts in German; an MSI is made in each language, the German one names
# them in German and the Italian one replaces it; every MSI holds the read-me of each language.
# After tools/windows/package.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
# shellcheck source=tools/windows/common.sh
. "$root/tools/windows/common.sh"

demo_artefacts "$root/build-windows"
for artefact in "$folder" "$setup" "$msi" "$sums"; do
    [ -e "$artefact" ] || fail "no $artefact: run tools/windows/package.sh first"
done
# Made anew on every run, in this work tree's build folder: a leg of another work tree never
# shares it.
export WINEPREFIX=$root/build-windows/wine-install
demo_wine_environment
# An Italian Windows: setup.exe speaks Italian and names the shortcuts in it. Wine takes its
# language from the locale's name, which this machine need not have, so the name goes to wine
# alone, not to the shell. windows_locale=de_DE.UTF-8 wine ... runs it on a German Windows.
windows_locale=it_IT.UTF-8
wine() { env LC_ALL="$windows_locale" wine "$@"; }
drive=$WINEPREFIX/drive_c
installed="$drive/Program Files/Dimostratori"
all_users_menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Dimostratori"
user_menu="$drive/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Dimostratori"
menu=$all_users_menu
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dimostratori'
# msiexec's 1603 (the installation failed: a launch condition refused it), as Wine passes a
# Windows exit status on, in 8 bits.
msi_refused=$((1603 % 256))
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
        echo "   every file of the portable folder is in ${installed_shown:-Program Files\\Dimostratori}"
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
    echo "   Start menu folder Dimostratori: $(cd "$menu" 2>/dev/null && find . -mindepth 1 -maxdepth 1 -printf '%f\n' |
        LC_ALL=C sort | tr '\n' ',' | sed 's/,$//; s/,/, /g')"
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
    [ "$status" = 0 ] || problem "the installed Quimbrel did not keep running: $(head -3 "$log")"
    [ "$picked" = yes ] || problem "picking a weather in the installed Quimbrel changed nothing"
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

# Every file that package.sh summed matches its sum, and the sums name exactly the zip, the
# installer and the MSIs, one a language.
check_sums() {
    local listed
    (cd "$out" && sha256sum --strict --quiet -c SHA256SUMS) || problem "the artefacts do not match SHA256SUMS"
    listed=$(sed 's/^[0-9a-f]\{64\}  //' "$sums" | LC_ALL=C sort | tr '\n' ' ')
    [ "$listed" = "$(printf '%s\n' "$(basename "$zip")" "$(basename "$setup")" "${msis[@]##*/}" |
        LC_ALL=C sort | tr '\n' ' ')" ] || problem "SHA256SUMS lists $listed"
    echo "   SHA256SUMS: $listed"
}

# Every uninstall entry of the prefix, the machine's and the user's, with its values.
uninstall_entries() {
    local root
    for root in HKLM HKCU; do
        wine reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null |
            tr -d '\r' || true
    done
}

# Runs an installer that must refuse, "$what" ending with status $expected: the files of drive C:
# and the uninstall entries must stay exactly as they were.
must_refuse() {
    local expected=$1 what=$2 status files entries
    shift 2
    files=$(snapshot)
    entries=$(uninstall_entries)
    set +e
    "$@"
    status=$?
    set -e
    [ "$status" = "$expected" ] || problem "$what ended with status $status, not $expected"
    diff <(echo "$files") <(snapshot) >"$out/refused-changed.txt" ||
        problem "$what changed files: $(grep '^[<>]' "$out/refused-changed.txt" | head -5 | tr '\n' ' ')"
    [ "$(uninstall_entries)" = "$entries" ] || problem "$what changed the uninstall entries"
    echo "   $what refused with status $status and changed nothing"
}

# The folder that the NSIS uninstall entry names.
entry_location() {
    wine reg query "$uninstall_key" /v InstallLocation 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *InstallLocation *REG_SZ *//p'
}

# A real X server for the installed programs' windows.
# shellcheck source=packaging/windows/tests/xvfb.sh
. "$here/xvfb.sh"


# Every language of translations/: setup.exe's script speaks it with its own texts, an MSI is
# in it (its ProductLanguage, and its Start menu shortcut as setup.exe names it), and every MSI
# holds the read-me of each language in its file table (FileName "SHORT|long" or "long").
step "Every language's texts in the installers"
msis=("$msi")
for ts in "$root"/translations/dimostratori_*.ts; do
    code=${ts##*/dimostratori_}
    code=${code%.ts}
    # Its row in the table of Windows' languages: "de": ("German", 1031, ...
    row=$(grep "^ *\"$code\": (\"" "$root/packaging/translated_files.py" || true)
    pattern='\("([A-Za-z]+)", ([0-9]+),'
    [[ $row =~ $pattern ]] ||
        { problem "no Windows language for $code in packaging/translated_files.py"; continue; }
    language=${BASH_REMATCH[1]}
    language_id=${BASH_REMATCH[2]}
    upper=${language^^}
    grep -q "^!insertmacro MUI_LANGUAGE \"$language\"" "$generated/installer.nsi" ||
        problem "setup.exe does not speak $language"
    grep -q "^LangString DEMO_WELCOME \${LANG_$upper}" "$generated/installer.nsi" ||
        problem "setup.exe has no texts of its own in $language"
    other=$(demo_msi_of "$code")
    [ -f "$other" ] || { problem "no MSI in $language: $(basename "$other")"; continue; }
    msis+=("$other")
    [ "$(msiinfo export "$other" Property | tr -d '\r' | sed -n 's/^ProductLanguage\t//p')" = "$language_id" ] ||
        problem "$(basename "$other") is not in $language ($language_id)"
    full=$(sed -n "s/^LangString DEMO_Corvalen_FULL \${LANG_$upper} \"\(.*\)\"\$/\1/p" "$generated/installer.nsi")
    msiinfo export "$other" Shortcut | tr -d '\r' | cut -f3 | sed 's/^[^|]*|//' | grep -qxF "$full" ||
        problem "$(basename "$other") has no shortcut \"$full\""
done
for package in "${msis[@]}"; do
    msi_files=$(msiinfo export "$package" File | tr -d '\r' | cut -f3 | sed 's/^[^|]*|//')
    for readme in "$generated"/readme/*.txt; do
        grep -qxF "$(basename "$readme")" <<<"$msi_files" || problem "$(basename "$package") has no $(basename "$readme")"
    done
done
echo "   languages of setup.exe: $(sed -n 's/^!insertmacro MUI_LANGUAGE "\(.*\)"/\1/p' "$generated/installer.nsi" | tr '\n' ' ')"
echo "   MSIs: ${msis[*]##*/}"
echo "   read-me in each: $(cd "$generated/readme" && echo *.txt)"

step "SHA256SUMS beside the artefacts"
check_sums

step "On Windows 7 both installers refuse and install nothing"
WINE_WINDOWS_VERSION=win7 "$here/wine-run.sh" --fresh
must_refuse 3 "setup.exe /S on Windows 7" wine "$setup" /S
must_refuse $msi_refused "msiexec /i /qn on Windows 7" wine msiexec /i "$(windows_path "$msi")" /qn
[ -e "$installed" ] && problem "on Windows 7 an installer installed $installed"

step "NSIS: silent install of $(basename "$setup") in a fresh Wine prefix (Windows 10)"
"$here/wine-run.sh" --fresh
before=$(snapshot)
wine "$setup" /S || problem "the installer ended with status $?"
[ -f "$installed/Disinstalla.exe" ] || problem "no Disinstalla.exe: the installer installed nothing"
check_files
check_shortcuts
check_uninstall_entry
check_quimbrel
step "MSI after setup.exe: msiexec /i /qn refuses"
must_refuse $msi_refused "msiexec /i /qn beside setup.exe's programs" \
    wine msiexec /i "$(windows_path "$msi")" /qn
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
step "setup.exe after the MSI: setup.exe /S refuses with status 4"
must_refuse 4 "setup.exe /S beside the MSI's programs" wine "$setup" /S
# Every build has its own product code: a second build of the same version must replace the
# first, not install beside it.
step "MSI: another build of the same version replaces the one installed"
rebuilt=$root/build-windows/check-rebuilt.msi
demo_wixl "$rebuilt" || fail "wixl failed (see $out/wixl.log)"
wine msiexec /i "$(windows_path "$rebuilt")" /qn || problem "msiexec /i of the rebuilt MSI ended with status $?"
entries=$(uninstall_entries | grep -c 'DisplayName *REG_SZ *Dimostratori$' || true)
[ "$entries" = 1 ] || problem "after the rebuilt MSI Apps & features has $entries Dimostratori entries"
check_files
echo "   one Dimostratori entry in Apps & features"
step "MSI: msiexec /x /qn"
wine msiexec /x "$(windows_path "$rebuilt")" /qn || problem "msiexec /x ended with status $?"
rm -f "$rebuilt"
wait_until_gone "$installed" || problem "msiexec /x left $installed"
wait_until_gone "$menu" || problem "msiexec /x left the Start menu folder"
leaves_nothing "$before" "msiexec /x"

# A technician's own folder on a drive D:, then a reinstall without /D, then a move to another
# folder: one copy, where the uninstall entry says, at every step.
step "NSIS: /S /D=D:\\Programmi\\Dimostratori, then /S: the reinstall stays on D:"
"$here/wine-run.sh" --fresh
d_drive=$root/build-windows/wine-install-d
rm -rf "$d_drive"
mkdir -p "$d_drive"
ln -sfn "$d_drive" "$WINEPREFIX/dosdevices/d:"
before=$(snapshot)
program_files=$installed
menu=$all_users_menu
wine "$setup" /S '/D=D:\Programmi\Dimostratori' || problem "setup.exe /S /D=D:\\... ended with status $?"
wine "$setup" /S || problem "the reinstall ended with status $?"
[ -e "$program_files" ] && problem "the reinstall without /D put a second copy into Program Files"
[ "$(entry_location)" = 'D:\Programmi\Dimostratori' ] ||
    problem "after the reinstall the uninstall entry names \"$(entry_location)\""
installed=$d_drive/Programmi/Dimostratori
installed_shown='D:\Programmi\Dimostratori'
check_files
step "NSIS: /S /D=C:\\Programmi\\Dimostratori: the copy on D: goes"
wine "$setup" /S '/D=C:\Programmi\Dimostratori' || problem "setup.exe /S /D=C:\\... ended with status $?"
[ -e "$installed" ] && problem "the copy on D: stayed behind: $(find "$installed" | head -5 | tr '\n' ' ')"
[ "$(entry_location)" = 'C:\Programmi\Dimostratori' ] ||
    problem "after the move the uninstall entry names \"$(entry_location)\""
installed=$drive/Programmi/Dimostratori
installed_shown='C:\Programmi\Dimostratori'
check_files
check_shortcuts
wine "$installed/Disinstalla.exe" /S || problem "the uninstaller ended with status $?"
wait_until_gone "$installed" || problem "the uninstaller left $installed"
leaves_nothing "$before" "the NSIS uninstaller of the moved copy"
[ -z "$(ls -A "$d_drive/Programmi" 2>/dev/null)" ] || problem "something is left on D:"
installed=$program_files
installed_shown=

# The translation of "A schermo intero" that the shortcuts of the presentation mode carry in
# German, as the build wrote it into setup.exe's script.
step "NSIS on a German Windows (LC_ALL=de_DE.UTF-8): the shortcuts in German"
"$here/wine-run.sh" --fresh
before=$(snapshot)
# shellcheck disable=SC2016 # NSIS's own ${LANG_GERMAN}, matched as it stands
german=$(sed -n 's/^LangString DEMO_Corvalen_FULL ${LANG_GERMAN} "\(.*\)"$/\1/p' "$generated/installer.nsi")
[ -n "$german" ] || problem "setup.exe's script has no German shortcut for Corvalen"
windows_locale=de_DE.UTF-8 wine "$setup" /S || problem "the German install ended with status $?"
menu=$all_users_menu
[ -f "$menu/$german.lnk" ] || problem "on a German Windows there is no \"$german.lnk\""
[ -f "$menu/Corvalen a schermo intero.lnk" ] && problem "on a German Windows the shortcuts are Italian"
echo "   Start menu folder Dimostratori: $(cd "$menu" 2>/dev/null && find . -mindepth 1 -printf '%f\n' |
    LC_ALL=C sort | tr '\n' ',' | sed 's/,$//; s/,/, /g')"
# Removed by an uninstaller that speaks Italian: it finds the German names too.
wine "$installed/Disinstalla.exe" /S || problem "the uninstaller ended with status $?"
wait_until_gone "$installed" || problem "the uninstaller left $installed"
wait_until_gone "$menu" || problem "the Italian uninstaller left the German shortcuts"
leaves_nothing "$before" "the Italian uninstaller of the German install"

step "MSI in German: msiexec /i $(basename "$(demo_msi_of de)") /qn, then the Italian one replaces it"
"$here/wine-run.sh" --fresh
before=$(snapshot)
menu=$all_users_menu
windows_locale=de_DE.UTF-8 wine msiexec /i "$(windows_path "$(demo_msi_of de)")" /qn ||
    problem "msiexec /i of the German MSI ended with status $?"
[ -d "$menu" ] || menu=$user_menu
[ -f "$menu/$german.lnk" ] || problem "the German MSI made no \"$german.lnk\""
echo "   Start menu folder Dimostratori: $(cd "$menu" 2>/dev/null && find . -mindepth 1 -printf '%f\n' |
    LC_ALL=C sort | tr '\n' ',' | sed 's/,$//; s/,/, /g')"
wine msiexec /i "$(windows_path "$msi")" /qn || problem "msiexec /i of the Italian MSI ended with status $?"
[ -f "$menu/$german.lnk" ] && problem "the Italian MSI left the German shortcuts beside its own"
[ -f "$menu/Corvalen a schermo intero.lnk" ] || problem "the Italian MSI made no Italian shortcuts"
entries=$(uninstall_entries | grep -c 'DisplayName *REG_SZ *Dimostratori$' || true)
[ "$entries" = 1 ] || problem "after both MSIs Apps & features has $entries Dimostratori entries"
wine msiexec /x "$(windows_path "$msi")" /qn || problem "msiexec /x ended with status $?"
wait_until_gone "$installed" || problem "msiexec /x left $installed"
leaves_nothing "$before" "msiexec /x after a change of language"
"$here/wine-run.sh" --stop

[ $problems = 0 ] || fail "$problems problems with the installers"
step "Both installers install and uninstall cleanly"
