# shellcheck shell=bash disable=SC2034
# Shared by the scripts of the web build: where the browser's Qt is cached, the emscripten
# stand-in that Qt's CMake files look for, the artefacts' names, progress and failure lines.
QT_VERSION=6.4.2

demo_cache_dir() { echo "$HOME/.cache/dimostratori"; }
demo_wasm_qt_prefix() { echo "$(demo_cache_dir)/qt-$QT_VERSION-wasm"; }
# Qt's CMake files find emscripten through an EMSDK folder laid out as the upstream SDK lays it:
# a stand-in in the cache whose upstream/emscripten holds links to Debian's emcc and CMake files.
demo_emsdk_dir() { echo "$(demo_cache_dir)/emsdk-debian"; }
demo_make_emsdk() {
    local emsdk root
    emsdk=$(demo_emsdk_dir)
    root=$emsdk/upstream/emscripten
    mkdir -p "$root"
    ln -sfn /usr/bin/emcc "$root/emcc"
    ln -sfn /usr/bin/em++ "$root/em++"
    ln -sfn /usr/share/emscripten/cmake "$root/cmake"
    echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$emsdk/.emscripten"
    export EMSDK=$emsdk
}
# The project's version as the build folder $1 was configured with.
demo_version_of() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"; }
# The artefacts that package.sh makes from the web build folder $1: sets version, name (of the
# folder to serve), out (their folder), folder and zip.
demo_web_artefacts() {
    version=$(demo_version_of "$1")
    name=Dimostratori-$version-web
    out=$1/artefacts
    folder=$out/$name
    zip=$out/$name.zip
}

step() { printf '== %s\n' "$*"; }
fail() {
    printf 'FAILED: %s\n' "$*" >&2
    exit 1
}
