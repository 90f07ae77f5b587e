// "--proef-ollama" en "--proef-delen" van het echte Inktvonk.exe onder Wine, tegen de
// nagebootste Ollama-server op de poort van het product: rapport, afsluitcode, en per verzoek
// systeembericht, num_predict en temperatuur zoals de server ze binnenkreeg.
#include <gtest/gtest.h>

#include <regex>

#include "e2e/wine.h"
#include "hulp/testmap.h"
#include "main/chatverzoeken.h"
#include "nepollama/nepollama.h"
#include "ollama/systeemprompts.h"

namespace {

using testhulp::antwoordMet;
using testhulp::leesBestand;

std::string woorden(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += i ? " zee" : "zee";
    return s;
}

struct Uitslag {
    int code;
    std::string rapport;
};

Uitslag draai(const testhulp::TestMap& map, std::vector<std::string> args) {
    const std::string rapport = map / "rapport.txt";
    args.insert(args.begin() + 1, e2e::winePad(rapport));
    auto run = e2e::draaiOnderWine(e2e::inktvonkExe(), args, 120);
    EXPECT_FALSE(run.teLang);
    return {run.afsluitcode, leesBestand(rapport)};
}

class ProefModelOnderWine : public testing::Test {
protected:
    testhulp::TestMap map;
    nepollama::NepOllama server{{.poort = nepollama::PRODUCTPOORT}};
    void TearDown() override {
        for (const std::string& a : server.afwijkingen()) ADD_FAILURE() << a;
    }
};

TEST_F(ProefModelOnderWine, OllamaGewoneRun) {
    server.voegToe(antwoordMet("<think>plan</think>HOOFDSTUKTITEL: Vlam\nVERHAALTITEL: Één draak\n"
                               "===TEKST===\nEr was eens een draak.\n===SAMENVATTING===\nKort.\n"
                               "===FEITEN===\n- Vuur"));
    Uitslag u = draai(map, {"--proef-ollama"});
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(std::regex_replace(u.rapport, std::regex(", [0-9]+ s, "), ", N s, "),
              "Modellen: [\"llama3:8b\", \"gemma3:4b\"]\r\n"
              "Model: gemma3:4b, N s, 5 woorden, afgekapt false\r\n"
              "TITEL: Vlam\r\nVERHAALTITEL: Één draak\r\nTEKST:\r\nEr was eens een draak.\r\n"
              "SAMENVATTING: Kort.\r\nFEITEN: - Vuur\r\n");
    auto v = testhulp::chatVerzoeken(server);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].model, "gemma3:4b");
    EXPECT_EQ(v[0].systeem, ollama::SCHRIJVER_SYSTEEM);
    EXPECT_EQ(v[0].numPredict, 1300);
    EXPECT_EQ(v[0].temperatuur, 0.8);
    EXPECT_NE(v[0].gebruiker.find("Een kleine draak die bang is voor vuur"), std::string::npos);
}

TEST_F(ProefModelOnderWine, FoutenGevenAfsluitcodeEen) {
    server.voegToe(antwoordMet("===TEKST===\nDe draak riep: FOUT!"));
    Uitslag u = draai(map, {"--proef-ollama"});
    EXPECT_EQ(u.code, 1);
    EXPECT_NE(u.rapport.find("TEKST:\r\nDe draak riep: FOUT!\r\n"), std::string::npos);

    server.zetModellen({});
    u = draai(map, {"--proef-ollama"});
    EXPECT_EQ(u.code, 1);
    EXPECT_EQ(u.rapport, "FOUT: geen modellen");
    u = draai(map, {"--proef-delen"});
    EXPECT_EQ(u.code, 1);
    EXPECT_EQ(u.rapport, "FOUT: geen modellen\r\n");
}

TEST(ProefModelZonderServer, OllamaDraaitNiet) {
    // Het slot houdt andere tests van de poort af; Wine heeft geen ollama.exe in PATH of
    // LOCALAPPDATA, dus er wordt niets gestart.
    nepollama::PoortSlot slot(nepollama::PRODUCTPOORT);
    testhulp::TestMap map;
    Uitslag u = draai(map, {"--proef-ollama"});
    EXPECT_EQ(u.code, 1);
    EXPECT_EQ(u.rapport, "FOUT: Ollama draait niet");
    u = draai(map, {"--proef-delen", "600"});
    EXPECT_EQ(u.code, 1);
    EXPECT_EQ(u.rapport, "FOUT: Ollama draait niet\r\n");
}

TEST_F(ProefModelOnderWine, DelenInDelen) {
    struct Geval {
        const char* naam;
        std::string doel;
        std::vector<nepollama::Gedrag> hoofdstuk;  // eerste deel en vervolgdelen
        std::vector<std::int64_t> grenzen;         // num_predict van elk deel
    };
    const std::string eerste =
        "HOOFDSTUKTITEL: Licht\n===TEKST===\n" + woorden(300) + "\n===SAMENVATTING===\nBegin.";
    const Geval gevallen[] = {
        {"600: hoogstens 2 delen", "600",
         {antwoordMet(eerste, true), antwoordMet(woorden(200), true)}, {3250, 1750}},
        {"1800: hoogstens 4 delen", "1800",
         {antwoordMet(eerste, true), antwoordMet(woorden(300), true),
          antwoordMet(woorden(300), true), antwoordMet(woorden(300), true)},
         {3250, 3250, 3250, 3250}},
        {"kort tweede deel stopt", "geen getal", {antwoordMet(eerste), antwoordMet(woorden(59))},
         {3250, 3250}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        server.wis();
        server.voegToe(antwoordMet("**Hoofdstuk 1: Storm**\nHoofdstuk 2: Meisje"));
        for (const nepollama::Gedrag& h : g.hoofdstuk) server.voegToe(h);
        server.voegToe(antwoordMet("===SAMENVATTING===\nSamen.\n===FEITEN===\n- Feit"));
        Uitslag u = draai(map, {"--proef-delen", g.doel});
        EXPECT_EQ(u.code, 0) << u.rapport;
        EXPECT_NE(u.rapport.find("Model: gemma3:4b. Boek gezien: true\r\nPLAN ("), std::string::npos);
        EXPECT_NE(u.rapport.find("Deel 1: 300 woorden, afgekapt "), std::string::npos);
        EXPECT_NE(u.rapport.find(" in " + std::to_string(g.grenzen.size()) +
                                 " delen.\r\nSAMENVATTING: Samen.\r\nFEITEN: - Feit\r\n"),
                  std::string::npos)
            << u.rapport;
        auto v = testhulp::chatVerzoeken(server);
        ASSERT_EQ(v.size(), g.grenzen.size() + 2);
        EXPECT_EQ(v[0].systeem, ollama::SCHRIJVER_SYSTEEM);
        EXPECT_EQ(v[0].numPredict, 900);
        EXPECT_EQ(v[0].temperatuur, 0.7);
        for (std::size_t i = 0; i < g.grenzen.size(); ++i) {
            EXPECT_EQ(v[i + 1].systeem, ollama::SCHRIJVER_SYSTEEM) << i;
            EXPECT_EQ(v[i + 1].numPredict, g.grenzen[i]) << i;
            EXPECT_EQ(v[i + 1].temperatuur, 0.8) << i;
        }
        EXPECT_EQ(v.back().systeem, ollama::REDACTEUR_SYSTEEM);
        EXPECT_EQ(v.back().numPredict, 900);
        EXPECT_EQ(v.back().temperatuur, 0.3);
    }
}

}  // namespace
