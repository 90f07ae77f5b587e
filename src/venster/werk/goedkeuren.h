#pragma once
// Rond het concept: goedkeuren (F7), opnieuw laten schrijven met een opmerking (F6) of in de
// eigen stijl (F9), en het laatste hoofdstuk terugzetten naar het concept. Goedkeuren geeft een
// hoofdstuk zijn nummer, titel en samenvatting en voegt zijn feiten toe aan de verhaalgegevens;
// terugzetten maakt precies dat ongedaan.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// De verhaalgegevens met het feitenblok van hoofdstuk nr erachter, na één lege regel.
std::string metFeitenblok(std::string_view gegevens, std::int64_t nr, std::string_view feiten);
struct Feitenblok {
    std::string zonder;                 // de verhaalgegevens zonder het blok
    std::optional<std::string> feiten;  // wat eronder stond; geen waarde zonder blok
};
// Haalt het feitenblok van hoofdstuk nr uit de verhaalgegevens; zonder dat blok ongewijzigd.
Feitenblok haalFeitenblokWeg(std::string_view gegevens, std::int64_t nr);

}  // namespace venster
