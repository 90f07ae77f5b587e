// "--proef-nakijken" van het echte Inktvonk.exe onder Wine, tegen de nagebootste server op de
// poort van het product: het rapport byte voor byte, de afsluitcode volgens de FOUT-regel, en het
// verzoek zoals de server het binnenkreeg. De server antwoordt alleen op het systeembericht van
// een verhaal; een ander systeembericht krijgt gewone tekst en het rapport valt dan anders uit.
#include <gtest/gtest.h>

#include <regex>

#include "e2e/wine.h"
#include "gegevens/json.h"
#include "hulp/testmap.h"
#include "main/proefnakijken.h"
#include "main/proefscenario.h"
#include "nakijken/prompt.h"
#include "nepollama/nepollama.h"

namespace {

using testhulp::antwoordMet;
using testhulp::leesBestand;

// Een antwoord met een fout, een citaat dat niet in de tekst staat en een show-voorbeeld; de
// uitleg heeft tekens buiten ASCII, die ongeschonden in het rapport horen te staan.
const std::string ANTWOORD =
    R"({"samenvatting":"Een buurman, een hond en een dag aan zee.","fouten":[)"
    R"({"soort":"grammatica","origineel":"Hij word altijd","voorstel":"Hij wordt altijd",)"
    R"("uitleg":"Bij hij hoort wordt – met een t."},)"
    R"({"soort":"spelling","origineel":"Dit staat er niet","voorstel":"Dit staat er wel",)"
    R"("uitleg":"verzonnen"}],"show":[{"origineel":"Max was verdrietig",)"
    R"("voorstel":"Max liet zijn kop hangen","uitleg":"Laat het zien, één gebaar."}]})";

struct Uitslag {
    int code;
    std::string rapport;
};

Uitslag draai(const testhulp::TestMap& map) {
    const std::string rapport = map / "nakijken-rapport.txt";
    auto run =
        e2e::draaiOnderWine(e2e::inktvonkExe(), {"--proef-nakijken", e2e::winePad(rapport)}, 120);
    EXPECT_FALSE(run.teLang);
    return {run.afsluitcode, leesBestand(rapport)};
}

std::string zonderSeconden(const std::string& rapport) {
    return std::regex_replace(rapport, std::regex(", [0-9]+ s, "), ", N s, ");
}

nepollama::Gedrag voorEenVerhaal(nepollama::Gedrag g) {
    g.systeem = std::string(nakijken::NAKIJK_SYSTEEM_VERHAAL);
    return g;
}

class ProefNakijkenOnderWine : public testing::Test {
  protected:
    testhulp::TestMap map;
    nepollama::NepOllama server{{.poort = nepollama::PRODUCTPOORT}};
    void TearDown() override {
        for (const std::string& a : server.afwijkingen()) ADD_FAILURE() << a;
    }
};

TEST_F(ProefNakijkenOnderWine, RapportEnVerzoek) {
    server.voegToe(voorEenVerhaal(antwoordMet(ANTWOORD)));
    Uitslag u = draai(map);
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(zonderSeconden(u.rapport),
              "Model gemma3:4b, N s, delen 1, antwoord leesbaar: true\r\nANTWOORD:\r\n" + ANTWOORD +
                  "\r\nVOORSTELLEN:\r\n"
                  "1 van 2. Grammatica. Nu: Hij word altijd Voorstel: Hij wordt altijd\r\n---\r\n"
                  "2 van 2. Show, don't tell. Nu: Max was verdrietig Voorstel: Max liet zijn kop "
                  "hangen\r\n---\r\n");

    auto vragen = testhulp::chatVerzoeken(server);
    ASSERT_EQ(vragen.size(), 1u);
    EXPECT_EQ(vragen[0].model, "gemma3:4b");
    EXPECT_EQ(vragen[0].systeem, nakijken::NAKIJK_SYSTEEM_VERHAAL);
    EXPECT_EQ(vragen[0].numPredict, 1800);
    EXPECT_EQ(vragen[0].temperatuur, 0.2);
    // De voorbeeldtekst als één deel, met LF in plaats van CR LF, na het stijlblok met de
    // woordenlijst van de standaardinstellingen.
    std::string deel(hoofd::PROEF_NAKIJKTEKST);
    deel = std::regex_replace(deel, std::regex("\r\n"), "\n");
    EXPECT_TRUE(vragen[0].gebruiker.starts_with("DIT IS DE SCHRIJFSTIJL VAN DE SCHRIJVER."))
        << vragen[0].gebruiker;
    EXPECT_TRUE(
        vragen[0].gebruiker.ends_with("\n\nTEKSTDEEL 1 VAN 1\n<<<\n" + deel +
                                      "\n>>>\nKijk dit tekstdeel na en antwoord alleen met JSON."))
        << vragen[0].gebruiker;
    const auto lichaam = gegevens::Json::parse(server.verzoeken().back().lichaam);
    EXPECT_EQ(lichaam["format"], "json");
    EXPECT_EQ(lichaam["stream"], false);
}

TEST_F(ProefNakijkenOnderWine, AfsluitcodeVolgtDeFoutRegel) {
    nepollama::Gedrag serverFout = voorEenVerhaal(nepollama::metStatus(500, "geheugen vol"));
    struct Geval {
        const char* naam;
        nepollama::Gedrag gedrag;
        int code;
        std::string begin;  // waar het rapport mee begint
        std::string bevat;
    };
    const Geval gevallen[] = {
        {"onleesbaar antwoord", voorEenVerhaal(antwoordMet("Sorry, dat weet ik niet.")), 0,
         "Model gemma3:4b, N s, delen 1, antwoord leesbaar: false\r\nANTWOORD:\r\nSorry, dat weet "
         "ik niet.\r\nVOORSTELLEN:\r\n",
         ""},
        {"FOUT in de tekst van het model",
         voorEenVerhaal(antwoordMet(R"({"fouten":[],"show":[],"samenvatting":"FOUT"})")), 1,
         "Model gemma3:4b, N s, delen 1, antwoord leesbaar: true\r\n", "\"samenvatting\":\"FOUT\""},
        {"fout van de server", serverFout, 1, "FOUT: ", "geheugen vol"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        server.wis();
        server.voegToe(g.gedrag);
        Uitslag u = draai(map);
        EXPECT_EQ(u.code, g.code) << u.rapport;
        const std::string rapport = zonderSeconden(u.rapport);
        EXPECT_TRUE(rapport.starts_with(g.begin)) << rapport;
        EXPECT_NE(rapport.find(g.bevat), std::string::npos) << rapport;
        EXPECT_TRUE(rapport.ends_with("\r\n")) << rapport;
        if (g.bevat.empty()) EXPECT_EQ(rapport, g.begin);
    }
}

TEST_F(ProefNakijkenOnderWine, ZonderModellenEenLegeModelnaam) {
    // De run gaat door met een lege naam; de server kent die niet en antwoordt met 404.
    server.zetModellen({});
    Uitslag u = draai(map);
    EXPECT_EQ(u.code, 1);
    EXPECT_TRUE(u.rapport.starts_with("FOUT: ")) << u.rapport;
    auto vragen = testhulp::chatVerzoeken(server);
    ASSERT_EQ(vragen.size(), 1u);
    EXPECT_EQ(vragen[0].model, "");
}

TEST(ProefNakijkenZonderServer, OllamaDraaitNiet) {
    // Het slot houdt andere tests van de poort af; Wine heeft geen ollama.exe, er start niets.
    nepollama::PoortSlot slot(nepollama::PRODUCTPOORT);
    testhulp::TestMap map;
    Uitslag u = draai(map);
    EXPECT_EQ(u.code, 1);
    EXPECT_EQ(u.rapport, "FOUT: Ollama draait niet");
    // Zonder bestandsnaam: "nakijken.txt" in de werkmap.
    auto run = e2e::draaiOnderWine(e2e::inktvonkExe(), {"--proef-nakijken"}, 120, map.pad());
    EXPECT_FALSE(run.teLang);
    EXPECT_EQ(run.afsluitcode, 1);
    EXPECT_EQ(leesBestand(map / "nakijken.txt"), "FOUT: Ollama draait niet");
}

}  // namespace
