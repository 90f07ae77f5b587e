#pragma once
// De nakijktaak op timer 2: een ronde van chatverzoeken over de eigen tekst (taal per deel, plot
// en personages, personages en verhaalgegevens, analyse), het halen van de personages alleen,
// stoppen, doorgaan na een onderbreking, en het slot van een ronde.
#include <string_view>

#include "venster/venster.h"
#include "venster/werk/nakijktaak.h"
#include "venster/werk/taakprotocol.h"

namespace venster {

inline constexpr std::string_view EERST_JE_VERHAAL_TITEL = "Eerst je verhaal";
inline constexpr std::string_view EERST_JE_VERHAAL =
    "Zet eerst je verhaal in het vak. Plak het, of haal het uit een bestand.";

// Opdrachten; hun bewaking staat in de opdrachttabel.
void startNakijken(Venster& v);
// Stopt een ronde, of een spellingcontrole als die in het nakijkvak zit.
void stopNakijken(Venster& v);
void doorgaanNakijken(Venster& v);
// Stil: na het laden van een eigen tekst, zonder meldingen over een lopende taak of een soort
// die geen verhaal is.
void haalPersonages(Venster& v, bool stil);

// De tik van timer 2.
void nakijkTik(Venster& v, const TikBlik& blik);
// Het venster sluit tijdens een ronde: stoppen, en onthouden waar de ronde stond, zodat
// Doorgaan met nakijken daar verder gaat.
void stopNakijkenBijSluiten(Venster& v);

}  // namespace venster
