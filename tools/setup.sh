#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing need, and only those that are
# missing: through apt-get, with sudo when not root.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev fonts-liberation2 fontconfig qt6-translations-l10n
          desktop-file-utils appstream
          # lupdate and lrelease with their CMake functions, for the programs' translations
          qt6-l10n-tools qt6-tools-dev
          # tools/lint.sh
          clang-format shellcheck
          # the tests under a real X server and window manager, the desktop's GTK theme, and the
          # AT-SPI tests' screen-reader client library
          xvfb openbox xdotool qt6-gtk-platformtheme dbus at-spi2-core python3 python3-pyatspi
          gir1.2-atspi-2.0
          # screenreader/orca_lesson.py and web/tests/orca_web.py: the screen reader and its speech
          orca speech-dispatcher
          # pdfinfo and pdftotext, by which the worksheet's test reads its PDF back
          poppler-utils
          # the second sanitized build, by clang, with its sanitizers' run-time libraries
          clang-14 libclang-rt-14-dev)
# shellcheck source=tools/apt.sh
. "$(dirname "$0")/apt.sh"
demo_install "${packages[@]}"
