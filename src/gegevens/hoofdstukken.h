#pragma once
// De hoofdstukken van een verhaal als bewerkingen op het verhaal zelf: het geplande aantal en de
// woorden per hoofdstuk met hun standaard, een concept goedkeuren tot het volgende hoofdstuk en
// het laatste hoofdstuk terugzetten naar het concept. Goedkeuren zet de feiten van het concept als
// blok onder de verhaalgegevens; terugzetten haalt precies dat blok weer weg.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gegevens/verhaal.h"

namespace gegevens {

// AantalHoofdstukken zoals het in het verhaal staat, of de standaard.
std::int64_t aantalHoofdstukken(const Verhaal& verhaal);
// Hetzelfde, maar minstens 1.
std::int64_t geplandeHoofdstukken(const Verhaal& verhaal);
// WoordenPerHoofdstuk zoals het in het verhaal staat, of de standaard.
std::int64_t woordenPerHoofdstuk(const Verhaal& verhaal);
std::int64_t goedgekeurdeHoofdstukken(const Verhaal& verhaal);

// De verhaalgegevens met het feitenblok van hoofdstuk nr erachter, na één lege regel.
std::string metFeitenblok(std::string_view gegevens, std::int64_t nr, std::string_view feiten);
struct Feitenblok {
    std::string zonder;                 // de verhaalgegevens zonder het blok
    std::optional<std::string> feiten;  // wat eronder stond; geen waarde zonder blok
};
// Haalt het feitenblok van hoofdstuk nr uit de verhaalgegevens; zonder dat blok ongewijzigd.
Feitenblok haalFeitenblokWeg(std::string_view gegevens, std::int64_t nr);

// Het concept wordt het volgende hoofdstuk, met zijn titel en samenvatting (of een standaard),
// zijn feiten gaan naar de verhaalgegevens en het concept is daarna leeg. Geeft het nummer.
std::int64_t keurConceptGoedInVerhaal(Verhaal& verhaal);
// Het laatste hoofdstuk wordt weer het concept; zijn feitenblok gaat terug naar ConceptFeiten.
// Geeft het nummer, of geen waarde als er geen hoofdstuk is.
std::optional<std::int64_t> zetLaatsteHoofdstukTerug(Verhaal& verhaal);

}  // namespace gegevens
