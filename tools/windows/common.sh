# shellcheck shell=bash
# Shared by the scripts of the Windows build: where the cache lies, the artefacts' names, Wine's
# environment, progress and failure lines.
QT_VERSION=6.4.2

demo_cache_dir() { echo "$HOME/.cache/dimostratori"; }
demo_qt_prefix() { echo "$(demo_cache_dir)/qt-$QT_VERSION-mingw64"; }
# The project's version as the Windows build folder $1 was configured with.
demo_version_of() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"; }
# The artefacts that package.sh makes from the Windows build folder $1: sets version, name (of
# the portable folder), out (their folder), folder, zip, setup (the NSIS installer), msi,
# (the Italian MSI; demo_msi_of gives another language's), sums (their SHA256SUMS) and generated
# (the installers' sources that the build wrote).
# shellcheck disable=SC2034 # the variables are what the function gives its caller
demo_artefacts() {
    version=$(demo_version_of "$1")
    name=Dimostratori-$version-windows-x64
    out=$1/artefacts
    folder=$out/$name
    zip=$folder.zip
    sums=$out/SHA256SUMS
    setup=$out/Dimostratori-$version-setup.exe
    msi=$out/$name.msi
    generated=$1/packaging/windows
}

# Builds the MSI $1 from the portable folder and the files.wxs that package.sh wrote, after
# demo_artefacts: in Italian, or from the source $2 of another language
# ($generated/dimostratori-CODE.wxs); wixl takes the files' paths relative to where it runs.
demo_wixl() {
    (cd "$out" && wixl -a x64 -D SourceDir="$name" -D Version="$version" -D Icons=icons \
        -o "$1" "${2:-$generated/dimostratori.wxs}" files.wxs >wixl.log 2>&1)
}
# The MSI of the language $1 (a code of translations/) beside the Italian one, after
# demo_artefacts.
demo_msi_of() { echo "${msi%.msi}-$1.msi"; }

# A Linux path as Windows programs under Wine see it, on drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
# Every wine command of the scripts: no debug channels, and no Linux menu entries or icons for
# the shortcuts that an installer makes, no Mono or Gecko installs into a new prefix.
demo_wine_environment() {
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe=d;mscoree=d;mshtml=d}
}

step() { printf '== %s\n' "$*"; }
fail() {
    printf 'FAILED: %s\n' "$*" >&2
    exit 1
}
