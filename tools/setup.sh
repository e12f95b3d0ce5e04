#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing need, and only those that are
# missing: through apt-get, with sudo when not root.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev fonts-liberation2 fontconfig qt6-translations-l10n
          desktop-file-utils appstream
          # tools/lint.sh
          clang-format shellcheck
          # the tests under a real X server and window manager, the desktop's GTK theme, and the
          # AT-SPI tests' screen-reader client library
          xvfb openbox xdotool qt6-gtk-platformtheme dbus at-spi2-core python3 python3-pyatspi
          gir1.2-atspi-2.0
          # pdfinfo and pdftotext, by which the worksheet's test reads its PDF back
          poppler-utils
          # the second sanitized build, by clang, with its sanitizers' run-time libraries
          clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
