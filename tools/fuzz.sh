#!/usr/bin/env bash
# Lange fuzzruns op verzoek: elk doel SECONDEN lang, na elkaar (de machine is klein), vanaf de
# vaste zaden en het corpus van eerdere runs. Het corpus groeit in build/fuzz/corpus/DOEL, een
# vondst komt in build/fuzz/vondsten/DOEL/ en het verslag van elke run in build/fuzz/logs/.
# Gebruik: tools/fuzz.sh SECONDEN [DOEL ...]     (zonder doel: alle doelen)
# Een vondst hoort daarna als benoemde fixture bij de eenheidstests van de lezer. De tijdslimiet
# per invoer is ruim (60 s): op een gedeelde machine staat een proces soms lang stil zonder dat de
# invoer traag is.
set -uo pipefail
cd "$(dirname "$0")/.."
wortel=$(pwd)

seconden=${1:-}
if ! [[ "$seconden" =~ ^[0-9]+$ ]] || [ "$seconden" -lt 1 ]; then
    echo "Gebruik: tools/fuzz.sh SECONDEN [DOEL ...]" >&2
    exit 2
fi
shift

tools/bouw.sh fuzz >/dev/null || { echo "Bouwen van de fuzzdoelen mislukte." >&2; exit 1; }

doelen=("$@")
if [ ${#doelen[@]} -eq 0 ]; then
    for pad in build/fuzz/*_fuzz; do
        [ -x "$pad" ] && doelen+=("$(basename "$pad" _fuzz)")
    done
fi

fouten=0
mkdir -p build/fuzz/logs
for naam in "${doelen[@]}"; do
    doel="build/fuzz/${naam}_fuzz"
    if [ ! -x "$doel" ]; then
        echo "Onbekend fuzzdoel: $naam" >&2
        fouten=$((fouten + 1))
        continue
    fi
    corpus="$wortel/build/fuzz/corpus/$naam"
    vondsten="$wortel/build/fuzz/vondsten/$naam"
    mkdir -p "$corpus" "$vondsten"
    zaden=()
    [ -d "tests/data/fuzz/$naam" ] && zaden=("tests/data/fuzz/$naam")
    log="build/fuzz/logs/$naam.log"
    echo "== $naam: $seconden s (verslag: $log)"
    if timeout --kill-after=60 $((seconden + 600)) "$doel" -max_total_time="$seconden" \
        -max_len=65536 -rss_limit_mb=2048 -timeout=60 -print_final_stats=1 \
        -artifact_prefix="$vondsten/" "$corpus" "${zaden[@]}" >"$log" 2>&1; then
        grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$log" | tail -2
    else
        fouten=$((fouten + 1))
        echo "   FOUT: zie $log en $vondsten/"
        tail -20 "$log"
    fi
done
[ "$fouten" -eq 0 ]
