#!/usr/bin/env bash
# Installs the Debian 12 packages that the web build, its artefact and its tests in headless
# Chromium need, and only those that are missing: through apt-get, with sudo when not root. With
# --source it also adds the deb-src entry that `apt-get source qt6-base` needs.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/setup.sh

# Beside what tools/setup.sh installs (CMake, Ninja, the host Qt, the Liberation fonts, Qt's
# translations): the compiler, the browser that the tests drive, the zip and the source tools,
# the compressors of the files that a server sends compressed as they are, and the font tools
# that cut the carried faces down.
packages=(emscripten chromium zip python3 dpkg-dev xz-utils brotli gzip python3-fonttools)
# shellcheck source=tools/apt.sh
. tools/apt.sh
if [ "${1:-}" = --source ]; then demo_add_deb_src; fi
demo_install "${packages[@]}"
