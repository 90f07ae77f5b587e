#pragma once
// Het tabblad Personages houdt de lijst en de velden gelijk met de personages van het verhaal:
// tonen, kiezen en terugschrijven van wat er in de velden getypt is.
#include <cstddef>
#include <string>

#include "gegevens/verhaal.h"
#include "venster/venster.h"

namespace venster {

// De naam in de lijst: de bijgesneden Naam, of "(naamloos personage)".
std::string personageLijstnaam(const gegevens::Personage& p);

// Kopieert de tien velden naar het getoonde personage van het verhaal.
void bewaarPersonageVelden(Venster& v);
void toonPersonage(Venster& v, std::size_t index);
// Vult de lijst opnieuw en toont personage min(index, aantal − 1); zonder personages zijn de
// velden leeg en uitgeschakeld.
void vulPersonagelijst(Venster& v, std::size_t index);
void werkLijstnamenBij(Venster& v);
// De gebruiker kiest een ander personage in de lijst.
void bijPersonageKeuze(Venster& v);

}  // namespace venster
