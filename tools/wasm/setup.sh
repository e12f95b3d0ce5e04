#!/usr/bin/env bash
# Installs the Debian 12 packages that the web build, its artefact and its tests in headless
# Chromium need, and only those that are missing: through apt-get, with sudo when not root. With
# --source it also adds the deb-src entry that `apt-get source qt6-base` needs.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/setup.sh

# Beside what tools/setup.sh installs (CMake, Ninja, the host Qt, the Liberation fonts, Qt's
# translations): the compiler, the browser that the tests drive, the zip and the source tools.
packages=(emscripten chromium zip python3 dpkg-dev xz-utils)
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
updated=no

# deb-src for bookworm from the mirror and with the keyring of the deb entry already there.
if [ "${1:-}" = --source ] && ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    list=/etc/apt/sources.list.d/dimostratori-src.sources
    mirror=$(grep -h -A3 -E '^Types:.*deb' /etc/apt/sources.list.d/*.sources 2>/dev/null |
             sed -n 's/^URIs: *//p' | grep -v security | head -n1)
    mirror=${mirror:-http://deb.debian.org/debian}
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    echo "Adding the bookworm deb-src entry for $mirror to $list"
    printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: %s\n' \
        "$mirror" "$keyring" | "${sudo[@]}" tee "$list" >/dev/null
    "${sudo[@]}" apt-get update -qq
    updated=yes
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
[ $updated = yes ] || "${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
