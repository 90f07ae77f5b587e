#pragma once
// Wat de schrijftaak zegt en laat zien, als zuivere functies: de voortgang tijdens het
// schrijven (statusregel, aankondiging op de tienden, de twee balken), de resterende tijd in
// woorden, en de teksten en standen van de schrijfknoppen.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "venster/werk/taken.h"

namespace venster {

// "minder dan een minuut", "ongeveer 1 minuut", "ongeveer {} minuten": teller ÷ noemer seconden,
// de minuten naar boven afgerond (60,5 seconden is ongeveer 2 minuten).
std::string tijdTekst(std::int64_t teller, std::int64_t noemer = 1);

struct Voortgang {
    std::string status;
    std::optional<std::string> aankondiging;
    int hoofdstukProcent = 0, verhaalProcent = 0;
};
// De voortgang bij woordenNu woorden in het antwoord tot nu toe. Zet het anker voor de
// schrijfsnelheid en onthoudt welke tiende al is aangekondigd.
Voortgang schrijfVoortgang(SchrijfTaak& t, std::int64_t woordenNu, std::int64_t seconden,
                           std::int64_t goedgekeurd, std::int64_t totaal);

struct SchrijfknopStand {
    bool loopt = false, schrijfAlles = false, voltooid = false, metConcept = false;
    std::int64_t goedgekeurd = 0, totaal = 1;
    bool downloaden = false;  // een model komt binnen: niets schrijven, wel stoppen
};
struct Schrijfknoppen {
    std::string tekst;  // van de knop SchrijfVolgende
    bool schrijf = false, alles = false, metConcept = false, stop = false;
    bool operator==(const Schrijfknoppen&) const = default;
};
Schrijfknoppen schrijfknoppen(const SchrijfknopStand& s);
// Het aantal hoofdstukken zoals het in het veld staat: decimaal, hoogstens een plusteken ervoor;
// onleesbaar of 0 telt als 1.
std::int64_t hoofdstukkenUitVeld(std::string_view veld);

}  // namespace venster
