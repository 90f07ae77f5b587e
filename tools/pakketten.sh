#!/usr/bin/env bash
# Installeert de Debian-pakketten die bouwen en testen nodig hebben, alleen als ze ontbreken.
# Gebruik: tools/pakketten.sh [groep...]   groepen: bouw (standaard), test, bench, uitgave
set -euo pipefail

groepen=("$@")
[ ${#groepen[@]} -gt 0 ] || groepen=(bouw)

pakketten=()
for g in "${groepen[@]}"; do
    case "$g" in
    bouw)
        pakketten+=(cmake ninja-build g++ make pkg-config
            g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
            mingw-w64-x86-64-dev libz-mingw-w64-dev
            nlohmann-json3-dev libpcre2-dev zlib1g-dev libssl-dev libhunspell-dev hunspell-nl
            dpkg-dev ca-certificates nsis
            wine wine64 xvfb xauth) ;;
    test)
        pakketten+=(libgtest-dev libgmock-dev googletest clang-16 libclang-rt-16-dev
            libreoffice-writer-nogui unzip clang-format openssl osslsigncode python3) ;;
    bench)
        pakketten+=(libbenchmark-dev python3 curl pandoc hyperfine hunspell) ;;
    uitgave)
        pakketten+=(openssl osslsigncode) ;;
    *) echo "onbekende groep: $g" >&2; exit 2 ;;
    esac
done

ontbrekend=()
for p in "${pakketten[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        ontbrekend+=("$p")
    fi
done
[ ${#ontbrekend[@]} -eq 0 ] && exit 0

als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
echo "Pakketten installeren: ${ontbrekend[*]}"
"${als_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends \
    "${ontbrekend[@]}" >/dev/null
