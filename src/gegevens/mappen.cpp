/*
 * Works out the program's folders as path strings. Data goes under APPDATA, or under the temporary
 * folder when that variable is unset or empty. Stories go under the documents folder the shell
 * reports, then under USERPROFILE, then under the temporary folder. The backup and documents
 * folders are derived from the story folder, so they follow the same fallback.
 */
#include "gegevens/mappen.h"

#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace gegevens {

namespace {

constexpr const char* PROGRAMMAMAP = "Inktvonk";

// Een lege omgevingsvariabele telt als niet gezet: die zou een map naast het programma geven.
std::optional<std::string> gezet(const char* naam) {
    auto w = systeem::omgevingsVariabele(naam);
    if (w && w->empty()) return std::nullopt;
    return w;
}

}  // namespace

std::string dataMap() {
    auto appdata = gezet("APPDATA");
    return systeem::padSamen(appdata ? *appdata : systeem::tijdelijkeMap(), PROGRAMMAMAP);
}

std::string verhalenMap() {
    if (auto documenten = systeem::documentenMapVanShell())
        return systeem::padSamen(*documenten, PROGRAMMAMAP);
    if (auto profiel = gezet("USERPROFILE"))
        return systeem::padSamen(systeem::padSamen(*profiel, "Documents"), PROGRAMMAMAP);
    return systeem::padSamen(systeem::tijdelijkeMap(), PROGRAMMAMAP);
}

std::string reservekopieMap() {
    return systeem::padSamen(verhalenMap(), "Reservekopieen");
}

std::string documentenMap() {
    std::string verhalen = verhalenMap();
    std::string ouder = systeem::ouderMap(verhalen);
    // A story folder without a parent is returned itself, so callers do not get an empty path.
    return ouder.empty() ? verhalen : ouder;
}

}  // namespace gegevens
