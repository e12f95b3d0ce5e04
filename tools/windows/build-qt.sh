#!/usr/bin/env bash
# Builds Qt's base (Core, Gui, Widgets, Test and the plugins they load) for 64-bit Windows from
# Debian's own qt6-base source, once, into a cache outside the work tree:
#   ~/.cache/dimostratori/qt-<version>-mingw64/
# keyed by the Qt version, Debian's source version, the compiler and the configure options; a
# cache with the same key is used as it is. Nothing but Debian packages is downloaded.
#   JOBS=N   parallel jobs (default: the number of cores)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=tools/windows/common.sh
. "$here/common.sh"
# shellcheck source=tools/qtlicences.sh
. "$here/../qtlicences.sh"
# shellcheck source=tools/qtfeatures.sh
. "$here/../qtfeatures.sh"

jobs=${JOBS:-$(nproc)}
cache=$(demo_cache_dir)
prefix=$(demo_qt_prefix)
# A copy of the toolchain file in the cache, which Qt's installed files name, so that the cache
# never refers to a work tree.
toolchain=$cache/toolchain-mingw64.cmake

# The configure options: what the three programs and their tests use, and nothing else. The
# offscreen platform reads its fonts through FreeType; Debian's source leaves out the wintab
# headers that tablet events need; Direct2D stays on, as the Windows platform plugin's DirectWrite
# fonts need it, but not its own platform plugin (qdirect2d, a second build of the Windows one
# that nothing here loads: 58 of the 991 files that Qt compiles).
options=(-release -shared -xplatform win32-g++ -qt-host-path /usr
         -nomake examples -nomake tests -no-pkg-config -no-dbus -no-opengl -no-feature-vulkan
         -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
         -no-feature-printsupport -no-zstd -no-icu -no-feature-tabletevent
         -no-feature-direct2d1_1 -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
         "${demo_unused_qt_features[@]}")
cmake_options=(-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
               -DCMAKE_TOOLCHAIN_FILE="$toolchain")

step "Checking the packages for the Windows build"
"$here/setup.sh" --source

# Qt's translations of its own texts, as Debian builds them (qt6-translations-l10n), where the
# Windows Qt looks for them.
add_translations() {
    mkdir -p "$1/translations"
    cp /usr/share/qt6/translations/qtbase_*.qm "$1/translations/"
}

source_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
toolchain_sum=$(sha256sum "$root/cmake/toolchain-mingw64.cmake" | cut -c1-16)
key="qt6-base $source_version; g++-mingw-w64-x86-64-posix $compiler; toolchain $toolchain_sum;"
key="$key configure ${options[*]}"
if [ -f "$prefix/build-key.txt" ] && [ "$(cat "$prefix/build-key.txt")" = "$key" ] &&
   [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    add_translations "$prefix"
    step "Qt for Windows is in the cache: $prefix"
    exit 0
fi
mkdir -p "$cache"
cp "$root/cmake/toolchain-mingw64.cmake" "$toolchain"

work=$cache/build-qt
rm -rf "$work" "$prefix.new"
mkdir -p "$work"
step "Fetching Debian's qt6-base $source_version source (apt-get source)"
(cd "$work" && apt-get source -qq "qt6-base=$source_version" >"$work/source.log" 2>&1) ||
    fail "apt-get source qt6-base failed (see $work/source.log; is the deb-src entry there?)"
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
[ -n "$src" ] || fail "apt-get source gave no qt6-base folder in $work"

step "Configuring Qt for Windows (log: $work/configure.log)"
mkdir -p "$work/build"
(cd "$work/build" && "$src/configure" -prefix "$prefix.new" "${options[@]}" -- \
    "${cmake_options[@]}" >"$work/configure.log" 2>&1) ||
    fail "configuring Qt failed (see the end of $work/configure.log)"

started=$SECONDS
step "Building Qt for Windows with $jobs jobs (log: $work/build.log; 20 min on 2 cores)"
(cd "$work/build" && cmake --build . --parallel "$jobs" >"$work/build.log" 2>&1) ||
    fail "building Qt failed (see the end of $work/build.log)"

step "Installing Qt for Windows into $prefix"
(cd "$work/build" && cmake --install . >"$work/install.log" 2>&1) ||
    fail "installing Qt failed (see $work/install.log)"
# What the LGPL asks the artefacts to tell: which source, which configure line.
{
    echo "Qt $QT_VERSION for Windows x64, built from Debian's qt6-base $source_version source"
    echo "(apt-get source qt6-base=$source_version; Debian's patches applied) with Debian's"
    echo "MinGW-w64 compiler g++-mingw-w64-x86-64-posix $compiler, configured with:"
    echo "  configure ${options[*]}"
} >"$prefix.new/qt-source.txt"
demo_copy_qt_licences "$src" "$prefix.new"
add_translations "$prefix.new"
echo "$key" >"$prefix.new/build-key.txt"
rm -rf "$prefix"
mv "$prefix.new" "$prefix"
rm -rf "$work"
step "Qt for Windows is ready in $(((SECONDS - started) / 60)) min: $prefix"
