#pragma once
// Schrijf alles (Ctrl+F5): eerst zo nodig een hoofdstukplan, dan elk hoofdstuk dat nog ontbreekt,
// elk meteen goedgekeurd. En stoppen (F8, Escape), ook bij het sluiten van het venster: wat al
// klaar is, blijft bewaard.
#include "venster/venster.h"

namespace venster {

void schrijfAlles(Venster& v);
void stopSchrijven(Venster& v);
// Het venster sluit terwijl er geschreven wordt: stoppen zonder melding, maar met wat er van een
// hoofdstuk in delen al geschreven was als concept.
void stopSchrijvenBijSluiten(Venster& v);

}  // namespace venster
