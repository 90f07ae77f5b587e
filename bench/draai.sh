#!/usr/bin/env bash
# Draait de benchmarks (geen tests): elk drukt zijn cijfers af naast die van de vergelijker.
# Gebruik: bench/draai.sh [naam...]   zonder naam: alle benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/pakketten.sh bouw test bench
[ -f build/bench/build.ninja ] || cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
namen=("$@")
if [ ${#namen[@]} -eq 0 ]; then
    for f in bench/*_bench.cpp; do namen+=("$(basename "$f" _bench.cpp)"); done
fi
for n in "${namen[@]}"; do
    cmake --build build/bench --target "${n}_bench" >/dev/null
    echo "== $n =="
    "build/bench/${n}_bench"
    echo
done
