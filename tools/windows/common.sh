# Shared by the scripts of the Windows build: where the cache lies, progress and failure lines.
QT_VERSION=6.4.2

demo_cache_dir() { echo "$HOME/.cache/dimostratori"; }
demo_qt_prefix() { echo "$(demo_cache_dir)/qt-$QT_VERSION-mingw64"; }
# The project's version as the Windows build folder $1 was configured with.
demo_version_of() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"; }

step() { printf '== %s\n' "$*"; }
fail() {
    printf 'FAILED: %s\n' "$*" >&2
    exit 1
}
