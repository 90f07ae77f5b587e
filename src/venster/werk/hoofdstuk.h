#pragma once
// Een hoofdstuk laten schrijven: de opdracht F5, de gemeenschappelijke start van elk
// hoofdstukverzoek, de tik van timer 1 met de delen en de samenvatting, en het afronden tot een
// concept. Ook de knoppen van het tabblad Schrijven, de voortgang (F4) en het voorstel om een
// boek te schrijven.
#include <cstdint>
#include <string>
#include <string_view>

#include "gegevens/hoofdstukken.h"
#include "schrijver/antwoord.h"
#include "venster/venster.h"
#include "venster/werk/taken.h"

namespace venster {

// De hoofdstukaantallen zijn bewerkingen op het verhaal; ze staan in de kern.
using gegevens::geplandeHoofdstukken;
using gegevens::goedgekeurdeHoofdstukken;
using gegevens::woordenPerHoofdstuk;

// Het tekstvak van het concept bevat meer dan witruimte.
bool heeftConcept(Venster& v);

// Opdracht 1101 (F5).
void schrijfVolgende(Venster& v);
// Stelt een boek voor als de beschrijving erom vraagt maar de soort een kort verhaal is.
void boekVoorstel(Venster& v);
// False (na een melding) als het verhaal nog geen beschrijving heeft.
bool eisBeschrijving(Venster& v);
// De start van elk hoofdstukverzoek; true als er een verzoek loopt. Een vaste opmerking maakt
// er een herschrijving van in één antwoord.
bool startHoofdstuk(Venster& v, bool herschrijven, std::string_view vasteOpmerking);

// Een prompt die niet in de context past: er is niets verstuurd; de statusregel en de melding.
void nietVerstuurd(Venster& v, std::string_view melding);
// Het vervolg van een hoofdstuk past niet: Schrijf alles stopt, en wat er al is wordt het
// concept (behalve bij een herschrijving).
void deelNietVerstuurd(Venster& v, const SchrijfTaak& t, const schrijver::HoofdstukAntwoord& a,
                       std::string_view melding);

// De tik van timer 1.
void hoofdstukTick(Venster& v);
// Het model wordt nog gestart: de statusregel en zo nu en dan een aankondiging.
void toonModelStart(Venster& v, SchrijfTaak& t, std::int64_t seconden);

// Een klaar hoofdstuk wordt het concept, of in Schrijf alles meteen een goedgekeurd hoofdstuk.
void rondHoofdstukAf(Venster& v, std::int64_t hoofdstuk,
                     const schrijver::HoofdstukAntwoord& antwoord, bool afgekapt,
                     std::int64_t doel);
// Zet het antwoord in het verhaal en in het venster.
void zetConcept(Venster& v, std::int64_t hoofdstuk, const schrijver::HoofdstukAntwoord& antwoord);

struct Bewaard {
    bool bewaard = false;
    std::int64_t woorden = 0;
};
// Wat er van een hoofdstuk in delen al geschreven was, wordt het concept; een eerste deel, een
// plan of een herschrijving niet.
Bewaard bewaarDeelAlsConcept(Venster& v, const SchrijfTaak& t, std::string_view antwoordTotNu);

// De melding als er geen hoofdstuk meer te schrijven is (F5 en Schrijf alles).
void meldAllesGeschreven(Venster& v);

// Statusregel van Schrijven en aankondiging met dezelfde tekst.
void meldSchrijven(Venster& v, std::string_view tekst);

// De teksten en standen van de schrijfknoppen en de voortgangsbalken.
void werkSchrijfknoppenBij(Venster& v);
// Na het schrijven: de focus naar het concept, anders naar de knop voor het volgende hoofdstuk.
void zetFocusNaSchrijven(Venster& v);
// Opdracht 1106 (F4).
void hoeVerIsHet(Venster& v);

}  // namespace venster
