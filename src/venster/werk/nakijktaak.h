#pragma once
// Het record van een stap van de nakijktaak in het nakijkvak (timer 2), los van de taak zelf
// (werk/nakijken.h): het bewaren van het verhaal moet weten bij welke stap een lopende ronde is.
#include <cstdint>
#include <optional>
#include <string>

#include "nakijken/staat.h"
#include "venster/venster.h"
#include "venster/werk/taakprotocol.h"

namespace venster {

// Eén stap van een ronde in het nakijkvak.
struct NakijkTaak : ChatStap {
    using ChatStap::ChatStap;
    int stap = nakijken::StapDelen;
    bool personagesHalen = false;
    nakijken::NakijkOpties opties;
    std::string model;
    std::optional<std::int64_t> getoond;  // seconden in de statusregel
    // Het eerste verzoek van de taak: zonder stroom is er geen eerste token, dus wordt alleen bij
    // dit verzoek gezegd dat het model geladen wordt.
    bool eerste = false;
    bool laadGemeld = false;
};

// De fase van de stap die nu loopt bij een nakijkronde (niet bij het personages halen).
inline std::optional<std::string> lopendeNakijkFase(Venster& v) {
    auto* t = stapIn<NakijkTaak>(v.nakijkTaak);
    if (!t || t->personagesHalen) return std::nullopt;
    return std::string(nakijken::FASE_NAMEN[static_cast<std::size_t>(t->stap)]);
}

}  // namespace venster
