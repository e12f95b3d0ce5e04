# shellcheck shell=bash
# The Debian package steps of the setup scripts (tools/setup.sh, tools/windows/setup.sh,
# tools/wasm/setup.sh), sourced by them: through apt-get, with sudo when not root.
#   demo_add_deb_src       adds bookworm's deb-src entry (for `apt-get source qt6-base`) from the
#                          mirror and with the keyring of the deb entry already there, if missing
#   demo_install PACKAGE…  installs those of the packages that are missing, and only those
demo_apt_updated=no
demo_apt_sudo=()
[ "$(id -u)" -eq 0 ] || demo_apt_sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive

demo_add_deb_src() {
    apt-get source --print-uris qt6-base >/dev/null 2>&1 && return 0
    local list=/etc/apt/sources.list.d/dimostratori-src.sources mirror
    mirror=$(grep -h -A3 -E '^Types:.*deb' /etc/apt/sources.list.d/*.sources 2>/dev/null |
             sed -n 's/^URIs: *//p' | grep -v security | head -n1)
    mirror=${mirror:-http://deb.debian.org/debian}
    echo "Adding the bookworm deb-src entry for $mirror to $list"
    printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: %s\n' \
        "$mirror" /usr/share/keyrings/debian-archive-keyring.gpg |
        "${demo_apt_sudo[@]}" tee "$list" >/dev/null
    "${demo_apt_sudo[@]}" apt-get update -qq
    demo_apt_updated=yes
}

demo_install() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    [ $demo_apt_updated = yes ] || "${demo_apt_sudo[@]}" apt-get update -qq
    demo_apt_updated=yes
    "${demo_apt_sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
