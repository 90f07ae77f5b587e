#pragma once
// De berichten van een nakijkronde die uit de staat volgen: het slot van een ronde, het slot van
// het personages halen, de meldingen bij stoppen, en de statusregel terwijl een stap loopt.
#include <cstdint>
#include <string>
#include <string_view>

#include "nakijken/staat.h"

namespace nakijken {

// Het bericht aan het eind van een ronde, met de zinnen die erbij horen.
std::string eindbericht(const NakijkStaat& staat);
// Het bericht aan het eind van het personages halen.
std::string personagesKlaarBericht(const NakijkStaat& staat);
// Het bericht als de schrijver een ronde stopt.
std::string stopbericht(const NakijkStaat& staat, bool personagesHalen);
// De statusregel terwijl stap loopt, na seconden.
std::string stapStatus(int stap, const NakijkStaat& staat, bool personagesHalen,
                       std::int64_t seconden);

inline constexpr std::string_view NAKIJKEN_TE_LANG = "Het nakijken duurde te lang en is gestopt.";
// Langer mag één stap niet duren (vier uur); de grens is voorbij bij de eerste seconde erna.
inline constexpr std::int64_t MAX_STAP_SECONDEN = 14400;

}  // namespace nakijken
