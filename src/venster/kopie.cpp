/*
 * Gathers what the screen controls hold now and writes it to the story and, through
 * kopieerStijlpagina, to the style settings, overwriting what the model held.
 */
#include "venster/kopie.h"

#include "gegevens/velden.h"
#include "venster/nakijkpagina.h"
#include "venster/personagepagina.h"
#include "venster/stijlpagina.h"

namespace venster {

using namespace gegevens;

void kopieerScherm(Venster& v) {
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
    // The numbers of chapters and words are still text as typed at this point. The story is
    // untouched until this call, which receives the gathered fields in one go.
    veldenNaarVerhaal(velden, v.verhaal);
    kopieerPersonageVelden(v);
    zetTekstWaarde(v.verhaal, sleutel::NakijkTekst, s.tekst(Bediening::NakijkTekst));
    zetTekstWaarde(v.verhaal, sleutel::NakijkSoort, gekozenNakijkSoort(v));
    kopieerStijlpagina(v);
}

}  // namespace venster
