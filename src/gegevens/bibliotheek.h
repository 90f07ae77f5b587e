#pragma once
// De personagebibliotheek: personages die de gebruiker over verhalen heen bewaart, in
// "personagebibliotheek.json" in de datamap, en de acht ingebouwde voorbeeldpersonages.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/json.h"
#include "gegevens/verhaal.h"
#include "systeem/uitkomst.h"

namespace gegevens {

inline constexpr std::string_view BIBLIOTHEEK_BESTAND = "personagebibliotheek.json";
// Meer personages leest het programma niet uit het bestand; met de hand bewaard haalt niemand
// dit, maar een bestand vol lege objecten zou anders vele gigabytes aan records worden.
inline constexpr std::size_t MAX_BIBLIOTHEEK = 100000;

std::string bibliotheekPad();

// De personages uit de inhoud van het bestand; wat geen object is, telt niet mee.
std::vector<Personage> bibliotheekUitJson(const Json& waarde);
std::vector<Personage> laadBibliotheek();
Uitkomst<void> bewaarBibliotheek(const std::vector<Personage>& bibliotheek);

// Dezelfde bibliotheekplaats: bijgesneden namen die gelijk zijn als alleen de ASCII-letters
// zonder hoofdletters vergeleken worden.
bool zelfdeNaam(std::string_view a, std::string_view b);
std::optional<std::size_t> zoekInBibliotheek(const std::vector<Personage>& bibliotheek,
                                             std::string_view naam);
// Vervangt het personage met dezelfde naam op zijn plaats, of zet het achteraan.
void neemOpInBibliotheek(std::vector<Personage>& bibliotheek, const Personage& personage);

const std::vector<Personage>& voorbeeldPersonages();

}  // namespace gegevens
