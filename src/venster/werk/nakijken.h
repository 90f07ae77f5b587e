#pragma once
// De nakijktaak op timer 2: een ronde van chatverzoeken over de eigen tekst (taal per deel, plot
// en personages, personages en verhaalgegevens, analyse), het halen van de personages alleen,
// stoppen, doorgaan na een onderbreking, en het slot van een ronde.
#include <cstdint>
#include <optional>
#include <string>

#include "nakijken/staat.h"
#include "venster/venster.h"
#include "venster/werk/taakprotocol.h"

namespace venster {

// Eén stap van een ronde in het nakijkvak.
struct NakijkTaak : ChatStap {
    using ChatStap::ChatStap;
    int stap = nakijken::StapDelen;
    bool personagesHalen = false;
    nakijken::NakijkOpties opties;
    std::string model;
    std::optional<std::int64_t> getoond;  // seconden in de statusregel
};

// Opdrachten; hun bewaking staat in de opdrachttabel.
void startNakijken(Venster& v);
void stopNakijken(Venster& v);
void doorgaanNakijken(Venster& v);
// Stil: na het laden van een eigen tekst, zonder meldingen over een lopende taak of een soort
// die geen verhaal is.
void haalPersonages(Venster& v, bool stil);

// De tik van timer 2.
void nakijkTik(Venster& v);

// De fase van de stap die nu loopt bij een nakijkronde (niet bij het personages halen).
std::optional<std::string> lopendeNakijkFase(Venster& v);
// Het venster sluit tijdens een ronde: stoppen, en onthouden waar de ronde stond, zodat
// Doorgaan met nakijken daar verder gaat.
void stopNakijkenBijSluiten(Venster& v);

}  // namespace venster
