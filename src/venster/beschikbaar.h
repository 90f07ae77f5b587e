#pragma once
// Wat er aan of uit staat: een kleine momentopname van de staat van het venster en de regels
// die daaruit de elementen van de tabbladen Nakijken en Controleren aan- of uitzetten en de
// vinkjes van het menu Opties zetten. Zuivere functies, los te testen; verversen.h zet hun
// uitkomst op het scherm.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "venster/aanzicht.h"
#include "venster/venster.h"

namespace venster {

struct Stand {
    bool schrijven = false, nakijken = false, controleren = false;  // lopende taken
    bool downloaden = false;                                        // een model komt binnen
    bool schrijfAlles = false;
    bool voltooid = false;
    int nakijkSoort = 0;  // index in NAKIJK_SOORTEN; 0 (Verhaal) als niets gekozen is
    bool eigenSfeer = false;
    bool autoOpslaan = false, meldingKlaar = false, stijlGebruiken = false, stijlVermijdAI = false;
    // De nakijkstaat: een onderbroken ronde, een analyse, de gekozen regel en het ongedaan maken.
    bool nakijkFase = false, analyse = false, ongedaan = false;
    bool voorstelGekozen = false, voorstelAanneembaar = false;
    // Het gekozen voorstel is een woord dat het woordenboek niet kent.
    bool voorstelWoord = false;
    // Het tabblad Schrijven: een concept in het vak, de goedgekeurde hoofdstukken en het aantal
    // hoofdstukken zoals het in het veld staat.
    bool metConcept = false;
    std::int64_t goedgekeurd = 0, hoofdstukkenInVeld = 1;
};
Stand standVan(Venster& v);

// Het tekstvak van het concept bevat meer dan witruimte.
bool heeftConcept(Venster& v);
// Het voorstel achter de gekozen regel van de lijst (positie in de nakijkstaat), of niets.
std::optional<std::size_t> gekozenVoorstel(Venster& v);

std::vector<Schakeling> nakijkSchakelingen(const Stand& s);
// De knoppen van het tabblad Nakijken.
std::vector<Schakeling> nakijkKnoppen(const Stand& s);
bool nakijkTekstBewerkbaar(const Stand& s);
std::vector<Schakeling> controleSchakelingen(const Stand& s);
// De vinkjes van het menu Opties.
std::vector<Menustand> optieVinkjes(const Stand& s);

}  // namespace venster
