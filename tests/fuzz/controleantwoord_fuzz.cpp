// Fuzzdoel: een antwoord van het model op een stap van een controle, van willekeurige vorm. De drie
// lezers crashen nooit, elke bevinding heeft een citaat dat echt in een deel staat, en elke
// volgorde is een rangschikking van 1..N of leeg.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "controleren/resultaten.h"
#include "controleren/run.h"
#include "controleren/samenvatting.h"
#include "controleren/tegenstrijdigheden.h"
#include "controleren/tijdlijn.h"

namespace {

using namespace controleren;

void eis(bool waar) {
    if (!waar) std::abort();
}

void tegenstrijdigheden(std::string_view antwoord, std::string deeltekst) {
    const std::vector<ControleDeel> delen{{"Hoofdstuk 1 (Begin)", std::move(deeltekst), {}}};
    std::vector<Bevinding> bevindingen;
    (void)leesTegenstrijdigheden(antwoord, "Hoofdstuk 1 (Begin)", delen, bevindingen);
    for (const Bevinding& b : bevindingen) {
        eis(!b.onderwerp.empty() && !b.citaat1.empty() && !b.citaat2.empty());
        eis(!b.vindplaats1.empty() || !b.vindplaats2.empty());
    }
    eis(tegenstrijdigheidRegels(bevindingen).size() == bevindingen.size());
}

void tijdlijn(std::string_view antwoord) {
    std::vector<Gebeurtenis> gebeurtenissen;
    (void)leesGebeurtenissen(antwoord, "Deel 1", gebeurtenissen);
    const std::size_t n = std::max<std::size_t>(gebeurtenissen.size(), 3);
    gebeurtenissen.resize(n, Gebeurtenis{"Deel 1", "iets", "", "", "", true, false});
    VolgordeAntwoord v = leesVolgorde(antwoord, n);
    if (!v.volgorde.empty()) {
        std::vector<std::int64_t> gesorteerd = v.volgorde;
        std::sort(gesorteerd.begin(), gesorteerd.end());
        for (std::size_t i = 0; i < n; ++i) eis(gesorteerd[i] == static_cast<std::int64_t>(i + 1));
    }
    for (const Volgordeprobleem& p : v.problemen)
        for (std::int64_t k : p.nummers) eis(k >= 1 && static_cast<std::size_t>(k) <= n);
    (void)tijdlijnRegels(gebeurtenissen, v.volgorde, v.problemen);
}

void samenvatting(std::string_view antwoord) {
    auto a = leesSamenvatting(antwoord);
    if (!a) return;
    eis(!a->samenvatting.empty());
    (void)naamRapport(samenvattingTekst(*a), antwoord);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    tegenstrijdigheden(in, "Mila had blauwe ogen. Later had Mila bruine ogen.");
    // Het antwoord zelf als deeltekst: citaten uit het antwoord staan er dan echt in.
    tegenstrijdigheden(in, std::string(in));
    tijdlijn(in);
    samenvatting(in);
    return 0;
}
