#include "venster/nakijkpagina.h"

#include "venster/paginas.h"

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

int nakijkSoortIndex(std::string_view soort) {
    for (std::size_t i = 0; i < NAKIJK_SOORTEN.size(); ++i)
        if (NAKIJK_SOORTEN[i] == soort) return static_cast<int>(i);
    return 0;
}

int telt(const Instellingen& i, std::string_view sleutel) {
    return waarheidVan(i, sleutel).value_or(false) ? 1 : 0;
}

}  // namespace

NakijkVoortgang nakijkVoortgang(const Verhaal& verhaal, const Instellingen& inst) {
    const int delen = static_cast<int>(lijstVan(verhaal, sleutel::NakijkDelen).size());
    const int voorstellen = static_cast<int>(lijstVan(verhaal, sleutel::NakijkVoorstellen).size());
    std::string fase = delen > 0 ? tekstVan(verhaal, sleutel::NakijkHervat) : "";
    const std::string soort = tekstVan(verhaal, sleutel::NakijkSoort);
    const bool isVerhaal = soort == "Verhaal";
    const std::string aantal = std::to_string(voorstellen);

    if (fase.empty()) {
        if (voorstellen == 0) return {0, "Je verhaal is nog niet nagekeken."};
        return {100, "Er staan " + aantal + " voorstellen klaar."};
    }
    int totaal = delen;
    if (isVerhaal)
        totaal += telt(inst, instelling::NkPlot) + telt(inst, instelling::NkPersonages) +
                  telt(inst, instelling::NkAnalyseMaken);
    else if (soort == "Column")
        totaal += telt(inst, instelling::NkAnalyseMaken);
    const int plot = isVerhaal ? telt(inst, instelling::NkPlot) : 0;
    const int personages = isVerhaal ? telt(inst, instelling::NkPersonages) : 0;
    int klaar = 0;
    if (fase == "delen")
        klaar = static_cast<int>(
            std::max<std::int64_t>(getalVan(verhaal, sleutel::NakijkIndex).value_or(0), 0));
    else if (fase == "algemeen")
        klaar = delen;
    else if (fase == "bijbel")
        klaar = delen + plot;
    else if (fase == "verder")
        klaar = delen + plot + personages;
    int procent = klaar * 100 / std::max(totaal, 1);
    return {procent, "Het nakijken is nog niet af. Er staan " + aantal +
                         " voorstellen klaar. Kies Doorgaan met nakijken om verder te gaan."};
}

void vulNakijkpagina(Venster& v) {
    zetVeldtekst(v, Bediening::NakijkTekst, tekstVan(v.verhaal, sleutel::NakijkTekst));
    v.scherm.kies(Bediening::NakijkSoort,
                  nakijkSoortIndex(tekstVan(v.verhaal, sleutel::NakijkSoort)));
    for (const Vinkje& vk : VINKJES)
        v.scherm.vink(vk.naam, waarheidVan(v.instellingen, vk.instelling).value_or(false));
    NakijkVoortgang stand = nakijkVoortgang(v.verhaal, v.instellingen);
    v.scherm.zetVoortgang(Bediening::NakijkVoortgang, stand.procent);
    zetStatus(v, Bediening::NakijkStatus, stand.status);
}

void kopieerNakijkvelden(Venster& v) {
    zetTekstWaarde(v.verhaal, sleutel::NakijkTekst, v.scherm.tekst(Bediening::NakijkTekst));
    auto soort = v.scherm.keuze(Bediening::NakijkSoort);
    int i = soort && *soort >= 0 && *soort < static_cast<int>(NAKIJK_SOORTEN.size()) ? *soort : 0;
    zetTekstWaarde(v.verhaal, sleutel::NakijkSoort,
                   std::string(NAKIJK_SOORTEN[static_cast<std::size_t>(i)]));
}

void bewaarNakijkVinkjes(Venster& v) {
    for (const Vinkje& vk : VINKJES)
        zetWaarde(v.instellingen, vk.instelling, v.scherm.aangevinkt(vk.naam));
    bewaarInstellingen(v.instellingen);
}

}  // namespace venster
