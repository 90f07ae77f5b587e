/*
 * Keeps the style fields, the settings in memory and the settings file in step for one kind of
 * text at a time. Typed text goes from the screen to the settings with kopieerStijlpagina and from
 * there to disk with bewaarStijlpagina; vulStijlpagina goes the other way. v.stijlSoort decides
 * which kind is meant, and while it is empty, copying and saving do nothing.
 */
#include "venster/stijlpagina.h"

#include <algorithm>

#include "gegevens/jsonbestand.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"

namespace venster {

using namespace gegevens;

namespace {

constexpr int AANTAL_SOORTEN = static_cast<int>(STIJL_SOORTEN.size());
constexpr int AANTAL_VELDEN = static_cast<int>(STIJL_VELDEN.size());

}  // namespace

void kopieerStijlpagina(Venster& v) {
    // Zolang het tabblad nog niets toont, staat er ook niets over te nemen.
    if (!v.stijlSoort) return;
    for (int veld = 0; veld < AANTAL_VELDEN; ++veld) {
        std::string tekst = v.scherm.tekst(stijlVeld(veld));
        if (tekst != stijlTekst(v.instellingen, *v.stijlSoort, veld))
            zetStijlTekst(v.instellingen, *v.stijlSoort, veld, tekst);
    }
    zetAan(v.instellingen, Schakelaar::StijlGebruiken,
           v.scherm.aangevinkt(Bediening::StijlGebruiken));
    zetAan(v.instellingen, Schakelaar::StijlVermijdAI,
           v.scherm.aangevinkt(Bediening::StijlVermijdAI));
}

// Does not read the fields: typed text has to be in the settings already. It returns no result;
// stijlpaginaOpSchijf tells whether the save arrived.
void bewaarStijlpagina(Venster& v) {
    if (v.stijlSoort) bewaarInstellingen(v.instellingen);
}

void zetStijlveld(Venster& v, Bediening veld, std::string_view tekst) {
    zetVeldtekst(v, veld, tekst);
    // Position of the field, counted from StijlBeschrijving, which gives 0. This needs the style
    // fields to be consecutive in Bediening, in the order of stijlVeld.
    const int i = static_cast<int>(veld) - static_cast<int>(Bediening::StijlBeschrijving);
    // Stored with CR LF, so that a later comparison with the screen text finds no false
    // difference.
    zetStijlTekst(v.instellingen, getoondeStijlsoort(v), i, tekst::metCrLf(tekst));
}

void kiesStijlsoort(Venster& v, int index) {
    // An index out of range moves to the nearest kind: -1 becomes 0.
    v.stijlSoort = std::clamp(index, 0, AANTAL_SOORTEN - 1);
}

void vulStijlpagina(Venster& v) {
    int soort = v.stijlSoort.value_or(0);
    // From here on the tab counts as filled, so copying and saving take effect.
    v.stijlSoort = soort;
    v.scherm.kies(Bediening::StijlSoort, soort);
    for (int veld = 0; veld < AANTAL_VELDEN; ++veld)
        zetVeldtekst(v, stijlVeld(veld), stijlTekst(v.instellingen, soort, veld));
    v.scherm.vink(Bediening::StijlGebruiken, staatAan(v.instellingen, Schakelaar::StijlGebruiken));
    v.scherm.vink(Bediening::StijlVermijdAI, staatAan(v.instellingen, Schakelaar::StijlVermijdAI));
}

int getoondeStijlsoort(Venster& v) {
    // Niet opnieuw vullen: wat er in de velden staat, moet blijven.
    if (!v.stijlSoort) kiesStijlsoort(v, v.scherm.keuze(Bediening::StijlSoort).value_or(0));
    return *v.stijlSoort;
}

bool stijlpaginaOpSchijf(Venster& v) {
    const int soort = getoondeStijlsoort(v);
    // Het bestand zelf, zonder de aanvullingen van het laden: een bestand dat er niet is, is
    // niet opgeslagen.
    const Uitkomst<Json> opSchijf = leesJsonBestand(instellingenPad());
    if (!opSchijf || !opSchijf->is_object()) return false;
    // One differing text is enough for false. The two checkboxes are not compared.
    for (int veld = 0; veld < AANTAL_VELDEN; ++veld)
        if (stijlTekst(*opSchijf, soort, veld) != v.scherm.tekst(stijlVeld(veld))) return false;
    return true;
}

void bijStijlsoortKeuze(Venster& v) {
    auto keuze = v.scherm.keuze(Bediening::StijlSoort);
    if (!keuze) return;
    // Has to come before the fill, which overwrites the fields from the settings.
    bewaarStijlpagina(v);
    kiesStijlsoort(v, *keuze);
    vulStijlpagina(v);
}

void volgSoortVanVerhaal(Venster& v) {
    bewaarStijlpagina(v);
    kiesStijlsoort(v, stijlSoortIndex(tekstVan(v.verhaal, sleutel::Soort)));
    vulStijlpagina(v);
}

}  // namespace venster
