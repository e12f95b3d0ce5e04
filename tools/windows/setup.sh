#!/usr/bin/env bash
# Installs the Debian 12 packages that the Windows build, its tests under Wine and its installers
# need, and only those that are missing: through apt-get, with sudo when not root. With --source
# it also adds the deb-src entry that `apt-get source qt6-base` needs, beside the deb entry.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/setup.sh

# Beside what tools/setup.sh installs (Xvfb, xdotool, Qt's translations, the Liberation fonts).
packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 nsis msitools wixl zip
          imagemagick python3-pil dpkg-dev)
# shellcheck source=tools/apt.sh
. tools/apt.sh
if [ "${1:-}" = --source ]; then demo_add_deb_src; fi
demo_install "${packages[@]}"
