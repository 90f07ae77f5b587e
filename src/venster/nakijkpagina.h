#pragma once
// Wat het tabblad Nakijken van het verhaal toont en bewaart: de eigen tekst, de soort, de drie
// vinkjes en de stand van een opgeslagen nakijkronde.
#include <string>

#include "gegevens/instellingen.h"
#include "gegevens/verhaal.h"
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

void vulNakijkpagina(Venster& v);
void kopieerNakijkvelden(Venster& v);
// Een van de drie vinkjes van het nakijken is aangeklikt: bewaar ze in de instellingen.
void bewaarNakijkVinkjes(Venster& v);

}  // namespace venster
