#include "venster/venster.h"

#include "gegevens/logboek.h"
#include "gegevens/velden.h"
#include "gegevens/verhaalbestand.h"

namespace venster {

using namespace gegevens;

void toonFout(Venster& v, std::string_view tekst) {
    schrijfLog("Melding: " + std::string(tekst));
    v.scherm.melding("Er ging iets mis", tekst, Melding::Fout);
}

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
}

void vulVensterUitVerhaal(Venster& v) {
    Scherm& s = v.scherm;
    VerhaalVelden velden = verhaalNaarVelden(v.verhaal);
    s.zetTekst(Bediening::Titel, velden.titel);
    s.zetTekst(Bediening::Beschrijving, velden.beschrijving);
    s.kies(Bediening::Soort, velden.soort);
    s.zetTekst(Bediening::AantalHoofdstukken, velden.aantalHoofdstukken);
    s.zetTekst(Bediening::WoordenPerHoofdstuk, velden.woordenPerHoofdstuk);
    s.vink(Bediening::EigenSfeer, velden.eigenSfeer);
    s.kies(Bediening::Sfeer, velden.sfeer);
    s.schakel(Bediening::Sfeer, velden.eigenSfeer);
    s.zetTekst(Bediening::Aantekeningen, velden.aantekeningen);
    s.zetTekst(Bediening::Verhaalgegevens, velden.verhaalgegevens);
    s.zetTekst(Bediening::Concept, velden.conceptTekst);
}

void openVerhaal(Venster& v, const std::string& pad) {
    auto gelezen = leesVerhaal(pad);
    if (!gelezen) {
        toonFout(v, "Dit verhaal kon niet worden geopend. " + gelezen.error());
        return;
    }
    std::string titel = weergaveTitel(*gelezen);
    v.verhaal = std::move(*gelezen);
    zetTekstWaarde(v.instellingen, instelling::LaatsteProject, pad);
    voegRecentToe(v.instellingen, titel, pad);
    bewaarInstellingen(v.instellingen);
    vulVensterUitVerhaal(v);
    v.scherm.toonTabblad(0, true);
    schrijfLog("Geopend: " + pad);
}

Uitkomst<void> slaVerhaalOp(Venster& v, const std::string& pad) {
    kopieerVeldenNaarVerhaal(v);
    auto bewaard = bewaarVerhaal(v.verhaal, pad);
    if (!bewaard) return bewaard;
    std::string titel = weergaveTitel(v.verhaal);
    zetTekstWaarde(v.instellingen, instelling::LaatsteProject, pad);
    voegRecentToe(v.instellingen, titel, pad);
    bewaarInstellingen(v.instellingen);
    schrijfLog("Opgeslagen: " + titel + " (" + pad + ")");
    return {};
}

}  // namespace venster
