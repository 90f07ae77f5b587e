#pragma once
// De antwoorden van stap 0 (taal per deel) en stap 1 (plot, personages en tips) lezen: welke
// punten voorstellen worden, en waar in de tekst ze horen. Een onleesbaar antwoord telt als
// mislukt en voegt niets toe.
#include <string_view>

#include "gegevens/instellingen.h"
#include "nakijken/staat.h"

namespace nakijken {

inline constexpr std::size_t MAX_FOUTEN_PER_DEEL = 12, MAX_SHOW_PER_DEEL = 3;
inline constexpr std::size_t MAX_PLOT = 5, MAX_PERSONAGE = 6, MAX_TIPS = 5;

// Het antwoord op deel staat.deelIndex: de samenvatting erbij en de voorstellen die de toets
// doorstaan. Onwaar als het antwoord geen leesbaar JSON-object bevat.
bool leesFouten(std::string_view antwoord, NakijkStaat& staat, const NakijkOpties& opties,
                const gegevens::Instellingen& instellingen);
bool leesPlot(std::string_view antwoord, NakijkStaat& staat);

// Een afgerond antwoord van stap 0 of 1 verwerkt zoals de ronde dat doet: lezen, mislukt tellen,
// bij stap 0 het volgende deel, en sorteren.
void verwerkDeelAntwoord(std::string_view antwoord, NakijkStaat& staat, const NakijkOpties& opties,
                         const gegevens::Instellingen& instellingen);
void verwerkPlotAntwoord(std::string_view antwoord, NakijkStaat& staat);

}  // namespace nakijken
