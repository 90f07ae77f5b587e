// Het schrijven, nakijken en controleren van het venster tegen een OpenAI-compatibele server met
// een sleutel (de nagebootste server speelt llama.cpp): dezelfde opdrachten en tikken als bij
// Ollama; alleen de verzoeken zien er anders uit, en elk verzoek draagt de sleutel.
#include "ollama/openai.h"
#include "controleren/tegenstrijdigheden.h"
#include "nakijken/prompt.h"
#include "ollama/sleutel.h"
#include "schrijver/systeemprompts.h"
#include "venster/opdrachtnummers.h"
#include "venster/werk/controle.h"
#include "venster/werk/nakijken.h"
#include "werkopzet.h"

namespace {

using namespace venster;
using gegevens::Json;
using testhulp::Hoofdstukantwoord;
using testhulp::woorden;

constexpr std::string_view SLEUTEL = "sk-schrijfgroep-7";

struct OpenAiVraag {
    std::string systeem, gebruiker;
    std::int64_t maxTokens = 0;
    double temperatuur = 0;
    bool json = false;
};

class OpenAiWerk : public testhulp::WerkOpzet {
  protected:
    void SetUp() override {
        WerkOpzet::SetUp();
        nepollama::OpenAiOpties o;
        o.sleutel = SLEUTEL;
        server.zetModus(nepollama::Modus::OpenAI, o);
        auto bewaard = ollama::beschermSleutel(SLEUTEL);
        ASSERT_TRUE(bewaard);
        v.server.soort = ollama::ServerSoort::OpenAI;
        v.server.sleutel = *bewaard;
    }
    void TearDown() override {
        for (const auto& z : server.verzoeken())
            EXPECT_EQ(nepollama::sleutelIn(z), SLEUTEL) << z.methode << " " << z.pad;
        if (auto t = neemStapUit<ControleTaak>(v, v.controleTaak, TIMER_CONTROLE)) t->seinStop();
        stopNakijkenBijSluiten(v);
        WerkOpzet::TearDown();
    }
    std::vector<std::string> paden() const {
        std::vector<std::string> uit;
        for (const auto& z : server.verzoeken()) uit.push_back(z.methode + " " + z.pad);
        return uit;
    }
    std::vector<OpenAiVraag> vragen() const {
        std::vector<OpenAiVraag> uit;
        for (const auto& z : server.verzoeken()) {
            if (z.pad != ollama::OPENAI_CHAT_PAD) continue;
            Json j = Json::parse(z.lichaam);
            uit.push_back({j["messages"][0]["content"], j["messages"][1]["content"],
                           j["max_tokens"], j["temperature"], j.contains("response_format")});
        }
        return uit;
    }
    void antwoordMetSysteem(std::string_view systeem, std::string tekst) {
        nepollama::Gedrag g;
        g.systeem = systeem;
        g.tekst = std::move(tekst);
        server.voegToe(g);
    }
};

// F5 tot het concept, met een afgekapt eerste antwoord dat in een tweede deel verder gaat.
TEST_F(OpenAiWerk, HoofdstukSchrijvenOokAlsHetAntwoordAfgekaptIs) {
    verhaal("Kort verhaal", 2, 900);
    metPlan();
    antwoord(Hoofdstukantwoord{"De vos", "", woorden(800, "vos"), "", "", ""}.alsTekst(), "length");
    antwoord(woorden(90, "x"));
    antwoord("===SAMENVATTING===\nDe vos zoekt een hol.\n");
    opdracht(opdracht::SchrijfVolgende);
    schrijfTotKlaar();

    EXPECT_EQ(paden(),
              (std::vector<std::string>{"GET /v1/models", "GET /props", "POST /v1/chat/completions",
                                        "POST /v1/chat/completions", "POST /v1/chat/completions"}));
    auto vr = vragen();
    ASSERT_EQ(vr.size(), 3u);
    EXPECT_EQ(vr[0].systeem, schrijver::SCHRIJVER_SYSTEEM);
    EXPECT_NE(vr[0].gebruiker.find("Een vos zoekt een nieuw hol."), std::string::npos);
    EXPECT_EQ(vr[0].temperatuur, 0.8);
    EXPECT_FALSE(vr[0].json);
    EXPECT_EQ(vr[1].maxTokens, 1375);
    EXPECT_EQ(opgeslagen(gegevens::sleutel::ConceptTitel), "De vos");
    EXPECT_EQ(opgeslagen(gegevens::sleutel::Concept),
              woorden(800, "vos") + "\r\n\r\n" + woorden(90, "x"));
    EXPECT_EQ(gegevens::gekozenModel(v.instellingen), "gemma3:4b");
    EXPECT_NE(logboek().find("(het vorige antwoord was afgekapt)"), std::string::npos);
    EXPECT_EQ(logboek().find(SLEUTEL), std::string::npos);
}

TEST_F(OpenAiWerk, NakijkenMetJsonAntwoord) {
    scherm.teksten[Bediening::NakijkTekst] = "Hij word boos. " + woorden(200, "a");
    scherm.keuzes[Bediening::NakijkSoort] = 2;  // een brief: alleen de taal
    antwoordMetSysteem(nakijken::NAKIJK_SYSTEEM_COLUMN_BRIEF,
                       R"({"samenvatting":"Een buurman.","fouten":[{"soort":"spelling",)"
                       R"("origineel":"Hij word","voorstel":"Hij wordt","uitleg":"Met een t."}]})");
    opdracht(opdracht::NakijkenStarten);
    totVakLeeg<NakijkTaak>(v.nakijkTaak, TIMER_NAKIJKEN, 5);

    auto vr = vragen();
    ASSERT_EQ(vr.size(), 1u);
    EXPECT_EQ(vr[0].systeem, nakijken::NAKIJK_SYSTEEM_COLUMN_BRIEF);
    EXPECT_TRUE(vr[0].json);
    EXPECT_EQ(vr[0].temperatuur, 0.2);
    EXPECT_EQ(vr[0].maxTokens, 1800);
    const auto& lijst = scherm.lijsten[Bediening::Voorstellen];
    ASSERT_FALSE(lijst.empty());
    EXPECT_NE(lijst[0].find("Hij wordt"), std::string::npos);
    EXPECT_NE(melding("Nakijken klaar"), nullptr);
}

TEST_F(OpenAiWerk, TegenstrijdighedenControleren) {
    scherm.teksten[Bediening::Titel] = "De zee";
    gegevens::zetHoofdstukken(v.verhaal, {{1, "Thuis",
                                           "Mila had blauwe ogen. " + woorden(60, "dag") +
                                               " Aan zee keek Mila met bruine ogen rond.",
                                           "Mila aan zee."}});
    nepollama::Gedrag g;
    g.tekst = R"({"bevindingen":[{"onderwerp":"ogen","soort":"echt","bron1":"eerst",)"
              R"("citaat1":"blauwe ogen","bron2":"later","citaat2":"bruine ogen",)"
              R"("uitleg":"Dit kan niet allebei."}]})";
    server.zetStandaard(g);
    opdracht(opdracht::Tegenstrijdigheden);
    totVakLeeg<ControleTaak>(v.controleTaak, TIMER_CONTROLE, 10);

    auto vr = vragen();
    ASSERT_FALSE(vr.empty());
    for (const OpenAiVraag& q : vr) {
        EXPECT_EQ(q.systeem, controleren::TEGENSTRIJDIGHEDEN_SYSTEEM);
        EXPECT_TRUE(q.json);
        EXPECT_EQ(q.temperatuur, 0.2);
    }
    const auto& resultaten = scherm.lijsten[Bediening::Resultaten];
    ASSERT_FALSE(resultaten.empty());
    EXPECT_EQ(resultaten[0], "1. Echte tegenstrijdigheid: ogen (Hoofdstuk 1 (Thuis))");
}

}  // namespace
