# shellcheck shell=bash
# Sourced by tools/windows/build-qt.sh and tools/wasm/build-qt.sh, which build Qt from Debian's
# qt6-base source: what the LGPL asks their artefacts to carry.
#   demo_copy_qt_licences SOURCE PREFIX   Qt's licences and those of the libraries built into it
#                                         (FreeType, HarfBuzz, libpng, ...) into PREFIX/licenses
demo_copy_qt_licences() {
    local src=$1 dest=$2/licenses lib file
    mkdir -p "$dest/3rdparty"
    cp "$src"/LICENSES/*.txt "$dest/"
    for lib in freetype harfbuzz-ng libjpeg libpng pcre2 zlib double-conversion md4c; do
        for file in "$src/src/3rdparty/$lib"/*LICEN[CS]E* "$src/src/3rdparty/$lib"/COPYING*; do
            [ -f "$file" ] && cp "$file" "$dest/3rdparty/$lib-$(basename "$file")"
        done
    done
    return 0
}
