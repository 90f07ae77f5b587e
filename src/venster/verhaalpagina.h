#pragma once
// Het tabblad Verhaal: een andere soort tekst kiezen geeft de standaardaantallen van die soort en
// toont de schrijfstijl die erbij hoort.
#include <cstdint>

#include "venster/venster.h"

namespace venster {

// Kiest soort index (in SOORTEN) in de lijst, met zijn aantallen en zijn schrijfstijl.
void kiesSoort(Venster& v, int index);
// De gebruiker koos een soort in de lijst.
void bijSoortKeuze(Venster& v);
// Het aantal hoofdstukken en de woorden per hoofdstuk, in de velden en in het verhaal.
void zetAantallen(Venster& v, std::int64_t hoofdstukken, std::int64_t woorden);

}  // namespace venster
