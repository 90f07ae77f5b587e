#pragma once
// Twee teksten vergelijken vanuit het venster: de keuze van elke tekst uit zes soorten bronnen,
// en het venster Verschillen met kopiëren en opslaan. Er wordt niets in het verhaal aangepast.
#include <optional>
#include <string>
#include <string_view>

#include "venster/venster.h"

namespace venster {

inline constexpr std::string_view OORSPRONKELIJKE = "oorspronkelijke", NIEUWE = "nieuwe";

// De knoppen van het venster Verschillen naast Sluiten.
inline constexpr int KNOP_VERSLAG_KOPIEREN = 1, KNOP_VERSLAG_OPSLAAN = 3;

struct Vergelijktekst {
    std::string naam;  // waar de tekst vandaan komt, voor de kop van het verslag
    std::string tekst;
};

// Laat de gebruiker de oorspronkelijke of de nieuwe tekst kiezen; niets bij annuleren.
std::optional<Vergelijktekst> kiesVergelijktekst(Venster& v, std::string_view rol);

// Opdracht "Twee teksten vergelijken...".
void vergelijkTeksten(Venster& v);

}  // namespace venster
