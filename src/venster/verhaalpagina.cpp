#include "venster/verhaalpagina.h"

#include "venster/stijlpagina.h"

namespace venster {

using namespace gegevens;

namespace {

void neemSoortOver(Venster& v, int index) {
    const SoortTekst& soort = SOORTEN[static_cast<std::size_t>(index)];
    zetTekstWaarde(v.verhaal, sleutel::Soort, std::string(soort.naam));
    zetAantallen(v, soort.hoofdstukken, soort.woordenPerHoofdstuk);
    volgSoortVanVerhaal(v);
}

}  // namespace

void kiesSoort(Venster& v, int index) {
    v.scherm.kies(Bediening::Soort, index);
    neemSoortOver(v, index);
}

void bijSoortKeuze(Venster& v) {
    auto keuze = v.scherm.keuze(Bediening::Soort);
    if (!keuze || *keuze < 0 || *keuze >= static_cast<int>(SOORTEN.size())) return;
    neemSoortOver(v, *keuze);
}

void zetAantallen(Venster& v, std::int64_t hoofdstukken, std::int64_t woorden) {
    zetVeldtekst(v, Bediening::AantalHoofdstukken, std::to_string(hoofdstukken));
    zetVeldtekst(v, Bediening::WoordenPerHoofdstuk, std::to_string(woorden));
    zetWaarde(v.verhaal, sleutel::AantalHoofdstukken, hoofdstukken);
    zetWaarde(v.verhaal, sleutel::WoordenPerHoofdstuk, woorden);
}

}  // namespace venster
