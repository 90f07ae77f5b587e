# Windows-DLL's die Inktvonk pas laadt wanneer hij ze voor het eerst gebruikt (delay-load), zodat
# ze het opstarten niet vertragen: onder Wine kost het laden van shell32, oleaut32, winhttp en
# dergelijke samen meer dan het hele kale venster. De lijst staat in uitgestelde-dlls.txt; de
# controle op de importlijst (tools/systeemdlls.sh) leest dezelfde lijst.
#
# Per DLL: een .def met de functies uit de importbibliotheek van mingw-w64 en daaruit met dlltool
# een bibliotheek voor uitgesteld laden (bij het configureren); het doel uitgesteld_<naam> linkt die
# met delayimp.
find_program(INKTVONK_DLLTOOL NAMES x86_64-w64-mingw32-dlltool REQUIRED)
find_program(INKTVONK_NM NAMES x86_64-w64-mingw32-nm REQUIRED)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/uitgestelde-dlls.txt UITGESTELDE_DLLS)
set(UITGESTELD_MAP ${CMAKE_BINARY_DIR}/gemaakt/uitgesteld)
file(MAKE_DIRECTORY ${UITGESTELD_MAP})
foreach(naam IN LISTS UITGESTELDE_DLLS)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${naam}.a
        OUTPUT_VARIABLE importbib OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${INKTVONK_NM} -g --defined-only ${importbib}
        OUTPUT_VARIABLE symbolen ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    # Alleen de functies (T); gegevens zijn niet uit te stellen.
    string(REGEX MATCHALL "[0-9a-f]+ T [A-Za-z0-9_@?$]+" functies "${symbolen}")
    set(def "LIBRARY ${naam}.dll\nEXPORTS\n")
    set(gezien)
    foreach(regel IN LISTS functies)
        string(REGEX REPLACE "^[0-9a-f]+ T " "" functie "${regel}")
        if(NOT functie IN_LIST gezien)
            list(APPEND gezien ${functie})
            string(APPEND def "${functie}\n")
        endif()
    endforeach()
    list(LENGTH gezien aantal)
    if(aantal EQUAL 0)
        message(FATAL_ERROR "Geen functies gevonden in ${importbib}")
    endif()
    file(WRITE ${UITGESTELD_MAP}/${naam}.def.nieuw "${def}")
    file(COPY_FILE ${UITGESTELD_MAP}/${naam}.def.nieuw ${UITGESTELD_MAP}/${naam}.def
        ONLY_IF_DIFFERENT)
    set(bib ${UITGESTELD_MAP}/lib${naam}_uitgesteld.a)
    execute_process(COMMAND ${INKTVONK_DLLTOOL} --input-def ${UITGESTELD_MAP}/${naam}.def
        --dllname ${naam}.dll --output-delaylib ${bib} COMMAND_ERROR_IS_FATAL ANY)
    add_library(uitgesteld_${naam} INTERFACE)
    target_link_libraries(uitgesteld_${naam} INTERFACE ${bib} delayimp)
endforeach()
