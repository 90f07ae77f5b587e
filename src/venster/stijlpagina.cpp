#include "venster/stijlpagina.h"

#include <algorithm>

#include "gegevens/jsonbestand.h"
#include "venster/opdrachten.h"
#include "venster/paginas.h"

namespace venster {

using namespace gegevens;

namespace {

constexpr int AANTAL_SOORTEN = static_cast<int>(STIJL_SOORTEN.size());
constexpr int AANTAL_VELDEN = static_cast<int>(STIJL_VELDEN.size());

}  // namespace

void bewaarStijlpagina(Venster& v) {
    // Zolang het tabblad nog niets toont, staat er ook niets te bewaren.
    if (!v.stijlSoort) return;
    for (int veld = 0; veld < AANTAL_VELDEN; ++veld) {
        std::string sleutel = stijlSleutel(*v.stijlSoort, veld);
        std::string tekst = v.scherm.tekst(stijlVeld(veld));
        if (tekst != tekstVan(v.instellingen, sleutel))
            zetTekstWaarde(v.instellingen, sleutel, tekst);
    }
    zetWaarde(v.instellingen, instelling::StijlGebruiken,
              v.scherm.aangevinkt(Bediening::StijlGebruiken));
    zetWaarde(v.instellingen, instelling::StijlVermijdAI,
              v.scherm.aangevinkt(Bediening::StijlVermijdAI));
    bewaarInstellingen(v.instellingen);
    werkOptieVinkjesBij(v);
}

void kiesStijlsoort(Venster& v, int index) {
    v.stijlSoort = std::clamp(index, 0, AANTAL_SOORTEN - 1);
}

void vulStijlpagina(Venster& v) {
    int soort = v.stijlSoort.value_or(0);
    v.stijlSoort = soort;
    v.scherm.kies(Bediening::StijlSoort, soort);
    for (int veld = 0; veld < AANTAL_VELDEN; ++veld)
        zetVeldtekst(v, stijlVeld(veld), tekstVan(v.instellingen, stijlSleutel(soort, veld)));
    v.scherm.vink(Bediening::StijlGebruiken,
                  waarheidVan(v.instellingen, instelling::StijlGebruiken).value_or(false));
    v.scherm.vink(Bediening::StijlVermijdAI,
                  waarheidVan(v.instellingen, instelling::StijlVermijdAI).value_or(false));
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
    for (int veld = 0; veld < AANTAL_VELDEN; ++veld)
        if (tekstVan(*opSchijf, stijlSleutel(soort, veld)) != v.scherm.tekst(stijlVeld(veld)))
            return false;
    return true;
}

void bijStijlsoortKeuze(Venster& v) {
    auto keuze = v.scherm.keuze(Bediening::StijlSoort);
    if (!keuze) return;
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
