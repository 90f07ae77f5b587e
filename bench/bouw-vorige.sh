#!/usr/bin/env bash
# Bouwt Inktvonk.exe van een eerdere versie in een eigen bouwboom, voor metingen die de bouw van
# nu naast die van daarvoor zetten: de bron uit git in build/vorige/bron, de bouw in
# build/vorige/win. Standaard de versie van voor de wachtstap (INKTVONK_VORIGE kiest een andere).
# PCRE2 en Hunspell voor Windows komen uit build/deps, zoals bij de gewone bouw.
set -euo pipefail
cd "$(dirname "$0")/.."
versie=${INKTVONK_VORIGE:-631aef4}
doel=build/vorige
if [ -f "$doel/win/Inktvonk.exe" ] && [ "$(cat "$doel/versie" 2>/dev/null)" = "$versie" ]; then
    exit 0
fi
tools/bouw-pcre2-windows.sh
tools/bouw-hunspell-windows.sh
rm -rf "$doel"
mkdir -p "$doel/bron/build"
git archive "$versie" | tar -x -C "$doel/bron"
ln -s "$PWD/build/deps" "$doel/bron/build/deps"
cmake -S "$doel/bron" -B "$doel/win" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/$doel/bron/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release
cmake --build "$doel/win" --target Inktvonk
echo "$versie" >"$doel/versie"
