#include "venster/opties.h"

#include "venster/meldingen.h"

namespace venster {

using namespace gegevens;

void eigenSfeerOpdracht(Venster& v) {
    const bool aan = !v.scherm.aangevinkt(Bediening::EigenSfeer);
    v.scherm.vink(Bediening::EigenSfeer, aan);
    zetWaarde(v.verhaal, sleutel::EigenSfeer, aan);
}

void wisselInstelling(Venster& v, Schakelaar schakelaar) {
    const bool aan = !staatAan(v.instellingen, schakelaar);
    zetAan(v.instellingen, schakelaar, aan);
    bewaarInstellingen(v.instellingen);
    // De vinkjes op het tabblad Schrijfstijl zijn dezelfde instellingen als die in het menu.
    if (schakelaar == Schakelaar::StijlGebruiken) v.scherm.vink(Bediening::StijlGebruiken, aan);
    if (schakelaar == Schakelaar::StijlVermijdAI) v.scherm.vink(Bediening::StijlVermijdAI, aan);
}

void woordenlijstOpdracht(Venster& v) {
    Tekstvenster venster;
    venster.titel = "Woordenlijst met eigen namen";
    venster.label =
        "Namen en woorden die het programma precies zo schrijft, één per regel. Kies "
        "daarna Bewaren.";
    venster.tekst = woordenlijstTekst(v.instellingen);
    venster.bewerkbaar = true;
    venster.knoppen = {{1, "Bewaren"}, {KNOP_SLUITEN, "Annuleren"}};
    TekstvensterAntwoord antwoord = toonTekst(v, venster);
    if (antwoord.knop != 1) return;
    zetWoordenlijstTekst(v.instellingen, antwoord.tekst);
    bewaarInstellingen(v.instellingen);
}

}  // namespace venster
