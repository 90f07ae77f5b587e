# Het adres en de sleutel van de updates als kop voor src/update/sleutel.cpp, met de controle op
# hun vorm. Gebruikt door de bouw zelf en, als script, door de updatetests onder Wine voor hun
# testkopie:  cmake -DINKTVONK_UPDATE_FEED=... -DINKTVONK_UPDATE_SLEUTEL=... -DUIT=pad -P dit
if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

function(schrijf_updateinstelling uit INKTVONK_UPDATE_FEED INKTVONK_UPDATE_SLEUTEL)
    string(LENGTH "${INKTVONK_UPDATE_SLEUTEL}" lengte)
    if(NOT lengte EQUAL 0 AND NOT INKTVONK_UPDATE_SLEUTEL MATCHES "^[0-9a-fA-F]+$"
            OR NOT lengte EQUAL 0 AND NOT lengte EQUAL 128)
        message(FATAL_ERROR "INKTVONK_UPDATE_SLEUTEL moet 128 hexadecimale cijfers zijn")
    endif()
    if(NOT INKTVONK_UPDATE_FEED STREQUAL "" AND NOT INKTVONK_UPDATE_FEED MATCHES "^https://")
        message(FATAL_ERROR "INKTVONK_UPDATE_FEED moet met https:// beginnen")
    endif()
    # Het adres als ruwe tekst, zodat geen teken ervan iets aan de bouw verandert.
    file(CONFIGURE OUTPUT ${uit} CONTENT "#pragma once
#define INKTVONK_UPDATE_FEED R\"inktvonk(@INKTVONK_UPDATE_FEED@)inktvonk\"
#define INKTVONK_UPDATE_SLEUTEL \"@INKTVONK_UPDATE_SLEUTEL@\"
" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    schrijf_updateinstelling("${UIT}" "${INKTVONK_UPDATE_FEED}" "${INKTVONK_UPDATE_SLEUTEL}")
endif()
