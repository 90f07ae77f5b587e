#!/usr/bin/env bash
# Controleert dat elk Windows-programma van de bouw alleen DLL's van Windows zelf importeert, zodat
# het op een schone Windows start. Wine vindt sommige mingw-DLL's (zlib1.dll, libstdc++-6.dll) zelf
# op zijn zoekpad; een run onder Wine bewijst dit dus niet, alleen de importlijst doet dat.
# Gebruik: tools/systeemdlls.sh [programma.exe...]   standaard: elk .exe in build/win (wat we
# leveren en de testprogramma's, die dezelfde bibliotheken gebruiken).
set -euo pipefail
cd "$(dirname "$0")/.."

# De systeem-DLL's die de programma's mogen importeren, in kleine letters: wat Inktvonk.exe nu
# gebruikt, en wat de update en de handtekeningcontrole zullen gebruiken (version, winhttp,
# bcrypt), en crypt32 voor de beschermde sleutel van een modelserver. Krap gehouden: een DLL hoort hier pas bij als hij op elke Windows 10 en 11 staat. Daarbij
# de API-sets van Windows 10 en 11 (api-ms-win-*).
toegestaan=(
    kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll shell32.dll ole32.dll oleaut32.dll
    advapi32.dll ws2_32.dll msvcrt.dll version.dll winhttp.dll bcrypt.dll crypt32.dll
)

programmas=("$@")
if [ ${#programmas[@]} -eq 0 ]; then
    shopt -s nullglob
    programmas=(build/win/*.exe)
fi
if [ ${#programmas[@]} -eq 0 ]; then
    echo "Geen Windows-programma's gevonden in build/win." >&2
    exit 1
fi

# De DLL's die Inktvonk.exe pas bij het eerste gebruik laadt (cmake/uitgestelde-dlls.txt) mogen
# niet in zijn gewone importlijst staan: dan laadt Windows ze weer bij het opstarten.
mapfile -t uitgesteld <cmake/uitgestelde-dlls.txt

fout=0
for exe in "${programmas[@]}"; do
    if ! imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p'); then
        echo "$exe: de importlijst is niet te lezen." >&2
        fout=1
        continue
    fi
    for dll in $imports; do
        klein=${dll,,}
        # Alleen voor het programma zelf en zijn testkopieën; het installatieprogramma is van NSIS.
        case "$(basename "$exe")" in
        Inktvonk.exe | Inktvonk_*.exe)
            case " ${uitgesteld[*]/%/.dll} " in
            *" $klein "*) echo "$exe laadt $dll bij het opstarten; die hoort uitgesteld te laden." >&2; fout=1 ;;
            esac ;;
        esac
        case " ${toegestaan[*]} " in
        *" $klein "*) ;;
        *)
            case "$klein" in
            api-ms-win-*.dll) ;;
            *) echo "$exe importeert $dll, geen DLL van Windows zelf." >&2; fout=1 ;;
            esac ;;
        esac
    done
    echo "$(basename "$exe"): $(echo $imports | tr '\n' ' ')"
done
exit $fout
