#!/usr/bin/env bash
# Makes the Windows artefacts from the windows build (cmake --build --preset windows first):
#   build-windows/artefacts/Dimostratori-<version>-windows-x64/   the portable folder
#   build-windows/artefacts/Dimostratori-<version>-windows-x64.zip
#   build-windows/artefacts/Dimostratori-<version>-setup.exe       the NSIS installer
#   build-windows/artefacts/Dimostratori-<version>-windows-x64.msi the MSI, in Italian
#   build-windows/artefacts/Dimostratori-<version>-windows-x64-<language>.msi   in each other
#   build-windows/artefacts/SHA256SUMS                              their sums
# The folder holds the three programs, their Img pictures, every DLL that they and the Qt plugins
# they load import (found by walking the imports, nothing guessed), stripped, Qt's Italian
# translation, qt.conf, the read-me in every language (LEGGIMI.txt, README.txt, ...) and the
# licences.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=tools/windows/common.sh
. "$here/common.sh"

build=$root/build-windows
[ -f "$build/CMakeCache.txt" ] || fail "no windows build in $build: run cmake --preset windows"
demo_artefacts "$build"
qt=$(demo_qt_prefix)
objdump=x86_64-w64-mingw32-objdump
strip=x86_64-w64-mingw32-strip
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
# Where the DLLs that come with the programs are found; any other import is Windows' own.
dll_folders=("$qt/bin" "$runtime" /usr/x86_64-w64-mingw32/lib)
# The plugins the programs load: the Windows platform, the GIF and JPEG readers, the style.
plugins=(platforms/qwindows.dll imageformats/qgif.dll imageformats/qjpeg.dll
         styles/qwindowsvistastyle.dll)

step "Installing the programs into $folder"
rm -rf "$out"
mkdir -p "$out"
cmake --install "$build" --prefix "$folder" >/dev/null || fail "cmake --install $build failed"
for plugin in "${plugins[@]}"; do
    mkdir -p "$folder/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin" "$folder/$plugin"
done

