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
cp "$root"/web/{programma.html,dimostratori.css,offline.js} "$folder/"
# The build made the pages that list the programs, and their icons, from the list of programs.
cp "$build"/web/{index.html,programma.js,qtloader.js,Dimostratori.js,Dimostratori.wasm} "$folder/"
cp "$build"/web/icons/*.png "$folder/icons/"
# What the LGPL asks of the Qt inside: its source and configure line, its licences; and the
# fonts' licence.
cp "$qt/qt-source.txt" "$folder/licenze/qt/"
cp -r "$qt/licenses/." "$folder/licenze/qt/"
cp /usr/share/doc/fonts-liberation2/copyright "$folder/licenze/fonts-liberation2.txt"

# The service worker: every file of the edition, under a cache named after their contents.
files=$(cd "$folder" && find . -type f ! -path './licenze/*' ! -name sw.js | sort)
sum=$(cd "$folder" && echo "$files" | xargs sha256sum | sha256sum | cut -c1-16)
list=$(echo "$files" | sed 's|^\./||; s|.*|"&"|' | paste -sd, -)
list="\"./\",$list"
sed -e "s|@CACHE_NAME@|dimostratori-$version-$sum|" -e "s|@FILE_LIST@|$list|" \
    "$root/web/sw.js" >"$folder/sw.js"

step "Zipping $zip"
(cd "$out" && zip -q -r -9 "$(basename "$zip")" "$name")

# The download: what a first visit to a program fetches, as it is and as gzip sends it.
sizes() {
    local total=0 packed=0 file
    for file in "$@"; do
        total=$((total + $(stat -c %s "$folder/$file")))
        packed=$((packed + $(gzip -9 -c "$folder/$file" | wc -c)))
    done
    printf '%s KB, %s KB compressed' $((total / 1024)) $((packed / 1024))
}
icons=$(cd "$folder" && echo icons/*.png)
# shellcheck disable=SC2086 # the icons' names, one word each
step "Download of a first visit, the programs together: $(sizes programma.html \
    programma.js dimostratori.css offline.js sw.js qtloader.js Dimostratori.js \
    Dimostratori.wasm index.html $icons)"
step "The zip: $(($(stat -c %s "$zip") / 1024)) KB"
