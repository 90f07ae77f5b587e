#pragma once
// Personages en verhaalgegevens uit de eigen tekst: wat elk antwoord van de stap oplevert, hoe
// de personages in het verhaal komen zonder iets van de schrijver te overschrijven, het blok in
// de verhaalgegevens tussen zijn twee markeringen, en de personagebibliotheek.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/verhaal.h"
#include "nakijken/staat.h"

namespace nakijken {

inline constexpr std::string_view BLOK_BEGIN =
    "[Automatisch ingevuld door het programma. Dit stuk wordt bij elk nakijken vernieuwd. Schrijf "
    "je eigen punten erboven of eronder.]";
inline constexpr std::string_view BLOK_BEGIN_HERKENNING =
    "[Automatisch ingevuld door het programma";
inline constexpr std::string_view BLOK_EINDE = "[Einde automatisch ingevuld]";

inline constexpr std::size_t MAX_BLOK_FEITEN = 25, MAX_BLOK_DRADEN = 8;

// Het personage met deze naam: gelijk, of de een is de ander plus een spatie en meer.
std::optional<std::size_t> zoekPersonage(const std::vector<gegevens::Personage>& personages,
                                         std::string_view naam);

// Voor het eerste verzoek van de stap: de delen van hoogstens 1800 woorden en lege lijsten.
void beginBijbel(NakijkStaat& staat);

struct Bijbelstand {
    bool klaar = false;                 // alle delen gelezen en toegepast
    bool bibliotheekVeranderd = false;  // dan moet de bibliotheek bewaard worden
};
// Eén antwoord van de stap: personages meteen in het verhaal, de rest verzameld; na het laatste
// deel toegepast.
Bijbelstand leesVerhaalgegevens(std::string_view antwoord, NakijkStaat& staat,
                                gegevens::Verhaal& verhaal,
                                std::vector<gegevens::Personage>& bibliotheek);

// Het blok in Verhaalgegevens en de personages in de bibliotheek; waar als de bibliotheek
// veranderde.
bool pasVerhaalgegevensToe(NakijkStaat& staat, gegevens::Verhaal& verhaal,
                           std::vector<gegevens::Personage>& bibliotheek);

// De regels van het blok, met de twee markeringen.
std::vector<std::string> blokRegels(const NakijkStaat& staat);
// Oud met het blok erin: in plaats van een bestaand blok (een beginmarkering met de eerste
// eindmarkering erna), anders eronder na een witregel.
std::string metBlok(std::string_view oud, std::string_view blok);

}  // namespace nakijken
