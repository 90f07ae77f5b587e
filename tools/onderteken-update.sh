#!/usr/bin/env bash
# Ondertekent een installatieprogramma voor de updates: schrijft {programma}.sig met de 64 bytes
# r en s van een ECDSA P-256-handtekening over SHA-256.
# Gebruik: tools/onderteken-update.sh prive.pem programma.exe
set -euo pipefail
[ $# -eq 2 ] || { echo "gebruik: $0 prive.pem programma.exe" >&2; exit 2; }
der=$(openssl dgst -sha256 -sign "$1" "$2" | od -An -tx1 -v | tr -d ' \n')
# DER: 30 len 02 lr r 02 ls s; elk geheel zonder voorloopnul, aangevuld tot 32 bytes.
geheel() { local h=$1; h=${h#00}; while [ ${#h} -gt 64 ]; do h=${h#00}; done; printf '%064s' "$h" | tr ' ' 0; }
lr=$((16#${der:6:2})); r=${der:8:$((lr * 2))}
rest=${der:$((8 + lr * 2))}
ls=$((16#${rest:2:2})); s=${rest:4:$((ls * 2))}
hex="$(geheel "$r")$(geheel "$s")"
printf "$(printf '%s' "$hex" | sed 's/../\\x&/g')" > "$2.sig"
