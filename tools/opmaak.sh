#!/usr/bin/env bash
# De opmaak van .clang-format op alle .cpp- en .h-bestanden van de repository (ook nieuwe, nog niet
# toegevoegde). Zonder argument alleen controleren: elke afwijking wordt getoond en de afsluitcode
# is dan 1. Met -i wordt de opmaak toegepast.
# Gebruik: tools/opmaak.sh [-i]
set -euo pipefail
cd "$(dirname "$0")/.."

bestanden=()
while IFS= read -r -d '' f; do
    [ -f "$f" ] && bestanden+=("$f")
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
[ ${#bestanden[@]} -gt 0 ] || exit 0

if [ "${1:-}" = "-i" ]; then
    clang-format -i "${bestanden[@]}"
else
    clang-format --dry-run --Werror "${bestanden[@]}"
fi
