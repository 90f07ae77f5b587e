#pragma once
// Rond het concept: goedkeuren (F7), opnieuw laten schrijven met een opmerking (F6) of in de
// eigen stijl (F9), en het laatste hoofdstuk terugzetten naar het concept. Wat dat met het
// verhaal doet, staat in gegevens/hoofdstukken.h; hier het venster eromheen.
#include <cstdint>
#include <utility>

#include "venster/venster.h"

namespace venster {

void keurGoed(Venster& v);
// Keurt het concept goed als het volgende hoofdstuk; geeft (goedgekeurd, gepland).
std::pair<std::int64_t, std::int64_t> keurConceptGoed(Venster& v);
// Alle hoofdstukken zijn goedgekeurd: de melding en de vraag om het verhaal op voltooid te zetten.
void verhaalAf(Venster& v);
void herschrijfMetOpmerking(Venster& v);
void herschrijfInStijl(Venster& v);
void zetTerugNaarConcept(Venster& v);

}  // namespace venster
