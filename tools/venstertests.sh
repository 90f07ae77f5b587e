#!/usr/bin/env bash
# Draait de venstertests (build/win/inktvonk_guitests.exe) op een virtueel scherm, in een eigen
# Wine-omgeving per DPI met een virtueel bureaublad, zodat maximaliseren en schermafdrukken werken
# zoals op Windows. Het scherm van Xvfb staat als bestand in build/xvfb-DPI; de tests lezen het
# voor hun schermafdrukken. De map Documenten is per test de map in INKTVONK_DOCUMENTEN.
# Gebruik: tools/venstertests.sh DPI [argumenten voor de tests...]
# INKTVONK_VENSTERTESTS_EXE kiest een andere kopie van de tests (met een eigen Inktvonk.exe ernaast).
set -euo pipefail
wortel=$(cd "$(dirname "$0")/.." && pwd)
dpi=${1:?DPI ontbreekt}
shift
breedte=1600 hoogte=1200

export WINEPREFIX="$wortel/build/wine-gui-$dpi" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
if [ ! -f "$WINEPREFIX/.ingericht" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Standaard /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Standaard /d "${breedte}x${hoogte}" /f >/dev/null 2>&1
    # De map Documenten volgt een variabele die elke test zelf zet: zo heeft elke test zijn eigen
    # verhalen en reservekopieën (Wine leidt hem anders niet af van USERPROFILE).
    wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' \
        /v Personal /t REG_EXPAND_SZ /d '%INKTVONK_DOCUMENTEN%' /f >/dev/null 2>&1
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
        /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.ingericht"
fi

fb="$wortel/build/xvfb-$dpi"
rm -rf "$fb"
mkdir -p "$fb"
export INKTVONK_FRAMEBUFFER="Z:${fb//\//\\}\\Xvfb_screen0"
status=0
xvfb-run -a -s "-screen 0 ${breedte}x${hoogte}x24 -fbdir $fb" \
    wine "${INKTVONK_VENSTERTESTS_EXE:-$wortel/build/win/inktvonk_guitests.exe}" "$@" || status=$?
wineserver -k 2>/dev/null || true
exit $status
