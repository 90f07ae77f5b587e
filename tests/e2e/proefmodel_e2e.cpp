// "--proef-ollama" en "--proef-delen" van het echte Inktvonk.exe onder Wine, tegen de
// nagebootste Ollama-server op de poort van het product: rapport, afsluitcode, en per verzoek
// systeembericht, num_predict en temperatuur zoals de server ze binnenkreeg.
#include <gtest/gtest.h>

#include <regex>

#include "e2e/wine.h"
#include "hulp/testmap.h"
#include "main/proefscenario.h"
#include "nepollama/nepollama.h"
#include "schrijver/systeemprompts.h"

namespace {

using testhulp::antwoordMet;
using testhulp::leesBestand;

struct Uitslag {
    int code;
    std::string rapport;
};

// Takes args by value because the report path is inserted at index 1, straight after the switch,
// so the list must hold at least that switch. Further arguments move up: {"--proef-delen", "600"}
// is run as --proef-delen, report path, 600.
Uitslag draai(const testhulp::TestMap& map, std::vector<std::string> args) {
    const std::string rapport = map / "rapport.txt";
    args.insert(args.begin() + 1, e2e::winePad(rapport));
    auto run = e2e::draaiOnderWine(e2e::inktvonkExe(), args, 120);
    // A timeout is recorded without stopping the test, since an ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_FALSE(run.teLang);
    return {run.afsluitcode, leesBestand(rapport)};
}

class ProefModelOnderWine : public testing::Test {
  protected:
    testhulp::TestMap map;
    nepollama::NepOllama server{{.poort = nepollama::PRODUCTPOORT}};
    void TearDown() override {
        // Each deviation the server noted fails the test here, even when the report and exit code
        // were as expected.
        for (const std::string& a : server.afwijkingen()) ADD_FAILURE() << a;
    }
};

TEST_F(ProefModelOnderWine, OllamaGewoneRun) {
    // The think block must not reach the report, and the LF line ends come back as CR LF. The text
    // "Er was eens een draak." gives the 5 words in the model line.
    server.voegToe(
        antwoordMet("<think>plan</think>HOOFDSTUKTITEL: Vlam\nVERHAALTITEL: Één draak\n"
                    "===TEKST===\nEr was eens een draak.\n===SAMENVATTING===\nKort.\n"
                    "===FEITEN===\n- Vuur"));
    Uitslag u = draai(map, {"--proef-ollama"});
    EXPECT_EQ(u.code, 0);
    // The duration differs per run, so ", 12 s, " becomes ", N s, " before the exact comparison.
    EXPECT_EQ(std::regex_replace(u.rapport, std::regex(", [0-9]+ s, "), ", N s, "),
              "Modellen: [\"llama3:8b\", \"gemma3:4b\"]\r\n"
              "Model: gemma3:4b, N s, 5 woorden, afgekapt false\r\n"
              "TITEL: Vlam\r\nVERHAALTITEL: Één draak\r\nTEKST:\r\nEr was eens een draak.\r\n"
              "SAMENVATTING: Kort.\r\nFEITEN: - Vuur\r\n");
    auto v = testhulp::chatVerzoeken(server);
    ASSERT_EQ(v.size(), 1u);
    // gemma3:4b is chosen although llama3:8b comes first in the list.
    EXPECT_EQ(v[0].model, "gemma3:4b");
    EXPECT_EQ(v[0].systeem, schrijver::SCHRIJVER_SYSTEEM);
    EXPECT_EQ(v[0].numPredict, 1300);
    EXPECT_EQ(v[0].temperatuur, 0.8);
    EXPECT_NE(v[0].gebruiker.find("Een kleine draak die bang is voor vuur"), std::string::npos);
}

TEST_F(ProefModelOnderWine, FoutenGevenAfsluitcodeEen) {
    // The server answers normally here; the word FOUT stands in the story itself. The run still
    // ends with code 1, and the text is reported in full.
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
    // Same message as above, but --proef-delen ends it with CR LF and --proef-ollama does not.
    EXPECT_EQ(u.rapport, "FOUT: geen modellen\r\n");
}

// A plain TEST, because the fixture would start the very server that has to be absent here.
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
    for (const testhulp::DelenGeval& g : testhulp::delenGevallen()) {
        SCOPED_TRACE(g.naam);
        // The answers must be ready before the run, as the program asks for them while it runs;
        // the check afterwards needs both the report and what the server received.
        testhulp::zetDelenAntwoorden(server, g);
        Uitslag u = draai(map, {"--proef-delen", g.doel});
        EXPECT_EQ(u.code, 0) << u.rapport;
        testhulp::controleerDelen(server, g, u.rapport);
    }
}

}  // namespace
