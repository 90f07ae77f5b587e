#pragma once
// Een hoofdstuk laten schrijven: de opdracht F5, het voorstel om een boek te schrijven, de eis van
// een beschrijving en de gemeenschappelijke start van elk hoofdstukverzoek; ook wat het tabblad
// Schrijven zegt en waar de focus heen gaat, en de voortgang melden (F4). De tik van timer 1 staat
// in werk/tik.h, het afronden tot een concept in werk/afronden.h.
#include <string_view>

#include "venster/venster.h"

namespace venster {

// Opdracht SchrijfVolgende (F5).
void schrijfVolgende(Venster& v);
// Stelt een boek voor als de beschrijving erom vraagt maar de soort een kort verhaal is.
void boekVoorstel(Venster& v);
// False (na een melding) als het verhaal nog geen beschrijving heeft.
bool eisBeschrijving(Venster& v);
// De start van elk hoofdstukverzoek: de bewaking, de beschrijving en de keuze van het model, waarna
// het verzoek in een volgende beurt de deur uit gaat. True als de keuze loopt (het schrijfvak is
// dan bezet). Een vaste opmerking maakt er een herschrijving van in één antwoord.
bool startHoofdstuk(Venster& v, bool herschrijven, std::string_view vasteOpmerking);

// Een prompt die niet in de context past: er is niets verstuurd; de statusregel en de melding.
void nietVerstuurd(Venster& v, std::string_view melding);
// De melding als er geen hoofdstuk meer te schrijven is (F5 en Schrijf alles).
void meldAllesGeschreven(Venster& v);
// Statusregel van Schrijven en aankondiging met dezelfde tekst.
void meldSchrijven(Venster& v, std::string_view tekst);
// Na het schrijven: de focus naar het concept, anders naar de knop voor het volgende hoofdstuk.
void zetFocusNaSchrijven(Venster& v);
// Opdracht VoortgangMelden (F4).
void hoeVerIsHet(Venster& v);

}  // namespace venster
