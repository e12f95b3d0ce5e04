#!/usr/bin/env bash
# Makes the web edition's artefacts from the web build folder (default build-wasm/): the folder
# Dimostratori-<version>-web/, to put as it is on any static web server, and its .zip, both in
# build-wasm/artefacts/. Prints the sizes of the download, as they are and compressed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=tools/wasm/common.sh
. "$here/common.sh"

build=${1:-$root/build-wasm}
[ -f "$build/web/Dimostratori.wasm" ] || fail "no web build in $build (cmake --build --preset wasm)"
demo_web_artefacts "$build"
qt=$(demo_wasm_qt_prefix)

step "Laying out $folder"
rm -rf "$folder" "$zip"
mkdir -p "$folder/icons" "$folder/licenze/qt"
cp "$root"/web/{programma.html,dimostratori.css,offline.js,touch.js,pagetexts.js} "$folder/"
# The build made the pages that list the programs, and their icons, from the list of programs,
# and the pages' texts in every language from the translations.
cp "$build"/web/{index.html,programma.js,lingue.js,qtloader.js,Dimostratori.js} \
    "$build"/web/{Dimostratori.wasm,favicon.ico} "$folder/"
cp "$build"/web/icons/*.png "$folder/icons/"
# What the LGPL asks of the Qt inside: its source and configure line, its licences; and the
# fonts' licence.
cp "$qt/qt-source.txt" "$folder/licenze/qt/"
cp -r "$qt/licenses/." "$folder/licenze/qt/"
cp /usr/share/doc/fonts-liberation2/copyright "$folder/licenze/fonts-liberation2.txt"

# The service worker, with every file's digest, and the compressed copies beside the files.
step "Sealing $folder"
"$here/seal.sh" "$folder"

step "Zipping $zip"
(cd "$out" && zip -q -r -9 "$(basename "$zip")" "$name")

# The download: what a first visit to a program fetches, as it is and as a server sends the
# brotli and gzip copies beside it.
sizes() {
    local total=0 br=0 gz=0 file packed
    for file in "$@"; do
        total=$((total + $(stat -c %s "$folder/$file")))
        packed=$folder/$file
        [ -f "$packed.br" ] && packed=$packed.br
        br=$((br + $(stat -c %s "$packed")))
        packed=$folder/$file
        [ -f "$packed.gz" ] && packed=$packed.gz
        gz=$((gz + $(stat -c %s "$packed")))
    done
    printf '%s KB, %s KB as brotli, %s KB as gzip' $((total / 1024)) $((br / 1024)) $((gz / 1024))
}
icons=$(cd "$folder" && echo icons/*.png)
# shellcheck disable=SC2086 # the icons' names, one word each
step "Download of a first visit, the programs together: $(sizes programma.html \
    programma.js dimostratori.css offline.js pagetexts.js lingue.js sw.js qtloader.js \
    Dimostratori.js Dimostratori.wasm index.html favicon.ico $icons)"
step "The zip: $(($(stat -c %s "$zip") / 1024)) KB"
