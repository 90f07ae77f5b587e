// Fuzzdoel: een antwoord van het model op een nakijkstap, van willekeurige vorm. Lezen crasht
// nooit, elk voorstel hoort bij een stuk van de tekst, en aannemen en ongedaan maken brengen de
// tekst precies terug.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "nakijken/analyse.h"
#include "nakijken/lezen.h"
#include "nakijken/toepassen.h"
#include "nakijken/verhaalgegevens.h"

namespace {

void eis(bool waar) {
    if (!waar) std::abort();
}

constexpr std::string_view TEKST =
    "Gisteren liep ik naar de winkel. Hij word altijd boos als het regent, zei mijn buurman.\r\n"
    "\r\n„Kom” zei ze. Max was verdrietig toen we weggingen, maar hij at daarna zijn eten weer op.";

void leesEnPasToe(std::string_view antwoord, std::string tekst) {
    using namespace nakijken;
    const std::string oorspronkelijk = tekst;
    NakijkStaat staat = nieuweRonde(tekst, "proef");
    const gegevens::Instellingen inst = gegevens::standaardInstellingen();
    verwerkDeelAntwoord(antwoord, staat, {"Verhaal", true, true, true}, inst);
    verwerkPlotAntwoord(antwoord, staat);
    eis(staat.voorstellen.size() <=
        MAX_FOUTEN_PER_DEEL + MAX_SHOW_PER_DEEL + MAX_PLOT + MAX_PERSONAGE + MAX_TIPS);
    for (const Voorstel& v : staat.voorstellen) {
        if (v.origineel.empty()) continue;
        const auto plek = static_cast<std::size_t>(v.volgorde);
        eis(tekst.compare(plek, v.origineel.size(), v.origineel) == 0);
    }
    std::size_t aangepast = 0;
    while (!staat.voorstellen.empty()) {
        Aanpassing a = accepteer(staat, 0, tekst);
        if (a.uitkomst == Aanname::Tip) wijsAf(staat, 0);
        if (a.uitkomst != Aanname::Aangepast) continue;
        tekst = a.tekst;
        ++aangepast;
    }
    for (std::size_t i = 0; i < std::min(aangepast, MAX_ONGEDAAN); ++i) {
        auto terug = maakOngedaan(staat);
        eis(terug.has_value());
        tekst = *terug;
    }
    if (aangepast <= MAX_ONGEDAAN) eis(tekst == oorspronkelijk);

    gegevens::Verhaal verhaal = gegevens::nieuwVerhaal("");
    std::vector<gegevens::Personage> bibliotheek;
    beginBijbel(staat);
    (void)leesVerhaalgegevens(antwoord, staat, verhaal, bibliotheek);
    (void)maakAnalyse(antwoord, "Verhaal", staat, verhaal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    leesEnPasToe(in, std::string(TEKST));
    // Het antwoord als tekst: citaten uit het antwoord staan er dan echt in.
    leesEnPasToe(in, std::string(in));
    return 0;
}
