#!/usr/bin/env bash
# Configureert en bouwt de bouwbomen die gevraagd worden: native, win, fuzz.
# Gebruik: tools/bouw.sh native win fuzz
set -euo pipefail
cd "$(dirname "$0")/.."

for boom in "$@"; do
    case "$boom" in
    native)
        [ -f build/native/build.ninja ] || cmake -S . -B build/native -G Ninja \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
        cmake --build build/native ;;
    win)
        tools/bouw-pcre2-windows.sh
        tools/bouw-hunspell-windows.sh
        [ -f build/win/build.ninja ] || cmake -S . -B build/win -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
        cmake --build build/win ;;
    fuzz)
        [ -f build/fuzz/build.ninja ] || CC=clang-16 CXX=clang++-16 cmake -S . -B build/fuzz -G Ninja \
            -DINKTVONK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
        cmake --build build/fuzz ;;
    *) echo "onbekende bouwboom: $boom" >&2; exit 2 ;;
    esac
done
