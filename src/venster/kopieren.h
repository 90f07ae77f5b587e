#pragma once
// Teksten van de tabbladen naar het klembord: het concept, het gekozen hoofdstuk en de eigen
// tekst bij Nakijken.
#include "venster/venster.h"

namespace venster {

void kopieerConcept(Venster& v);
void kopieerHoofdstuk(Venster& v);
void kopieerMijnTekst(Venster& v);

}  // namespace venster
