#pragma once
// Het venster om het schrijfmodel te kiezen (Opties, Instellingen): de modellen van de server
// in een lijst, het gekozen model in de instellingen. De lijst komt van een werkdraad; het
// venster gaat pas open als de server geantwoord heeft.
#include <string>

#include "venster/venster.h"

namespace venster {

void kiesModelDialoog(Venster& v);
// Bewaart het model als schrijfmodel en zegt het.
void kiesAlsSchrijfmodel(Venster& v, const std::string& model);

}  // namespace venster
