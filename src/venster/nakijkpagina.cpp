#include "venster/nakijkpagina.h"

#include "nakijken/opslag.h"
#include "venster/beschikbaar.h"
#include "venster/paginas.h"
#include "venster/werk/nakijken.h"

namespace venster {

using namespace gegevens;

namespace {

struct Vinkje {
    Bediening naam;
    std::string_view instelling;
};
constexpr Vinkje VINKJES[] = {{Bediening::NakijkPlot, instelling::NkPlot},
                              {Bediening::NakijkPersonages, instelling::NkPersonages},
                              {Bediening::NakijkAnalyse, instelling::NkAnalyseMaken}};

bool aan(const Instellingen& i, std::string_view sleutel) {
    return waarheidVan(i, sleutel).value_or(false);
}

nakijken::NakijkOpties optiesUit(const Instellingen& inst, std::string soort) {
    return {std::move(soort), aan(inst, instelling::NkPlot), aan(inst, instelling::NkPersonages),
            aan(inst, instelling::NkAnalyseMaken)};
}

std::string opgeslagenSoort(const Verhaal& verhaal) {
    return std::string(NAKIJK_SOORTEN[static_cast<std::size_t>(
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
    const int i =
        soort && *soort >= 0 && *soort < static_cast<int>(NAKIJK_SOORTEN.size()) ? *soort : 0;
    return std::string(NAKIJK_SOORTEN[static_cast<std::size_t>(i)]);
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
    for (const Vinkje& vk : VINKJES) v.scherm.vink(vk.naam, aan(v.instellingen, vk.instelling));
    v.nakijkStaat = nakijken::staatUitVerhaal(v.verhaal);
    NakijkVoortgang stand = nakijkVoortgang(v.verhaal, v.instellingen);
    zetNakijkStand(v, stand.procent, stand.status);
    verversLijst(v, 0);
}

void kopieerNakijkvelden(Venster& v) {
    zetTekstWaarde(v.verhaal, sleutel::NakijkTekst, v.scherm.tekst(Bediening::NakijkTekst));
    zetTekstWaarde(v.verhaal, sleutel::NakijkSoort, gekozenNakijkSoort(v));
    // Loopt er een ronde, dan gaat een bewaard verhaal later verder bij de stap die nu loopt.
    auto lopend = lopendeNakijkFase(v);
    nakijken::staatNaarVerhaal(v.nakijkStaat, lopend ? *lopend : v.nakijkStaat.fase, v.verhaal);
}

void bewaarNakijkVinkjes(Venster& v) {
    for (const Vinkje& vk : VINKJES)
        zetWaarde(v.instellingen, vk.instelling, v.scherm.aangevinkt(vk.naam));
    bewaarInstellingen(v.instellingen);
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

std::optional<std::size_t> gekozenVoorstel(Venster& v) {
    auto regel = v.scherm.keuze(Bediening::Voorstellen);
    if (!regel || *regel < 0 || static_cast<std::size_t>(*regel) >= v.voorstelRegels.size())
        return std::nullopt;
    const std::size_t i = v.voorstelRegels[static_cast<std::size_t>(*regel)];
    if (i >= v.nakijkStaat.voorstellen.size()) return std::nullopt;
    return i;
}

void toonUitleg(Venster& v) {
    auto i = gekozenVoorstel(v);
    zetVeldtekst(v, Bediening::VoorstelUitleg,
                 i ? nakijken::uitlegTekst(v.nakijkStaat.voorstellen[*i]) : std::string());
    werkNakijkKnoppenBij(v);
}

}  // namespace venster
