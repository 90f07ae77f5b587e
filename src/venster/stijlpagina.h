#pragma once
// Het tabblad Schrijfstijl: de stijl per soort tekst tonen en in de instellingen bewaren, en
// nagaan of wat er staat ook echt in het instellingenbestand is gekomen.
#include <string_view>

#include "venster/venster.h"

namespace venster {

inline constexpr std::string_view OPSLAAN_MISLUKT =
    "Het opslaan is niet gelukt. Probeer het nog eens.";

// Bewaart de vier stijlvelden van de getoonde soort (alleen wat veranderd is) en de twee
// vinkjes, schrijft de instellingen weg en werkt de vinkjes van het menu Opties bij.
void bewaarStijlpagina(Venster& v);
// Maakt stijlsoort index (0 tot 5) de getoonde soort.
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
