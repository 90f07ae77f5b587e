#!/usr/bin/env bash
# Draait een Windows-programma onder Wine met de eigen prefix van het project (build/wine).
# Gebruik: tools/wine.sh programma.exe [argumenten...]
set -euo pipefail
wortel=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX="$wortel/build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
fi
exec wine "$@"
