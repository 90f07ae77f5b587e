#!/usr/bin/env bash
# Maakt een uitgave van Inktvonk in één opdracht: het programma met het updateadres en de
# updatesleutel van de maker, het installatieprogramma, de updatehandtekening, het archief voor de
# updatemap en de SHA-256-sommen. Met een certificaat ook de Authenticode-handtekening op het
# programma en het installatieprogramma.
#
# Gebruik: tools/maak-uitgave.sh --sleutel prive.pem --feed https://... [opties]
#   --sleutel BESTAND     de privé-updatesleutel (ECDSA P-256, PEM); blijft bij de maker
#   --feed ADRES          het HTTPS-adres van de updatemap (een ZIP-archief)
#   --certificaat BESTAND het codesigneercertificaat met zijn sleutel (PKCS#12, .pfx of .p12);
#                         het wachtwoord komt uit INKTVONK_CERTIFICAAT_WACHTWOORD (leeg: geen)
#   --tijdstempel ADRES   een tijdstempeldienst (RFC 3161) voor de Authenticode-handtekening
#   --uit MAP             waar de uitgave komt (standaard build/uitgave/{versie})
#
# Het programma wordt gebouwd in build/win (Release, tools/bouw.sh win): dezelfde objecten als het
# geteste Inktvonk.exe, alleen sleutel.cpp opnieuw vertaald met INKTVONK_UPDATE_FEED en
# INKTVONK_UPDATE_SLEUTEL.
set -euo pipefail
wortel=$(cd "$(dirname "$0")/.." && pwd)

fout() {
    echo "Uitgave niet gemaakt: $*" >&2
    exit 2
}

sleutel="" feed="" certificaat="" tijdstempel="" uit=""
while [ $# -gt 0 ]; do
    case "$1" in
    --sleutel) sleutel=${2-}; shift 2 || fout "--sleutel zonder bestand" ;;
    --feed) feed=${2-}; shift 2 || fout "--feed zonder adres" ;;
    --certificaat) certificaat=${2-}; shift 2 || fout "--certificaat zonder bestand" ;;
    --tijdstempel) tijdstempel=${2-}; shift 2 || fout "--tijdstempel zonder adres" ;;
    --uit) uit=${2-}; shift 2 || fout "--uit zonder map" ;;
    *) fout "onbekende optie $1 (zie het begin van $0)" ;;
    esac
done

# --- Nagaan voor er iets gebouwd wordt ---------------------------------------------------------

