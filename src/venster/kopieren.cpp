#include "venster/kopieren.h"

#include "tekst/utf8.h"
#include "venster/meldingen.h"

namespace venster {

namespace {

// Zet de tekst van het veld op het klembord en bevestigt dat; false bij een leeg veld.
bool kopieer(Venster& v, Bediening veld, std::string_view bevestiging) {
    std::string tekst = v.scherm.tekst(veld);
    if (tekst::bijgesneden(tekst).empty()) return false;
    // Lukt het klembord niet, dan meldt het programma niets.
    if (v.scherm.naarKlembord(tekst)) toonMelding(v, "Gekopieerd", bevestiging);
    return true;
}

}  // namespace

void kopieerConcept(Venster& v) {
    if (!kopieer(v, Bediening::Concept, "Het concept staat op het klembord."))
        toonMelding(v, "Geen concept", "Er is nog geen concept om te kopiëren.");
}

void kopieerHoofdstuk(Venster& v) {
    kopieer(v, Bediening::HoofdstukTekst, "Het hoofdstuk staat op het klembord.");
}

void kopieerMijnTekst(Venster& v) {
    kopieer(v, Bediening::NakijkTekst, "Je tekst staat op het klembord.");
}

}  // namespace venster
