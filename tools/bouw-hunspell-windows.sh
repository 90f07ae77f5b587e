#!/usr/bin/env bash
# Bouwt de bibliotheek van Hunspell statisch voor mingw-w64 uit Debians bronpakket `hunspell`.
# De upstream-tarball is vastgepind op zijn SHA-256; het resultaat komt in build/deps/mingw
# (lib/libhunspell.a en include/hunspell/).
#
# Eén aanpassing aan de bron: Hunspell opent zijn bestanden met een UTF-8-pad met het voorvoegsel
# \\?\ alleen via _wfopen als het met MSVC gebouwd is; met mingw zou het het pad als ANSI lezen en
# een map met bijvoorbeeld een é in de gebruikersnaam niet vinden. De libstdc++ van mingw kent
# ifstream::open met een wchar_t-pad, dus die tak geldt hier ook voor mingw.
set -euo pipefail
cd "$(dirname "$0")/.."
wortel=$(pwd)
doel="$wortel/build/deps/mingw"
klaar="$doel/.hunspell-1.7.1"
[ -f "$klaar" ] && exit 0

versies=("1.7.1-1")
tarball="hunspell_1.7.1.orig.tar.gz"
sha256="b2d9c5369c2cc7f321cb5983fda2dbf007dce3d9e17519746840a6f0c4bf7444"
bron="$wortel/build/deps/bron"
mkdir -p "$bron" "$doel/lib" "$doel/include/hunspell"

tools/bronpakket.sh hunspell "$tarball" "$sha256" "$bron" "${versies[@]}"

map="$bron/hunspell-1.7.1"
bouw="$bron/hunspell-bouw"
rm -rf "$map" "$bouw"
tar -xzf "$bron/$tarball" -C "$bron"
mkdir -p "$bouw"

csutil="$map/src/hunspell/csutil.cxx"
grep -q '#if defined(_WIN32) && defined(_MSC_VER)' "$csutil" || {
    echo "csutil.cxx ziet er anders uit dan verwacht; de aanpassing voor UTF-8-paden past niet." >&2
    exit 1
}
sed -i 's/#if defined(_WIN32) && defined(_MSC_VER)/#if defined(_WIN32)/' "$csutil"

# De bibliotheek zelf: de tien bronbestanden van src/hunspell, zonder de programma's en parsers.
objecten=()
for cxx in "$map"/src/hunspell/*.cxx; do
    obj="$bouw/$(basename "$cxx" .cxx).o"
    x86_64-w64-mingw32-g++-posix -std=gnu++11 -O2 -DHUNSPELL_STATIC -DBUILDING_LIBHUNSPELL \
        -w -c "$cxx" -o "$obj"
    objecten+=("$obj")
done
rm -f "$doel/lib/libhunspell.a"
x86_64-w64-mingw32-ar rcs "$doel/lib/libhunspell.a" "${objecten[@]}"
for h in hunspell.hxx hunspell.h hunvisapi.h atypes.hxx w_char.hxx; do
    cp "$map/src/hunspell/$h" "$doel/include/hunspell/"
done
rm -rf "$map" "$bouw"
touch "$klaar"
