#include "venster/vullen.h"

#include "gegevens/hoofdstukken.h"
#include "gegevens/velden.h"
#include "venster/kopie.h"
#include "venster/lezen.h"
#include "venster/nakijkpagina.h"
#include "venster/personagepagina.h"
#include "venster/stijlpagina.h"

namespace venster {

using namespace gegevens;

namespace {

void toonSchrijfstatus(Venster& v) {
    std::size_t goedgekeurd = lijstLengte(v.verhaal, sleutel::Hoofdstukken);
    std::string status = "Je hebt nog geen hoofdstukken goedgekeurd.";
    if (goedgekeurd > 0) {
        auto gepland = aantalHoofdstukken(v.verhaal);
        status = "Je hebt " + std::to_string(goedgekeurd) + " van de " + std::to_string(gepland) +
                 " hoofdstukken goedgekeurd.";
    }
    zetStatus(v, Bediening::SchrijfStatus, status);
}

}  // namespace

void vervangVerhaal(Venster& v, Verhaal nieuw) {
    v.verhaal = std::move(nieuw);
    v.laatsteReservekopie.reset();
    v.hoofdstukAangepast = false;
    v.getoondHoofdstuk.reset();
    v.huidigPersonage.reset();
    v.boekGevraagd = false;
}

void vulVensterUitVerhaal(Venster& v) {
    Scherm& s = v.scherm;
    VerhaalVelden velden = verhaalNaarVelden(v.verhaal);
    zetVeldtekst(v, Bediening::Titel, velden.titel);
    zetVeldtekst(v, Bediening::Beschrijving, velden.beschrijving);
    s.kies(Bediening::Soort, velden.soort);
    zetVeldtekst(v, Bediening::AantalHoofdstukken, velden.aantalHoofdstukken);
    zetVeldtekst(v, Bediening::WoordenPerHoofdstuk, velden.woordenPerHoofdstuk);
    s.vink(Bediening::EigenSfeer, velden.eigenSfeer);
    s.kies(Bediening::Sfeer, velden.sfeer);
    zetVeldtekst(v, Bediening::Aantekeningen, velden.aantekeningen);
    zetVeldtekst(v, Bediening::Verhaalgegevens, velden.verhaalgegevens);
    zetVeldtekst(v, Bediening::Concept, velden.conceptTekst);
    // De opmerking hoort bij het concept van het vorige verhaal: met F6 ging ze anders mee.
    zetVeldtekst(v, Bediening::Opmerking, "");

    vulPersonagelijst(v, 0);
    volgSoortVanVerhaal(v);
    vulHoofdstukkeuze(v);
    vulNakijkpagina(v);
    toonSchrijfstatus(v);
    kopieerScherm(v);
}

}  // namespace venster
