// Het venster en het verhaal over en weer: de velden naar het verhaal voor elk bewaren, en het
// verhaal naar alle tabbladen na openen, een nieuw verhaal of terugzetten.
#include "gegevens/hoofdstukken.h"
#include "gegevens/velden.h"
#include "venster/beschikbaar.h"
#include "venster/bestandsmenu.h"
#include "venster/lezen.h"
#include "venster/nakijkpagina.h"
#include "venster/opdrachten.h"
#include "venster/personagepagina.h"
#include "venster/stijlpagina.h"
#include "venster/venster.h"
#include "venster/werk/hoofdstuk.h"

namespace venster {

using namespace gegevens;

namespace {

// Velden die alleen-lezen worden als het verhaal voltooid is (naast de personagevelden).
constexpr Bediening VERGRENDELD[] = {
    Bediening::Titel,
    Bediening::Beschrijving,
    Bediening::AantalHoofdstukken,
    Bediening::WoordenPerHoofdstuk,
    Bediening::Aantekeningen,
    Bediening::Verhaalgegevens,
    Bediening::Concept,
    Bediening::Opmerking,
    Bediening::HoofdstukTekst,
};
// Elementen die uit gaan als het verhaal voltooid is.
constexpr Bediening UITGESCHAKELD[] = {Bediening::Soort, Bediening::HoofdstukBewaren,
                                       Bediening::TerugzetKnop};

void toonSchrijfstatus(Venster& v) {
    std::size_t goedgekeurd = lijstVan(v.verhaal, sleutel::Hoofdstukken).size();
    std::string status = "Je hebt nog geen hoofdstukken goedgekeurd.";
    if (goedgekeurd > 0) {
        auto gepland = aantalHoofdstukken(v.verhaal);
        status = "Je hebt " + std::to_string(goedgekeurd) + " van de " + std::to_string(gepland) +
                 " hoofdstukken goedgekeurd.";
    }
    zetStatus(v, Bediening::SchrijfStatus, status);
}

}  // namespace

void kopieerVeldenNaarVerhaal(Venster& v) {
    Scherm& s = v.scherm;
    VerhaalVelden velden;
    velden.titel = s.tekst(Bediening::Titel);
    velden.beschrijving = s.tekst(Bediening::Beschrijving);
    velden.soort = s.keuze(Bediening::Soort);
    velden.aantalHoofdstukken = s.tekst(Bediening::AantalHoofdstukken);
    velden.woordenPerHoofdstuk = s.tekst(Bediening::WoordenPerHoofdstuk);
    velden.eigenSfeer = s.aangevinkt(Bediening::EigenSfeer);
    velden.sfeer = s.keuze(Bediening::Sfeer);
    velden.aantekeningen = s.tekst(Bediening::Aantekeningen);
    velden.verhaalgegevens = s.tekst(Bediening::Verhaalgegevens);
    velden.conceptTekst = s.tekst(Bediening::Concept);
    veldenNaarVerhaal(velden, v.verhaal);
    bewaarPersonageVelden(v);
    kopieerNakijkvelden(v);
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
    s.schakel(Bediening::Sfeer, velden.eigenSfeer);
    zetVeldtekst(v, Bediening::Aantekeningen, velden.aantekeningen);
    zetVeldtekst(v, Bediening::Verhaalgegevens, velden.verhaalgegevens);
    zetVeldtekst(v, Bediening::Concept, velden.conceptTekst);

    vulPersonagelijst(v, 0);
    volgSoortVanVerhaal(v);
    vulHoofdstukkeuze(v);
    vulNakijkpagina(v);

    pasVoltooidToe(v);
    werkNakijkKnoppenBij(v);
    werkOptieVinkjesBij(v);
    vulRecentMenu(v);
    werkTitelBij(v);
    toonSchrijfstatus(v);
}

void pasVoltooidToe(Venster& v) {
    const bool voltooid = isVoltooid(v);
    for (Bediening b : VERGRENDELD) v.scherm.zetAlleenLezen(b, voltooid);
    for (int i = 0; i < static_cast<int>(AANTAL_PERSONAGEVELDEN); ++i)
        v.scherm.zetAlleenLezen(personageVeld(i), voltooid);
    for (Bediening b : UITGESCHAKELD) v.scherm.schakel(b, !voltooid);
    zetVeldtekst(
        v, Bediening::VoltooidKnop,
        voltooid ? "Verhaal weer openen om verder te schrijven" : "Verhaal op voltooid zetten");
    // Een knop is zo breed als zijn tekst.
    v.scherm.schik();
    werkSchrijfknoppenBij(v);
}

}  // namespace venster
