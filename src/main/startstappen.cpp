// De stappen van het starten die niets met het venster te maken hebben; los van start.cpp, zodat
// de tests ze zonder ingang van het programma kunnen gebruiken.
#include "main/start.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace hoofd {

std::optional<std::string> startbestand(const Argumenten& argumenten) {
    for (std::size_t i = 1; i < argumenten.size(); ++i)
        if (systeem::isGewoonBestand(argumenten[i])) return argumenten[i];
    return std::nullopt;
}

void ruimUpdateRestenOp(const std::string& programmaPad) {
    (void)systeem::verwijderMapBoom(systeem::padSamen(systeem::tijdelijkeMap(), "Inktvonk update"));
    if (!programmaPad.empty())
        (void)systeem::verwijderBestand(systeem::metExtensie(programmaPad, "exe.oud"));
}

}  // namespace hoofd