[ -n "$sleutel" ] || fout "geef de privé-updatesleutel met --sleutel (zie README, Updates uitgeven)."
[ -f "$sleutel" ] || fout "de updatesleutel $sleutel bestaat niet."
[ -n "$feed" ] || fout "geef het adres van de updatemap met --feed."
[[ $feed == https://?* ]] || fout "het adres van de updatemap moet met https:// beginnen: $feed"
[[ $feed =~ [[:space:]\"] ]] && fout "het adres van de updatemap bevat een spatie of aanhalingsteken."
if [ -n "$certificaat" ]; then
    [ -f "$certificaat" ] || fout "het certificaat $certificaat bestaat niet."
fi
if [ -n "$tijdstempel" ]; then
    [ -n "$certificaat" ] || fout "--tijdstempel hoort bij --certificaat."
    [[ $tijdstempel == http://?* || $tijdstempel == https://?* ]] ||
        fout "de tijdstempeldienst moet een http- of https-adres zijn: $tijdstempel"
fi

"$wortel/tools/pakketten.sh" bouw uitgave

# De sleutel hoort niet in de repository.
if git -C "$wortel" ls-files --error-unmatch -- "$(realpath "$sleutel")" >/dev/null 2>&1; then
    fout "de updatesleutel $sleutel staat in de repository; haal hem eruit en maak een nieuwe."
fi
if [ -n "$certificaat" ] &&
    git -C "$wortel" ls-files --error-unmatch -- "$(realpath "$certificaat")" >/dev/null 2>&1; then
    fout "het certificaat $certificaat staat in de repository; haal het eruit."
fi
openssl ec -in "$sleutel" -noout -text 2>/dev/null | grep -q 'ASN1 OID: prime256v1' ||
    fout "$sleutel is geen privésleutel op P-256 (prime256v1)."
publiek=$(openssl ec -in "$sleutel" -pubout -outform DER 2>/dev/null | tail -c 64 | od -An -tx1 -v |
    tr -d ' \n')
[ ${#publiek} -eq 128 ] || fout "de publieke sleutel kon niet uit $sleutel worden gehaald."

host=${feed#https://}
host=${host%%/*}
host=${host%:*}
if [[ $host == localhost || $host == *.local || $host =~ ^(10|127)\. || $host =~ ^192\.168\. ||
    $host =~ ^169\.254\. || $host =~ ^172\.(1[6-9]|2[0-9]|3[01])\. ]]; then
    echo "Let op: $host is een lokale host; het programma gaat het certificaat daarvan niet na." >&2
fi
if [ -n "$(git -C "$wortel" status --porcelain 2>/dev/null)" ]; then
    echo "Let op: de werkmap heeft wijzigingen die nog niet zijn vastgelegd." >&2
fi

# Het wachtwoord van het certificaat gaat via een bestand dat alleen de maker kan lezen, nooit
# over de opdrachtregel (die ziet iedereen op deze computer).
tijdelijk=$(mktemp -d)
trap 'rm -rf "$tijdelijk"' EXIT
wachtwoord="$tijdelijk/wachtwoord"
(umask 077 && printf '%s' "${INKTVONK_CERTIFICAAT_WACHTWOORD-}" >"$wachtwoord")

# --- Bouwen ------------------------------------------------------------------------------------

cd "$wortel"
echo "Bouwen (build/win, Release)..."
tools/bouw.sh win >"$tijdelijk/bouw.log" 2>&1 || { tail -30 "$tijdelijk/bouw.log" >&2; fout "bouwen mislukte."; }
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' build/win/CMakeCache.txt ||
    fout "build/win is niet als Release ingesteld; verwijder build/win en probeer het opnieuw."
cmake -DINKTVONK_UPDATE_FEED="$feed" -DINKTVONK_UPDATE_SLEUTEL="$publiek" \
    -DUIT="$wortel/build/win/uitgave/updateinstelling.h" -P cmake/updateinstelling.cmake
cmake --build build/win --target Inktvonk_uitgave >"$tijdelijk/bouw.log" 2>&1 ||
    { tail -30 "$tijdelijk/bouw.log" >&2; fout "bouwen mislukte."; }
versie=$(cat build/win/gemaakt/versie.txt)

uit=${uit:-build/uitgave/$versie}
mkdir -p "$uit"
uit=$(realpath "$uit")
installatie="Inktvonk-Installatie-$versie.exe"
archief="Inktvonk-updates-$versie.zip"
rm -f "$uit/Inktvonk.exe" "$uit/$installatie" "$uit/$installatie.sig" "$uit/$archief" \
    "$uit/SHA256SUMS"

# Authenticode: tekent bestand op zijn plaats.
onderteken() {
    local bestand=$1 extra=()
    if [ -n "$tijdstempel" ]; then extra=(-ts "$tijdstempel"); fi
    osslsigncode sign -pkcs12 "$certificaat" -readpass "$wachtwoord" -h sha256 \
        -n "Inktvonk" "${extra[@]}" -in "$bestand" -out "$bestand.ondertekend" \
        >"$tijdelijk/onderteken.log" 2>&1 ||
        { cat "$tijdelijk/onderteken.log" >&2; fout "ondertekenen van $(basename "$bestand") mislukte."; }
    mv -f "$bestand.ondertekend" "$bestand"
}

cp build/win/Inktvonk_uitgave.exe "$uit/Inktvonk.exe"
if [ -n "$certificaat" ]; then onderteken "$uit/Inktvonk.exe"; fi
installer/maak-installatie.sh "$versie" "$uit/Inktvonk.exe" "$uit/$installatie"
if [ -n "$certificaat" ]; then onderteken "$uit/$installatie"; fi
# De updatehandtekening komt als laatste: over de bytes zoals ze de deur uitgaan.
tools/onderteken-update.sh "$sleutel" "$uit/$installatie"
(cd "$uit" && cmake -E tar cf "$archief" --format=zip "$installatie" "$installatie.sig")
(cd "$uit" && sha256sum Inktvonk.exe "$installatie" "$installatie.sig" "$archief" >SHA256SUMS)

# --- Wat de maker nu doet ----------------------------------------------------------------------

echo
echo "Inktvonk $versie staat in $uit"
echo
echo "SHA-256:"
sed 's/^/  /' "$uit/SHA256SUMS"
echo
if [ -n "$certificaat" ]; then
    echo "Het programma en het installatieprogramma zijn met Authenticode ondertekend."
else
    echo "Let op: deze uitgave is niet met Authenticode ondertekend (geen --certificaat)."
    echo "Windows SmartScreen en virusscanners kunnen ervoor waarschuwen."
fi
echo
echo "Uploaden:"
echo "  - naar de updatemap achter $feed:"
echo "      $installatie en $installatie.sig"
echo "    (geeft het adres een los bestand in plaats van de map als ZIP, zet dan $archief daar neer)"
echo "  - voor wie Inktvonk nog niet heeft, op de downloadpagina: $installatie"
