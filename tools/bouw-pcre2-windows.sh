#!/usr/bin/env bash
# Bouwt PCRE2 (8-bit, UTF en UCP) statisch voor mingw-w64 uit Debians bronpakket.
# De upstream-tarball is vastgepind op zijn SHA-256; het resultaat komt in build/deps/mingw.
set -euo pipefail
cd "$(dirname "$0")/.."
wortel=$(pwd)
doel="$wortel/build/deps/mingw"
klaar="$doel/.pcre2-10.42"
[ -f "$klaar" ] && exit 0

versies=("10.42-1+deb12u2" "10.42-1")     # dezelfde upstream-bron, verschillende Debian-revisies
tarball="pcre2_10.42.orig.tar.gz"
sha256="c33b418e3b936ee3153de2c61cc638e7e4fe3156022a5c77d0711bcbb9d64f1f"
bron="$wortel/build/deps/bron"
mkdir -p "$bron" "$doel"

tools/bronpakket.sh pcre2 "$tarball" "$sha256" "$bron" "${versies[@]}"

rm -rf "$bron/pcre2-10.42" "$bron/pcre2-bouw"
tar -xzf "$bron/$tarball" -C "$bron"
cmake -S "$bron/pcre2-10.42" -B "$bron/pcre2-bouw" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$wortel/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$doel" \
    -DBUILD_SHARED_LIBS=OFF -DPCRE2_BUILD_PCRE2_8=ON -DPCRE2_BUILD_PCRE2_16=OFF \
    -DPCRE2_BUILD_PCRE2_32=OFF -DPCRE2_SUPPORT_UNICODE=ON -DPCRE2_SUPPORT_JIT=OFF \
    -DPCRE2_BUILD_PCRE2GREP=OFF -DPCRE2_BUILD_TESTS=OFF -DPCRE2_STATIC_PIC=ON >/dev/null
cmake --build "$bron/pcre2-bouw" >/dev/null
cmake --install "$bron/pcre2-bouw" >/dev/null
touch "$klaar"
