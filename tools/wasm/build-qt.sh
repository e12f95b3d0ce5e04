#!/usr/bin/env bash
# Builds Qt's base (Core, Gui, Widgets, Test and the wasm platform) for the browser from Debian's
# own qt6-base source with Debian's emscripten, once, into a cache outside the work tree:
#   ~/.cache/dimostratori/qt-<version>-wasm/
# keyed by Debian's source version, emscripten's version and the configure options; a cache with
# the same key is used as it is. Nothing but Debian packages is downloaded.
#   JOBS=N   parallel jobs (default: the number of cores)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/wasm/common.sh
. "$here/common.sh"
# shellcheck source=tools/qtlicences.sh
. "$here/../qtlicences.sh"
# shellcheck source=tools/qtfeatures.sh
. "$here/../qtfeatures.sh"

jobs=${JOBS:-$(nproc)}
cache=$(demo_cache_dir)
prefix=$(demo_wasm_qt_prefix)
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# The configure options: what the three programs and their tests use, and nothing else. No
# threads (a page without cross-origin isolation has no shared memory); OpenGL stays on, as the
# browser's backing store draws through WebGL.
options=(-release -static -platform wasm-emscripten -qt-host-path /usr
         -nomake examples -nomake tests -no-pkg-config -no-dbus -no-feature-thread
         -no-feature-vulkan -no-feature-sql -no-feature-network -no-feature-concurrent
         -no-feature-xml -no-feature-printsupport -no-zstd -no-icu
         -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion
         "${demo_unused_qt_features[@]}")
cmake_options=(-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
               -DCMAKE_TOOLCHAIN_FILE="$toolchain")

step "Checking the packages for the web build"
"$here/setup.sh" --source
demo_make_emsdk

source_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
emscripten=$(dpkg-query -W -f='${Version}' emscripten)
key="qt6-base $source_version; emscripten $emscripten; configure ${options[*]}"
if [ -f "$prefix/build-key.txt" ] && [ "$(cat "$prefix/build-key.txt")" = "$key" ] &&
   [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    step "Qt for the browser is in the cache: $prefix"
    exit 0
fi

work=$cache/build-qt-wasm
rm -rf "$work" "$prefix.new"
mkdir -p "$work"
step "Fetching Debian's qt6-base $source_version source (apt-get source)"
(cd "$work" && apt-get source -qq "qt6-base=$source_version" >"$work/source.log" 2>&1) ||
    fail "apt-get source qt6-base failed (see $work/source.log; is the deb-src entry there?)"
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
[ -n "$src" ] || fail "apt-get source gave no qt6-base folder in $work"

started=$SECONDS
step "Configuring Qt for the browser (log: $work/configure.log; 4 min)"
mkdir -p "$work/build"
(cd "$work/build" && "$src/configure" -prefix "$prefix.new" "${options[@]}" -- \
    "${cmake_options[@]}" >"$work/configure.log" 2>&1) ||
    fail "configuring Qt failed (see the end of $work/configure.log)"

step "Building Qt for the browser with $jobs jobs (log: $work/build.log; 20 min of CPU)"
(cd "$work/build" && cmake --build . --parallel "$jobs" >"$work/build.log" 2>&1) ||
    fail "building Qt failed (see the end of $work/build.log)"

step "Installing Qt for the browser into $prefix"
(cd "$work/build" && cmake --install . >"$work/install.log" 2>&1) ||
    fail "installing Qt failed (see $work/install.log)"
# What the LGPL asks the artefact to tell: which source, which configure line.
{
    echo "Qt $QT_VERSION for the browser (wasm-emscripten), built from Debian's qt6-base"
    echo "$source_version source (apt-get source qt6-base=$source_version; Debian's patches"
    echo "applied) with Debian's emscripten $emscripten, configured with:"
    echo "  configure ${options[*]}"
} >"$prefix.new/qt-source.txt"
demo_copy_qt_licences "$src" "$prefix.new"
echo "$key" >"$prefix.new/build-key.txt"
rm -rf "$prefix"
mv "$prefix.new" "$prefix"
rm -rf "$work"
step "Qt for the browser is ready in $(((SECONDS - started) / 60)) min: $prefix"
