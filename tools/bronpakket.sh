#!/usr/bin/env bash
# Haalt de upstream-tarball van een Debian-bronpakket op en controleert zijn SHA-256.
# Gebruik: tools/bronpakket.sh pakket tarball sha256 map versie...
set -euo pipefail
pakket=$1 tarball=$2 sha256=$3 map=$4
shift 4

controleer() { echo "$sha256  $map/$tarball" | sha256sum -c --status 2>/dev/null; }
controleer && exit 0

als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
lijst=/etc/apt/sources.list.d/inktvonk-bron.sources
if ! grep -rqs '^Types: deb-src' /etc/apt/sources.list.d/ /etc/apt/sources.list 2>/dev/null; then
    "${als_root[@]}" tee "$lijst" >/dev/null <<'BRON'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
BRON
    "${als_root[@]}" apt-get update -qq
fi

tijdelijk=$(mktemp -d)
trap 'rm -rf "$tijdelijk"' EXIT
for v in "$@"; do
    if (cd "$tijdelijk" && apt-get source --download-only -qq "$pakket=$v" >/dev/null 2>&1); then
        cp "$tijdelijk/$tarball" "$map/$tarball"
        controleer && exit 0
        echo "SHA-256 van $tarball klopt niet (versie $v)" >&2
        exit 1
    fi
done
echo "Bronpakket $pakket niet gevonden in versies: $*" >&2
exit 1
