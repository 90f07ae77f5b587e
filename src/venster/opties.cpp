#include "venster/opties.h"

#include "venster/opdrachten.h"
#include "venster/stijlpagina.h"

namespace venster {

using namespace gegevens;

namespace {

void zetEigenSfeer(Venster& v, bool aan) {
    v.scherm.schakel(Bediening::Sfeer, aan);
    zetWaarde(v.verhaal, sleutel::EigenSfeer, aan);
    werkOptieVinkjesBij(v);
}

}  // namespace

void eigenSfeerOpdracht(Venster& v) {
    bool aan = !v.scherm.aangevinkt(Bediening::EigenSfeer);
    v.scherm.vink(Bediening::EigenSfeer, aan);
    zetEigenSfeer(v, aan);
}

void bijEigenSfeer(Venster& v) {
    zetEigenSfeer(v, v.scherm.aangevinkt(Bediening::EigenSfeer));
}

void wisselInstelling(Venster& v, std::string_view sleutel) {
    bewaarStijlpagina(v);
    bool aan = !waarheidVan(v.instellingen, sleutel).value_or(false);
    zetWaarde(v.instellingen, sleutel, aan);
    bewaarInstellingen(v.instellingen);
    if (sleutel == instelling::StijlGebruiken) v.scherm.vink(Bediening::StijlGebruiken, aan);
    if (sleutel == instelling::StijlVermijdAI) v.scherm.vink(Bediening::StijlVermijdAI, aan);
    werkOptieVinkjesBij(v);
}

void woordenlijstOpdracht(Venster& v) {
    Tekstvenster venster;
    venster.titel = "Woordenlijst met eigen namen";
    venster.label =
        "Namen en woorden die het programma precies zo schrijft, één per regel. Kies "
        "daarna Bewaren.";
    venster.tekst = tekstVan(v.instellingen, instelling::Woordenlijst);
    venster.bewerkbaar = true;
    venster.knoppen = {{1, "Bewaren"}, {KNOP_SLUITEN, "Annuleren"}};
    TekstvensterAntwoord antwoord = v.scherm.toonTekst(venster);
    if (antwoord.knop != 1) return;
    zetTekstWaarde(v.instellingen, instelling::Woordenlijst, antwoord.tekst);
    bewaarInstellingen(v.instellingen);
}

}  // namespace venster
