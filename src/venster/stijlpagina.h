#pragma once
// Het tabblad Schrijfstijl: de stijl per soort tekst tonen, wat er getypt is in de instellingen
// overnemen en op schijf zetten, en nagaan of wat er staat ook echt in het instellingenbestand is
// gekomen.
#include <string_view>

#include "venster/venster.h"

namespace venster {

inline constexpr std::string_view OPSLAAN_MISLUKT =
    "Het opslaan is niet gelukt. Probeer het nog eens.";

// Neemt de vier stijlvelden van de getoonde soort (alleen wat veranderd is) en de twee vinkjes
// over in de instellingen; zolang het tabblad niets toont, niets.
void kopieerStijlpagina(Venster& v);
// Schrijft de instellingen weg met de stijl erin, als het tabblad een stijl toont.
void bewaarStijlpagina(Venster& v);
// Zet een stijlveld van de getoonde soort op het scherm en in de instellingen.
void zetStijlveld(Venster& v, Bediening veld, std::string_view tekst);
// Maakt stijlsoort index (0 tot en met 4) de getoonde soort.
void kiesStijlsoort(Venster& v, int index);
// Toont de getoonde soort: de keuze, de vier velden en de twee vinkjes.
void vulStijlpagina(Venster& v);
// De getoonde stijlsoort; zolang het tabblad nog niet gevuld is, de gekozen soort in de lijst.
int getoondeStijlsoort(Venster& v);
// Leest het instellingenbestand opnieuw en vergelijkt de vier stijlteksten van de getoonde soort
// met de velden: alleen dan is het opslaan echt gelukt.
bool stijlpaginaOpSchijf(Venster& v);
// De gebruiker kiest een andere soort in de lijst van het tabblad.
void bijStijlsoortKeuze(Venster& v);
// De soort tekst van het verhaal is veranderd: toon de stijl die erbij hoort.
void volgSoortVanVerhaal(Venster& v);

}  // namespace venster