step "Walking the imports of the programs and plugins"
imports() { "$objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
find_dll() {
    local dll=$1 dir file
    for dir in "${dll_folders[@]}"; do
        file=$(find "$dir" -maxdepth 1 -iname "$dll" -print -quit)
        [ -n "$file" ] && { echo "$file"; return 0; }
    done
    return 0
}
queue=("$folder"/*.exe)
for plugin in "${plugins[@]}"; do queue+=("$folder/$plugin"); done
declare -A seen=()
system_dlls=()
while [ ${#queue[@]} -gt 0 ]; do
    binary=${queue[0]}
    queue=("${queue[@]:1}")
    for dll in $(imports "$binary"); do
        key=${dll,,}
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        source=$(find_dll "$dll")
        if [ -n "$source" ]; then
            cp "$source" "$folder/"
            queue+=("$folder/$(basename "$source")")
        else
            system_dlls+=("$dll")
        fi
    done
done
echo "   with the programs: $(cd "$folder" && find . -maxdepth 1 -name '*.dll' | sed 's|./||' | LC_ALL=C sort | tr '\n' ' ')"
echo "   Windows' own: ${system_dlls[*]}"

step "Stripping"
find "$folder" \( -name '*.exe' -o -name '*.dll' \) -exec "$strip" --strip-unneeded {} +

step "Adding Qt's translations of the programs' languages, qt.conf, the read-me and the licences"
mkdir -p "$folder/translations" "$folder/licenze"
cp "$qt/translations/qtbase_it.qm" "$folder/translations/"
for ts in "$root"/translations/dimostratori_*.ts; do
    code=${ts##*/dimostratori_}
    code=${code%.ts}
    [ -f "$qt/translations/qtbase_$code.qm" ] && cp "$qt/translations/qtbase_$code.qm" "$folder/translations/"
done
cp "$root/packaging/windows/qt.conf" "$folder/"
# The build wrote the read-me in every language and the installers' sources (in $generated, see
# demo_artefacts), and put the programs' icons beside them.
for readme in "$generated"/readme/*.txt; do
    sed 's/$/\r/' "$readme" >"$folder/$(basename "$readme")"
done
{
    cat "$root/packaging/windows/licences.txt"
    echo
    cat "$qt/qt-source.txt"
} | sed 's/$/\r/' >"$folder/licenze/LEGGIMI-licenze.txt"
cp -r "$qt/licenses" "$folder/licenze/qt"
mkdir -p "$folder/licenze/mingw-w64"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licenze/mingw-w64/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/licenze/mingw-w64/winpthreads.txt"

step "Zipping $name.zip"
(cd "$out" && find "$name" -print0 | LC_ALL=C sort -z | xargs -0 touch -d "@0" &&
    find "$name" -type f | LC_ALL=C sort | zip -q -X -9 "$name.zip" -@) || fail "zip failed"

step "Building the NSIS installer $(basename "$setup")"
# The installer's list of files and folders, and the uninstaller's, deepest first: it removes
# what was installed and nothing else.
(
    cd "$folder"
    find . -type d | LC_ALL=C sort | while read -r dir; do
        win=${dir#./}
        win=${win//\//\\}
        [ "$dir" = . ] && win=
        echo "SetOutPath \"\$INSTDIR${win:+\\$win}\""
        find "$dir" -maxdepth 1 -type f | LC_ALL=C sort | while read -r file; do
            echo "File \"$folder/${file#./}\""
        done
    done
    # shellcheck disable=SC2016 # NSIS's own variable, written as it stands
    echo 'SetOutPath "$INSTDIR"'
) >"$out/files.nsh"
(
    cd "$folder"
    find . -type f | LC_ALL=C sort | while read -r file; do
        win=${file#./}
        echo "Delete \"\$INSTDIR\\${win//\//\\}\""
    done
    find . -mindepth 1 -type d | LC_ALL=C sort -r | while read -r dir; do
        win=${dir#./}
        echo "RMDir \"\$INSTDIR\\${win//\//\\}\""
    done
) >"$out/unfiles.nsh"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$folder" \
    -DOUTFILE="$setup" -DICONS="$generated/icons" \
    -DFILES="$out/files.nsh" -DUNFILES="$out/unfiles.nsh" \
    "$generated/installer.nsi" >"$out/makensis.log" 2>&1 ||
    { tail -20 "$out/makensis.log" >&2; fail "makensis failed (see $out/makensis.log)"; }

step "Building the MSI $(basename "$msi")"
(cd "$out" && find "$name" -type f | LC_ALL=C sort |
    wixl-heat --prefix "$name/" --directory-ref INSTALLDIR --component-group ProgramFiles \
        --var var.SourceDir >"$out/files.wxs") || fail "wixl-heat failed"
mkdir -p "$out/icons"
cp "$generated"/icons/*.ico "$out/icons/"
demo_wixl "$msi" || { tail -20 "$out/wixl.log" >&2; fail "wixl failed (see $out/wixl.log)"; }
# One more in each language of translations/ that Windows Installer knows: wixl makes a package
# in one language.
for wxs in "$generated"/dimostratori-*.wxs; do
    [ -e "$wxs" ] || continue
    code=${wxs##*/dimostratori-}
    code=${code%.wxs}
    step "Building the MSI $(basename "$(demo_msi_of "$code")")"
    demo_wixl "$(demo_msi_of "$code")" "$wxs" ||
        { tail -20 "$out/wixl.log" >&2; fail "wixl failed on $wxs (see $out/wixl.log)"; }
done

step "Writing SHA256SUMS"
# What a technician checks a copy against (sha256sum -c SHA256SUMS, or certutil -hashfile FILE
# SHA256 on Windows): the files that leave the build, by name, beside them.
(cd "$out" && sha256sum "$(basename "$zip")" "$(basename "$setup")" ./*.msi | sed 's|  \./|  |' \
    >SHA256SUMS) || fail "sha256sum failed"

step "Artefacts in $out:"
(cd "$out" && du -sh "$name" && du -k --apparent-size ./*.zip ./*.exe ./*.msi SHA256SUMS |
    awk '{print "  ", $1 "K", $2}')
