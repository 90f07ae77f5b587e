// "--proef-nakijken": het rapport byte voor byte met een nagemaakte omgeving, en één keer tegen
// de nagebootste server, om te zien wat er echt verstuurd wordt.
#include "main/proefnakijken.h"

#include <gtest/gtest.h>

#include "gegevens/instellingen.h"
#include "main/proefscenario.h"
#include "nakijken/prompt.h"
#include "ollama/nephulp.h"
#include "schrijver/budget.h"

namespace {

using hoofd::ModelVraag;
using hoofd::ProefOmgeving;

// The reply has one item under fouten and one under show, which is why the report numbers them 1
// van 2 and 2 van 2. Both origineel values must be findable in the built-in story, otherwise the
// proposals drop out of the report.
const std::string ANTWOORD =
    R"({"samenvatting":"Een buurman.","fouten":[{"soort":"spelling","origineel":"Hij word altijd",)"
    R"("voorstel":"Hij wordt altijd","uitleg":"d/t"}],"show":[{"origineel":"Max was verdrietig",)"
    R"("voorstel":"Max liet zijn kop hangen","uitleg":"laat zien"}]})";

// Stands in for the server, the model and the clock. The lambdas made in omgeving() capture this,
// so the object must stay alive and in place for as long as the returned ProefOmgeving is used. A
// test changes modellen or antwoord first and then runs the report.
struct Nagemaakt {
    // Two different failures can be set here: nullopt means there is no server to talk to, an
    // empty list means a server without models.
    std::optional<std::vector<std::string>> modellen{{"llama3:8b", "gemma3:4b"}};
    Uitkomst<hoofd::ModelAntwoord> antwoord = hoofd::ModelAntwoord{ANTWOORD, false};
    std::vector<ModelVraag> vragen;
    std::int64_t ms = 0;
    ProefOmgeving omgeving() {
        ProefOmgeving o;
        o.zorgVoorServer = [this] { return modellen; };
        o.vraag = [this](const ModelVraag& v) {
            vragen.push_back(v);
            // The clock moves only when a question is asked. One question takes 3400 ms, and the
            // report shows that as 3 s.
            ms += 3400;
            return antwoord;
        };
        o.millis = [this] { return ms; };
        o.instellingen = gegevens::standaardInstellingen();
        return o;
    }
};

TEST(ProefNakijken, Rapport) {
    Nagemaakt n;
    EXPECT_EQ(hoofd::proefNakijkenRapport(n.omgeving()),
              "Model gemma3:4b, 3 s, delen 1, antwoord leesbaar: true\r\nANTWOORD:\r\n" + ANTWOORD +
                  "\r\nVOORSTELLEN:\r\n1 van 2. Spelling. Nu: Hij word altijd Voorstel: Hij wordt "
                  "altijd\r\n---\r\n2 van 2. Show, don't tell. Nu: Max was verdrietig Voorstel: "
                  "Max liet zijn kop hangen\r\n---\r\n");
    // The story fits in one part, so exactly one question is expected. ASSERT stops the test here,
    // because the next line indexes the vector.
    ASSERT_EQ(n.vragen.size(), 1u);
    const ModelVraag& v = n.vragen[0];
    EXPECT_EQ(v.systeem, nakijken::NAKIJK_SYSTEEM_VERHAAL);
    EXPECT_EQ(v.numPredict, 1800);
    EXPECT_EQ(v.temperatuur, 0.2);
    EXPECT_TRUE(v.json);
    EXPECT_EQ(v.limiet, 900);
    ASSERT_TRUE(v.blokken.has_value());
    const std::string prompt = schrijver::samengesteld(*v.blokken);
    EXPECT_NE(prompt.find("TEKSTDEEL 1 VAN 1\n<<<\nGisteren liep ik naar de winkel. Hij word "
                          "altijd boos als het regent, zei mijn buurman.\n\nWij hebben"),
              std::string::npos);
    EXPECT_TRUE(prompt.ends_with("erg.\n>>>\nKijk dit tekstdeel na en antwoord alleen met JSON."));
}

TEST(ProefNakijken, FoutenEnOnleesbaar) {
    Nagemaakt geenServer, teLang, onleesbaar, geenModellen;
    geenServer.modellen = std::nullopt;
    teLang.antwoord = fout("te lang");
    onleesbaar.antwoord = hoofd::ModelAntwoord{"Sorry, geen idee.", false};
    geenModellen.modellen = std::vector<std::string>{};
    // Without a server the report is only this line, with no line end, while a failed question
    // gives a line that ends in CR LF.
    EXPECT_EQ(hoofd::proefNakijkenRapport(geenServer.omgeving()), "FOUT: Ollama draait niet");
    EXPECT_EQ(hoofd::proefNakijkenRapport(teLang.omgeving()), "FOUT: te lang\r\n");
    EXPECT_EQ(hoofd::proefNakijkenRapport(onleesbaar.omgeving()),
              "Model gemma3:4b, 3 s, delen 1, antwoord leesbaar: false\r\nANTWOORD:\r\nSorry, geen "
              "idee.\r\nVOORSTELLEN:\r\n");
    // Zonder modellen gaat de run door met een lege modelnaam.
    EXPECT_TRUE(hoofd::proefNakijkenRapport(geenModellen.omgeving()).starts_with("Model , 3 s"));
    // at(0) throws when nothing was asked, so this also proves that the model was called despite
    // the empty list.
    EXPECT_EQ(geenModellen.vragen.at(0).model, "");
    EXPECT_EQ(hoofd::afsluitcodeVan("FOUT: te lang\r\n"), 1);
}

class ProefNakijkenTegenNep : public testhulp::MetNepOllama {};

TEST_F(ProefNakijkenTegenNep, VerzoekAlsJson) {
    server.voegToe(testhulp::antwoordMet(ANTWOORD));
    hoofd::Wachtklok klok = hoofd::echteKlok();
    // The wait is cut to 2 ms per call whatever the caller asks for, so waiting on the server
    // hardly slows the test.
    klok.slaap = [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    const std::string rapport =
        hoofd::proefNakijkenRapport(hoofd::modelOmgeving({server.adres(), [](int) {}}, klok));
    EXPECT_NE(rapport.find("antwoord leesbaar: true"), std::string::npos);
    EXPECT_EQ(hoofd::afsluitcodeVan(rapport), 0);
    auto verzoeken = server.verzoeken();
    ASSERT_FALSE(verzoeken.empty());
    // The reply is read from the last request, since other requests may come before the chat.
    const auto j = gegevens::Json::parse(verzoeken.back().lichaam);
    EXPECT_EQ(j["stream"], false);
    EXPECT_EQ(j["format"], "json");
    EXPECT_EQ(j["options"]["num_predict"], 1800);
    EXPECT_EQ(j["options"]["num_ctx"], 16384);
    EXPECT_EQ(j["options"]["temperature"], 0.2);
    EXPECT_TRUE(server.afwijkingen().empty());
}

}  // namespace
