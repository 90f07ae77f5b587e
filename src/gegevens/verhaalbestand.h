#pragma once
// Een verhaal als *.verhaal-bestand: lezen over de standaardwaarden van een nieuw verhaal heen,
// en bewaren met het pad erin.
#include <string>

#include "gegevens/json.h"
#include "gegevens/verhaal.h"
#include "systeem/uitkomst.h"

namespace gegevens {

inline constexpr std::string_view GEEN_VERHAALBESTAND = "dit is geen verhaalbestand";

// Legt de sleutels van een gelezen object over een nieuw verhaal: bekende sleutels houden hun
// plaats, onbekende komen achteraan. Pad wordt het gelezen pad.
Uitkomst<Verhaal> verhaalUitJson(const Json& waarde, const std::string& pad);
Uitkomst<Verhaal> leesVerhaal(const std::string& pad);
Uitkomst<void> bewaarVerhaal(Verhaal& verhaal, const std::string& pad);

}  // namespace gegevens
