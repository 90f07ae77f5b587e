#include "venster/nakijkpagina.h"

#include "nakijken/analyse.h"
#include "nakijken/opslag.h"
#include "venster/beschikbaar.h"
#include "venster/hulpteksten.h"
#include "venster/meldingen.h"
#include "venster/paginas.h"

namespace venster {

using namespace gegevens;

namespace {

struct Vinkje {
    Bediening naam;
    Schakelaar instelling;
};
constexpr Vinkje VINKJES[] = {{Bediening::NakijkPlot, Schakelaar::NkPlot},
                              {Bediening::NakijkPersonages, Schakelaar::NkPersonages},
                              {Bediening::NakijkAnalyse, Schakelaar::NkAnalyseMaken}};

nakijken::NakijkOpties optiesUit(const Instellingen& inst, std::string soort) {
    return {std::move(soort), staatAan(inst, Schakelaar::NkPlot),
            staatAan(inst, Schakelaar::NkPersonages), staatAan(inst, Schakelaar::NkAnalyseMaken)};
}

std::string opgeslagenSoort(const Verhaal& verhaal) {
    return std::string(nakijken::NAKIJK_SOORTEN[static_cast<std::size_t>(
        nakijken::nakijkSoortIndex(tekstVan(verhaal, sleutel::NakijkSoort)))]);
}

}  // namespace

NakijkVoortgang nakijkVoortgang(const Verhaal& verhaal, const Instellingen& inst) {
    nakijken::Stand s = nakijken::standNaLaden(nakijken::staatUitVerhaal(verhaal),
                                               optiesUit(inst, opgeslagenSoort(verhaal)));
    return {s.procent, std::move(s.status)};
}

std::string gekozenNakijkSoort(Venster& v) {
    auto soort = v.scherm.keuze(Bediening::NakijkSoort);
    const int i = soort && *soort >= 0 && *soort < static_cast<int>(nakijken::NAKIJK_SOORTEN.size())
                      ? *soort
                      : 0;
    return std::string(nakijken::NAKIJK_SOORTEN[static_cast<std::size_t>(i)]);
}

nakijken::NakijkOpties leesNakijkOpties(Venster& v) {
    return {gekozenNakijkSoort(v), v.scherm.aangevinkt(Bediening::NakijkPlot),
            v.scherm.aangevinkt(Bediening::NakijkPersonages),
            v.scherm.aangevinkt(Bediening::NakijkAnalyse)};
}

void zetNakijkStand(Venster& v, int procent, std::string_view status) {
    v.scherm.zetVoortgang(Bediening::NakijkVoortgang, procent);
    zetStatus(v, Bediening::NakijkStatus, status);
}

void vulNakijkpagina(Venster& v) {
    zetVeldtekst(v, Bediening::NakijkTekst, tekstVan(v.verhaal, sleutel::NakijkTekst));
    v.scherm.kies(Bediening::NakijkSoort,
                  nakijken::nakijkSoortIndex(tekstVan(v.verhaal, sleutel::NakijkSoort)));
    for (const Vinkje& vk : VINKJES)
        v.scherm.vink(vk.naam, staatAan(v.instellingen, vk.instelling));
    v.nakijkStaat = nakijken::staatUitVerhaal(v.verhaal);
    NakijkVoortgang stand = nakijkVoortgang(v.verhaal, v.instellingen);
    zetNakijkStand(v, stand.procent, stand.status);
    verversLijst(v, 0);
}

void bewaarNakijkVinkjes(Venster& v) {
    for (const Vinkje& vk : VINKJES)
        zetAan(v.instellingen, vk.instelling, v.scherm.aangevinkt(vk.naam));
    bewaarInstellingen(v.instellingen);
}

void kiesNakijkSoort(Venster& v, int index) {
    v.scherm.kies(Bediening::NakijkSoort, index);
    zetTekstWaarde(v.verhaal, sleutel::NakijkSoort, gekozenNakijkSoort(v));
}

void verversLijst(Venster& v, int regel) {
    const auto& voorstellen = v.nakijkStaat.voorstellen;
    v.voorstelRegels =
        nakijken::gefilterd(voorstellen, v.scherm.keuze(Bediening::VoorstelFilter).value_or(0));
    const std::size_t n = v.voorstelRegels.size();
    std::vector<std::string> regels;
    regels.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        regels.push_back(nakijken::lijstregel(voorstellen[v.voorstelRegels[i]], i + 1, n));
    v.scherm.zetRegels(Bediening::Voorstellen, regels);
    if (n > 0)
        v.scherm.kies(Bediening::Voorstellen,
                      std::min(std::max(regel, 0), static_cast<int>(n) - 1));
    toonUitleg(v);
}

void filterVeranderd(Venster& v) {
    verversLijst(v, 0);
}

void toonUitleg(Venster& v) {
    auto i = gekozenVoorstel(v);
    zetVeldtekst(v, Bediening::VoorstelUitleg,
                 i ? nakijken::uitlegTekst(v.nakijkStaat.voorstellen[*i]) : std::string());
}

void toonAnalyse(Venster& v) {
    if (v.nakijkStaat.analyse.empty()) {
        toonMelding(v, "Nog geen analyse",
                    "Er is nog geen analyse. Die komt aan het eind van het nakijken.");
        return;
    }
    const std::string tekst = nakijken::analyseWeergave(v.nakijkStaat);
    Tekstvenster venster{"Analyse van je verhaal",
                         "Analyse van je verhaal",
                         tekst,
                         false,
                         {{KNOP_KOPIEREN, "Kopiëren"}, {KNOP_SLUITEN, "Sluiten"}}};
    if (venster::toonTekst(v, venster).knop != KNOP_KOPIEREN) return;
    if (v.scherm.naarKlembord(tekst))
        toonMelding(v, "Gekopieerd", "De tekst staat op het klembord. Plak hem met Ctrl+V.");
}

}  // namespace venster
