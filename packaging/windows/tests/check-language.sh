#!/usr/bin/env bash
# Starts the Windows build's Velmora.exe under Wine, on an X server, with the desktop's language
# set by LANG as a Linux user sets it, and checks that its window speaks that language: its title
# is the translation of "Principio di Velmora" in the language's .ts file, and the Italian title
# under C or a language the programs do not speak. After cmake --build --preset windows.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
# shellcheck source=tools/windows/common.sh
. "$root/tools/windows/common.sh"

program=$root/build-windows/bin/Velmora.exe
[ -f "$program" ] || fail "no $program: run cmake --build --preset windows first"
export WINEPREFIX=${WINEPREFIX:-$root/build-windows/wine}
demo_wine_environment

# shellcheck source=packaging/windows/tests/xvfb.sh
. "$here/xvfb.sh"

# The title in language $1 as its translators wrote it; Italian, as written, for Italian.
title_in() {
    [ "$1" = it ] && { echo "Principio di Velmora"; return; }
    /usr/bin/python3 - "$root/translations/dimostratori_$1.ts" <<'EOF'
import sys
import xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    if context.findtext("name") == "Velmora":
        for message in context.iter("message"):
            if message.findtext("source") == "Principio di Velmora":
                print(message.findtext("translation"))
EOF
}

"$here/wine-run.sh" --start
trap '"$here/wine-run.sh" --stop' EXIT
log=$(mktemp)
failed=0
for case in es_ES.UTF-8:es de_DE.UTF-8:de C:it xx_XX.UTF-8:it; do
    lang=${case%:*}
    title=$(title_in "${case##*:}")
    [ -n "$title" ] || fail "no translation of \"Principio di Velmora\" for ${case##*:}"
    step "LANG=$lang: Velmora.exe titled \"$title\""
    # A language chosen from the teacher's menu would stand before the desktop's.
    wine reg delete 'HKCU\Software\Dimostratori\Velmora' /v lingua /f >/dev/null 2>&1 || true
    LANG=$lang "$here/wine-run.sh" "$program" >"$log" 2>&1 &
    run=$!
    if [ -z "$(shown_window "$title" 60)" ]; then
        printf 'FAILED: LANG=%s: no window titled "%s"; shown: %s\n' "$lang" "$title" \
            "$(xdotool search --onlyvisible --name Velmora getwindowname %@ 2>/dev/null |
                paste -sd '|')" >&2
        cat "$log" >&2
        failed=1
    fi
    # The launcher's end leaves the program it started running: it is ended by name.
    wine taskkill /IM Velmora.exe /F >/dev/null 2>&1 || true
    kill $run 2>/dev/null || true
    wait $run 2>/dev/null || true
    wait_for_no_window "$title"
    [ -z "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null)" ] ||
        fail "Velmora.exe did not end, and would stand for the next language"
done
rm -f "$log"
[ $failed = 0 ] || fail "a language set by LANG did not reach the program under Wine"
