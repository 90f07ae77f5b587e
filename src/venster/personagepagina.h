#pragma once
// Het tabblad Personages houdt de lijst en de velden gelijk met de personages van het verhaal:
// tonen, kiezen en terugschrijven van wat er in de velden getypt is, en de opdrachten om
// personages toe te voegen, in de bibliotheek te bewaren en te verwijderen.
#include <cstddef>
#include <string>

#include "gegevens/verhaal.h"
#include "venster/venster.h"

namespace venster {

// Kopieert de tien velden naar het getoonde personage van het verhaal (kopie.h).
void kopieerPersonageVelden(Venster& v);
void toonPersonage(Venster& v, std::size_t index);
// Vult de lijst opnieuw en toont personage min(index, aantal − 1); zonder personages zijn de
// velden leeg en uitgeschakeld.
void vulPersonagelijst(Venster& v, std::size_t index);
void werkLijstnamenBij(Venster& v);
// De gebruiker kiest een ander personage in de lijst.
void bijPersonageKeuze(Venster& v);

// Een regel van de kieslijst: de weergavenaam, met ": " en de bijgesneden Rol als die er is.
std::string personageKeuzeregel(const gegevens::Personage& p);

// Voegt een kopie achteraan toe en toont die met de focus in de naam. Bij een voltooid verhaal
// heeft de opdracht al geweigerd.
void voegPersonageToe(Venster& v, const gegevens::Personage& personage);
void nieuwPersonage(Venster& v);
void personageUitBibliotheek(Venster& v);
void voorbeeldPersonage(Venster& v);
void bewaarInBibliotheek(Venster& v);
void verwijderPersonage(Venster& v);

}  // namespace venster
