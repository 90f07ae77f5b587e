#!/usr/bin/env bash
# Draait de benchmarks (geen tests): elk drukt zijn cijfers af naast die van de vergelijker.
# Gebruik: bench/draai.sh [naam...]   zonder naam: alle benchmarks.
# bench/X_bench.cpp draait hier; bench/X_bench_win.cpp is een Windows-programma dat onder Wine
# op een virtueel scherm draait.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/pakketten.sh bouw test bench
[ -f build/bench/build.ninja ] || cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
wortel=$(pwd)

# Bouwt Inktvonk.exe van een eerdere commit in een eigen bouwboom (build/vorige/COMMIT, met de
# bibliotheken van build/deps) en geeft zijn pad; een tweede keer staat hij er al.
bouw_vorige() {
    local map="$wortel/build/vorige/$1"
    if [ ! -f "$map/win/Inktvonk.exe" ]; then
        rm -rf "$map/bron"
        mkdir -p "$map/bron/build"
        git archive "$1" | tar -x -C "$map/bron"
        ln -s "$wortel/build/deps" "$map/bron/build/deps"
        cmake -S "$map/bron" -B "$map/win" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$map/bron/cmake/mingw-w64-x86_64.cmake" \
            -DCMAKE_BUILD_TYPE=Release >/dev/null
        cmake --build "$map/win" --target Inktvonk >/dev/null
    fi
    echo "$map/win/Inktvonk.exe"
}

namen=("$@")
if [ ${#namen[@]} -eq 0 ]; then
    for f in bench/*_bench.cpp; do namen+=("$(basename "$f" _bench.cpp)"); done
    for f in bench/*_bench_win.cpp; do [ -e "$f" ] && namen+=("$(basename "$f" _bench_win.cpp)"); done
fi
for n in "${namen[@]}"; do
    echo "== $n =="
    if [ -f "bench/${n}_bench_win.cpp" ]; then
        tools/bouw-pcre2-windows.sh >/dev/null
        tools/bouw-hunspell-windows.sh >/dev/null
        [ -f build/win/build.ninja ] || cmake -S . -B build/win -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
        cmake --build build/win --target "${n}_bench" >/dev/null
        # Naast de nagebootste server op de poort van Ollama, voor de metingen die schrijven.
        cmake --build build/bench --target nepollama >/dev/null
        if [ "$n" = wachten ]; then
            # De wachtmeting start haar eigen servers (traag, of met een model om te downloaden)
            # en zet er de bouw van voor de wachtstap naast (of van INKTVONK_VORIGE).
            versie=${INKTVONK_VORIGE:-631aef4}
            vorige=$(bouw_vorige "$versie")
            INKTVONK_VORIGE="$versie" INKTVONK_VORIGE_EXE="$vorige" \
                INKTVONK_NEPOLLAMA_PROGRAMMA="$PWD/build/bench/nepollama" \
                xvfb-run -a -s "-screen 0 1600x1200x24" tools/wine.sh explorer /desktop=wachten,1600x1200 \
                "build/win/${n}_bench.exe"
            echo
            continue
        fi
        # De reactiemeting draait op een virtueel bureaublad van Wine, zoals de venstertests: zonder
        # vensterbeheerder wacht Wine bij elk meldingvenster seconden op X, en dat zou elke
        # handeling met een melding meten in plaats van het programma.
        bureaublad=() argumenten=()
        if [ "$n" = reactie ]; then
            bureaublad=(explorer /desktop=reactie,1600x1200)
            # Naast de bouw van voor het werk aan de reactietijd, of van INKTVONK_VORIGE (een commit).
            vorige=$(bouw_vorige "${INKTVONK_VORIGE:-631aef4}")
            argumenten=("Z:${vorige//\//\\}")
        fi
        build/bench/nepollama --poort 11434 -- \
            xvfb-run -a -s "-screen 0 1600x1200x24" tools/wine.sh "${bureaublad[@]}" \
            "build/win/${n}_bench.exe" "${argumenten[@]}"
    else
        # De installatiemeting meet het installatieprogramma van build/win.
        if [ "$n" = installatie ]; then tools/bouw.sh win >/dev/null; fi
        cmake --build build/bench --target "${n}_bench" >/dev/null
        "build/bench/${n}_bench"
    fi
    echo
done
