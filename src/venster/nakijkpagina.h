#pragma once
// Het tabblad Nakijken tegenover het verhaal en de nakijkstaat: de eigen tekst, de soort, de drie
// vinkjes, de balk en statusregel, de lijst met voorstellen met haar filter en de uitleg, en de
// analyse.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "gegevens/instellingen.h"
#include "gegevens/verhaal.h"
#include "nakijken/staat.h"
#include "venster/venster.h"

namespace venster {

struct NakijkVoortgang {
    int procent = 0;
    std::string status;
    bool operator==(const NakijkVoortgang&) const = default;
};
// De balk en de statusregel voor een geopend verhaal met een opgeslagen nakijkronde.
NakijkVoortgang nakijkVoortgang(const gegevens::Verhaal& verhaal,
                                const gegevens::Instellingen& instellingen);

// De soort uit de keuzelijst (Verhaal als niets gekozen is) en de drie vinkjes.
nakijken::NakijkOpties leesNakijkOpties(Venster& v);
std::string gekozenNakijkSoort(Venster& v);

// Verhaal naar tabblad: de tekst, de soort, de vinkjes, de nakijkstaat, de stand en de lijst.
void vulNakijkpagina(Venster& v);
// Een van de drie vinkjes van het nakijken is aangeklikt: bewaar ze in de instellingen.
void bewaarNakijkVinkjes(Venster& v);
// Kiest een soort in de keuzelijst en zet hem ook in het verhaal.
void kiesNakijkSoort(Venster& v, int index);

void zetNakijkStand(Venster& v, int procent, std::string_view status);

// Bouwt de lijst opnieuw met het gekozen filter en kiest regel (of de laatste als er minder
// zijn); daarna de uitleg.
void verversLijst(Venster& v, int regel);
// Het filter is veranderd: de lijst opnieuw vanaf de eerste regel.
void filterVeranderd(Venster& v);
// De uitleg bij het gekozen voorstel.
void toonUitleg(Venster& v);
// Opdracht AnalyseBekijken: de analyse in het tekstvenster, met Kopiëren.
void toonAnalyse(Venster& v);

}  // namespace venster
