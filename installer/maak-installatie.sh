#!/usr/bin/env bash
# Maakt het installatieprogramma van Inktvonk met NSIS (makensis draait op Linux).
# Gebruik: installer/maak-installatie.sh VERSIE PROGRAMMA UITVOER
#   VERSIE     de versie van het programma, vier getallen: 0.2.0.6
#   PROGRAMMA  het Inktvonk.exe dat erin komt (onder elke naam; het wordt Inktvonk.exe)
#   UITVOER    het installatieprogramma, gewoonlijk Inktvonk-Installatie-{VERSIE}.exe
set -euo pipefail
[ $# -eq 3 ] || { echo "gebruik: $0 VERSIE PROGRAMMA UITVOER" >&2; exit 2; }
versie=$1
[[ $versie =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "versie moet vier getallen zijn: $versie" >&2; exit 2; }
programma=$(realpath "$2")
uitvoer=$(realpath -m "$3")
[ -f "$programma" ] || { echo "programma ontbreekt: $programma" >&2; exit 2; }
mkdir -p "$(dirname "$uitvoer")"
# Eerst naast het doel, dan in één keer op zijn plaats: nooit een half installatieprogramma.
makensis -V2 -INPUTCHARSET UTF8 "-DVERSIE=$versie" "-DPROGRAMMA=$programma" \
    "-DUITVOER=$uitvoer.tijdelijk" "$(dirname "$0")/inktvonk.nsi"
mv -f "$uitvoer.tijdelijk" "$uitvoer"
