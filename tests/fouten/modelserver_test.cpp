// De modelserver die zich midden in een hoofdstuk misdraagt. Het eerste deel van een lang
// hoofdstuk komt netjes binnen, het tweede misgaat op een van de manieren hieronder. Wat al
// geschreven was, blijft als concept; de schrijver ziet waarom; daarna loopt er niets meer en
// kan hij verder. Een server die blijft hangen en F8 staan bij de tests van het stoppen.
#include <cctype>
#include <cstdio>

#include "gegevens/verhaalbestand.h"
#include "ollama/chat.h"
#include "ollama/http.h"
#include "venster/opdrachtnummers.h"
#include "venster/werk/werkopzet.h"

namespace {

using namespace gegevens;
using testhulp::Hoofdstukantwoord;
using testhulp::woorden;
using venster::Bediening;

constexpr int F5 = venster::opdracht::SchrijfVolgende;
constexpr std::string_view KOP =
    "HTTP/1.1 200 OK\r\nContent-Type: application/x-ndjson\r\nTransfer-Encoding: chunked\r\n\r\n";

std::string regel(std::string_view inhoud, bool klaar = false) {
    Json j = {{"model", "gemma3:4b"},
              {"created_at", "2025-05-01T10:00:00Z"},
              {"message", {{"role", "assistant"}, {"content", inhoud}}},
              {"done", klaar}};
    if (klaar) j["done_reason"] = "stop";
    return j.dump() + "\n";
}

std::string blok(std::string_view bytes) {
    char grootte[20];
    std::snprintf(grootte, sizeof grootte, "%zx\r\n", bytes.size());
    return grootte + std::string(bytes) + "\r\n";
}

const std::string VIJFTIG = " " + woorden(50, "b");
const std::string EINDE = blok(regel("", true)) + "0\r\n\r\n";

// Een letter van twee bytes die over twee blokken verdeeld wordt.
std::string gesplitsteLetter() {
    const std::string r = regel(" Het café" + VIJFTIG);
    const std::size_t e = r.find("\xC3\xA9");
    return std::string(KOP) + blok(r.substr(0, e + 1)) + blok(r.substr(e + 1)) + EINDE;
}

struct Misdraging {
    const char* naam;
    nepollama::Gedrag gedrag;
    // Leeg: het hoofdstuk lukt. Anders de melding vóór "Wat er al ... staat als concept klaar."
    std::string melding;
    std::size_t bewaardeWoorden;
    std::string inConcept = "";
};

class Modelserver : public testhulp::WerkOpzet, public testing::WithParamInterface<Misdraging> {};

TEST_P(Modelserver, BewaartWatErWasEnBlijftBruikbaar) {
    const Misdraging& g = GetParam();
    verhaal("Manuscript voor een boek", 2, 1800);
    metPlan();
    antwoord(Hoofdstukantwoord{"Begin", "", woorden(900), "", "", ""}.alsTekst());
    server.voegToe(g.gedrag);
    antwoord("===SAMENVATTING===\nKort.\n");
    opdracht(F5);
    schrijfTotKlaar();

    EXPECT_TRUE(scherm.timers.empty());
    EXPECT_TRUE(testhulp::wachtTot([&] { return server.openVerbindingen() == 0; }));
    const std::string concepttekst = veld(Bediening::Concept);
    EXPECT_EQ(tekst::telWoorden(concepttekst), g.bewaardeWoorden);
    EXPECT_NE(concepttekst.find(g.inConcept), std::string::npos);
    EXPECT_EQ(concepttekst.find("\xEF\xBF\xBD"), std::string::npos);  // geen vervangen letters
    auto bewaard = leesVerhaal(verhaalPad(v));
    ASSERT_TRUE(bewaard);
    EXPECT_EQ(tekstVan(*bewaard, sleutel::Concept), tekstVan(v.verhaal, sleutel::Concept));
    if (g.melding.empty()) {
        EXPECT_EQ(melding("Er ging iets mis"), nullptr) << melding("Er ging iets mis")->tekst;
        return;
    }
    auto* m = melding("Er ging iets mis");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->tekst, g.melding + "\r\n\r\nWat er al van hoofdstuk 1 geschreven was (" +
                            std::to_string(g.bewaardeWoorden) +
                            " woorden), staat als concept klaar.");
    EXPECT_EQ(status(), "Het schrijven is niet gelukt.");
}

nepollama::Gedrag sluitNa(std::size_t n) {
    nepollama::Gedrag g = nepollama::metScenario(nepollama::Scenario::SluitHalverwege, n);
    g.tekst = woorden(400, "b");
    return g;
}

INSTANTIATE_TEST_SUITE_P(
    Misdragingen, Modelserver,
    testing::Values(
        Misdraging{"blokgrootte van zeventien cijfers",
                   nepollama::ruwAntwoord(std::string(KOP) + blok(regel(VIJFTIG)) +
                                          "10000000000000000\r\n" + regel(" nooit")),
                   std::string(ollama::FOUT_BLOK_TE_GROOT), 950},
        Misdraging{"kopregel van 100 KiB",
                   nepollama::ruwAntwoord("HTTP/1.1 200 OK\r\nX-Lang: " +
                                          std::string(100 << 10, 'x') + "\r\n\r\n"),
                   std::string(ollama::FOUT_REGEL_TE_LANG), 900},
        Misdraging{"stroomregel van 1 MB",
                   nepollama::ruwAntwoord(std::string(KOP) +
                                          blok(regel(" " + woorden(140000, "c"))) + EINDE),
                   "", 140900, "c140000."},
        Misdraging{"letter over twee blokken", nepollama::ruwAntwoord(gesplitsteLetter()), "", 952,
                   "Het café b1"},
        Misdraging{"verbinding dicht midden in de stroom", sluitNa(50),
                   std::string(ollama::FOUT_AFGEBROKEN), 950},
        Misdraging{"HTTP 500 met een foutlichaam", nepollama::metStatus(500, "out of memory"),
                   std::string(ollama::FOUT_MODEL_KAN_NIET_DRAAIEN) +
                       "\r\n\r\nMelding van Ollama: out of memory",
                   900}),
    [](const testing::TestParamInfo<Misdraging>& i) {
        std::string naam;
        for (char c : std::string(i.param.naam)) naam += std::isalnum(c) ? c : '_';
        return naam;
    });

}  // namespace
