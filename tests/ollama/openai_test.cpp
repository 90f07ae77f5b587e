// Chatten met een OpenAI-compatibele server: het lichaam byte voor byte, de sleutel alleen waar
// hij hoort, het binnenstromen als server-sent events, elke fout als zin voor de schrijver, en
// stoppen. De nagebootste server speelt llama.cpp en controleert elk verzoek.
#include "ollama/openai.h"

#include <gtest/gtest.h>

#include "ollama/nephulp.h"
#include "ollama/sleutel.h"
#include "tekst/base64.h"

namespace {

using namespace ollama;
using nepollama::Gedrag;
using nepollama::metScenario;
using nepollama::metStatus;
using nepollama::ruwAntwoord;
using nepollama::Scenario;
using testhulp::wachtTot;

const std::string MELDING = "\r\n\r\nMelding van de modelserver: ";

ChatVraag vraagOm(bool json = false, std::string model = "gemma3:4b") {
    return {std::move(model), "systeem", "vraag", 1300, 0.8, json};
}

class OpenAiChat : public testhulp::MetNepOllama {
  protected:
    void SetUp() override { server.zetModus(nepollama::Modus::OpenAI); }
    Server doel(std::string bewaardeSleutel = "") {
        Server s;
        s.adres = server.adres();
        s.soort = ServerSoort::OpenAI;
        s.sleutel = std::move(bewaardeSleutel);
        return s;
    }
    ChatToestand uitkomst(const ChatTaak& taak) {
        EXPECT_TRUE(wachtTot([&] { return taak.afgelopen(); }));
        return taak.lees();
    }
    ChatToestand antwoordOp(Gedrag g, bool json = false) {
        server.voegToe(std::move(g));
        return uitkomst(startGesprek(doel(), vraagOm(json)));
    }
};

TEST(OpenAiLichaam, CompactMetSleutelsInVasteVolgorde) {
    EXPECT_EQ(openAiChatLichaam({"gemma3:4b", "Sys\n\"x\"", "Één\r\n\ttab", 1300, 0.8, false}),
              R"({"model":"gemma3:4b","messages":[{"role":"system","content":"Sys\n\"x\""},)"
              R"({"role":"user","content":"Één\r\n\ttab"}],"stream":true,"max_tokens":1300,)"
              R"("temperature":0.8})");
    EXPECT_EQ(openAiChatLichaam({"m", "s", "u", 1800, 0.2, true}),
              R"({"model":"m","messages":[{"role":"system","content":"s"},)"
              R"({"role":"user","content":"u"}],"stream":true,"max_tokens":1800,)"
              R"("temperature":0.2,"response_format":{"type":"json_object"}})");
}

// Met een sleutel precies één Authorization-regel, zonder sleutel geen; een server van de soort
// Ollama krijgt de sleutel nooit, ook als hij bewaard is.
TEST_F(OpenAiChat, VerzoekGaatPreciesZoOverDeLijn) {
    auto bewaard = beschermSleutel("sk-test-123");
    ASSERT_TRUE(bewaard);
    EXPECT_TRUE(uitkomst(startGesprek(doel(*bewaard), vraagOm(true))).klaar);
    EXPECT_TRUE(uitkomst(startGesprek(doel(), vraagOm())).klaar);
    auto v = server.verzoeken();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].kop + v[0].lichaam,
              verzoekBytes("POST", OPENAI_CHAT_PAD, openAiChatLichaam(vraagOm(true)),
                           server.hostKop(), "sk-test-123"));
    EXPECT_EQ(
        v[1].kop + v[1].lichaam,
        verzoekBytes("POST", OPENAI_CHAT_PAD, openAiChatLichaam(vraagOm()), server.hostKop()));

    nepollama::NepOllama ollama;
    Server naarOllama{ollama.adres(), {}, ServerSoort::Ollama, *bewaard};
    EXPECT_TRUE(uitkomst(startGesprek(naarOllama, vraagOm())).klaar);
    auto o = ollama.verzoeken();
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].kop.find("Authorization"), std::string::npos);
    EXPECT_EQ(ollama.afwijkingen(), std::vector<std::string>{});
}

TEST_F(OpenAiChat, AntwoordStroomtBinnenEnIsDanKlaar) {
    Gedrag g;
    g.tekst = "Er was eens\neen draak die écht bang was.";
    g.stukVertragingMs = 30;
    server.voegToe(g);
    ChatTaak taak = startGesprek(doel(), vraagOm());
    EXPECT_TRUE(wachtTot([&] {
        ChatToestand t = taak.lees();
        return t.gestart && t.eersteToken && !t.klaar;
    }));
    ChatToestand t = uitkomst(taak);
    EXPECT_EQ(t.tekst, g.tekst);
    EXPECT_TRUE(t.klaar);
    EXPECT_FALSE(t.afgekapt);
    EXPECT_FALSE(t.fout);
}

TEST_F(OpenAiChat, AfgekaptBijDeTokengrensOokZonderChunks) {
    for (Scenario s : {Scenario::Normaal, Scenario::NietGechunkt}) {
        Gedrag g = metScenario(s);
        g.doneReason = "length";
        ChatToestand t = antwoordOp(g);
        EXPECT_EQ(t.tekst, g.tekst);
        EXPECT_TRUE(t.klaar);
        EXPECT_TRUE(t.afgekapt);
    }
}

TEST_F(OpenAiChat, FoutenAlsZinVoorDeGebruiker) {
    Gedrag foutregel = metScenario(Scenario::FoutRegel, 2);
    foutregel.tekst = "een twee drie vier";
    foutregel.fout = "out of memory";
    Gedrag trageStart;
    trageStart.startVertragingMs = 300;
    trageStart.tekst = "eindelijk";
    struct Geval {
        const char* naam;
        Gedrag gedrag;
        std::string fout, tekst;
    } gevallen[] = {
        {"500 met melding", metStatus(500, "geheugen op"),
         std::string(FOUT_MODEL_KAN_NIET_DRAAIEN) + MELDING + "geheugen op", ""},
        {"503 met lege melding", metStatus(503), std::string(FOUT_MODEL_KAN_NIET_DRAAIEN), ""},
        {"400", metStatus(400, "te lang"),
         std::string(FOUT_SCHRIJVEN_MISLUKT) + MELDING + "te lang", ""},
        {"403", metStatus(403, "verboden"),
         std::string(FOUT_SLEUTEL_GEWEIGERD) + MELDING + "verboden", ""},
        {"lichaam zonder JSON", ruwAntwoord("HTTP/1.1 418 x\r\n\r\nthee"),
         std::string(FOUT_SCHRIJVEN_MISLUKT), ""},
        {"fout midden in de stroom", foutregel, "Melding van de modelserver: out of memory",
         "een twee"},
        {"halverwege gesloten", metScenario(Scenario::SluitHalverwege, 2),
         std::string(FOUT_AFGEBROKEN_MODELSERVER), "Er was"},
        {"gesloten zonder chunks en zonder einde",
         ruwAntwoord("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n\r\n"
                     "data: {\"choices\":[{\"delta\":{\"content\":\"half\"}}]}\n\n"),
         std::string(FOUT_AFGEBROKEN_MODELSERVER), "half"},
        {"meteen gesloten: status 0", metScenario(Scenario::AccepteerEnSluit),
         std::string(FOUT_SCHRIJVEN_MISLUKT), ""},
        {"reset voor het antwoord", metScenario(Scenario::Reset),
         std::string(FOUT_GEEN_VERBINDING_MODELSERVER), ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ChatToestand t = antwoordOp(g.gedrag);
        EXPECT_EQ(t.fout, g.fout);
        EXPECT_EQ(t.tekst, g.tekst);
        EXPECT_FALSE(t.klaar);
    }
    EXPECT_EQ(antwoordOp(trageStart).tekst, "eindelijk");
}

// Een model dat de server niet heeft: de zin van de 404, zonder de vraag om het te downloaden
// (deze server downloadt niet).
TEST_F(OpenAiChat, OnbekendModel) {
    ChatToestand t = uitkomst(startGesprek(doel(), vraagOm(false, "llama9")));
    EXPECT_EQ(t.fout, std::string(FOUT_MODEL_NIET_OP_SERVER) + MELDING +
                          "The model `llama9` does not exist.");
    EXPECT_FALSE(t.ontbrekendModel);
    EXPECT_FALSE(t.gestart);
}

TEST_F(OpenAiChat, SleutelVerplicht) {
    nepollama::OpenAiOpties o;
    o.sleutel = "sk-goed";
    server.zetModus(nepollama::Modus::OpenAI, o);
    const std::string geweigerd = std::string(FOUT_SLEUTEL_GEWEIGERD) + MELDING + "Invalid API Key";
    EXPECT_EQ(uitkomst(startGesprek(doel(), vraagOm())).fout, geweigerd);
    EXPECT_EQ(uitkomst(startGesprek(doel(*beschermSleutel("sk-fout")), vraagOm())).fout, geweigerd);
    ChatToestand goed = uitkomst(startGesprek(doel(*beschermSleutel("sk-goed")), vraagOm()));
    EXPECT_TRUE(goed.klaar);
    EXPECT_EQ(goed.tekst, Gedrag{}.tekst);
}

// Een bewaarde sleutel die hier niet te lezen is: de zin, en er gaat niets weg (geen verzoek
// zonder sleutel).
TEST_F(OpenAiChat, OnleesbareSleutelVerstuurtNiets) {
    ChatToestand t = uitkomst(startGesprek(doel(tekst::naarBase64("geen blok")), vraagOm()));
    EXPECT_EQ(t.fout, FOUT_SLEUTEL_ONLEESBAAR);
    EXPECT_TRUE(server.verzoeken().empty());
}

TEST_F(OpenAiChat, StopTijdensWachtenEindigtSnelEnLegtNietsVast) {
    Gedrag g = metScenario(Scenario::Hangt, 2);
    g.tekst = "een twee drie";
    server.voegToe(g);
    ChatTaak taak = startGesprek(doel(), vraagOm());
    ASSERT_TRUE(wachtTot([&] { return taak.lees().tekst == "een twee"; }));
    auto begin = std::chrono::steady_clock::now();
    stopVerzoek(taak);
    ASSERT_TRUE(wachtTot([&] { return taak.afgelopen(); }, 5000));
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
    ChatToestand t = taak.lees();
    EXPECT_EQ(t.tekst, "een twee");
    EXPECT_FALSE(t.klaar);
    EXPECT_FALSE(t.fout);
}

TEST(OpenAiZonderServer, GeenVerbinding) {
    Server s{testhulp::adresZonderServer(), {}, ServerSoort::OpenAI, ""};
    ChatTaak taak = startGesprek(s, vraagOm());
    ASSERT_TRUE(wachtTot([&] { return taak.afgelopen(); }));
    EXPECT_EQ(taak.lees().fout, FOUT_GEEN_VERBINDING_MODELSERVER);
}

TEST(OpenAiFouten, RuweFoutenVoorDezeServer) {
    const std::string onderbroken =
        "De verbinding met de modelserver is onderbroken. Probeer het nog eens.\r\n\r\n(";
    struct Geval {
        std::string ruw;
        bool gestart;
        std::string zin;
    } gevallen[] = {
        {std::string(FOUT_ADRES), false, std::string(FOUT_ADRES_INSTELLING)},
        {std::string(FOUT_GEEN_VERBINDING), false, std::string(FOUT_GEEN_VERBINDING_MODELSERVER)},
        {"reset (os error 10054)", false, std::string(FOUT_GEEN_VERBINDING_MODELSERVER)},
        {"reset (os error 10054)", true, onderbroken + "reset (os error 10054))"},
        {"te lang (os error 10060)", false, std::string(FOUT_TE_LANG_GEEN_ANTWOORD_MODELSERVER)},
        {std::string(FOUT_AFGEBROKEN), true, std::string(FOUT_AFGEBROKEN_MODELSERVER)},
        {std::string(FOUT_REGEL_GEEN_UTF8), true, std::string(FOUT_REGEL_GEEN_UTF8_MODELSERVER)},
        {std::string(FOUT_LICHAAM_TE_GROOT), true, std::string(FOUT_LICHAAM_TE_GROOT_MODELSERVER)},
        {"Melding van de modelserver: x", true, "Melding van de modelserver: x"},
        {std::string(FOUT_SLEUTEL_ONLEESBAAR), false, std::string(FOUT_SLEUTEL_ONLEESBAAR)},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.ruw);
        EXPECT_EQ(openAiGebruikersFout(g.ruw, g.gestart), g.zin);
    }
}

TEST(OpenAiFouten, MeldingInHetLichaam) {
    const std::pair<const char*, const char*> gevallen[] = {
        {R"({"error":{"message":"weg","type":"x","code":404}})", "weg"},
        {R"({"error":"kort"})", "kort"},
        {R"({"object":"error","message":"vllm","code":400})", "vllm"},
        {R"({"message":"geen fout"})", ""},
        {R"({"detail":"Not Found"})", ""},
        {R"({"error":{"code":500}})", ""},
        {"geen json", ""},
    };
    for (const auto& [lichaam, melding] : gevallen) {
        SCOPED_TRACE(lichaam);
        EXPECT_EQ(openAiMelding(lichaam), melding);
    }
    EXPECT_EQ(openAiStatusFout(401, R"({"error":{"message":"Invalid API Key"}})"),
              std::string(FOUT_SLEUTEL_GEWEIGERD) + MELDING + "Invalid API Key");
    EXPECT_EQ(openAiStatusFout(404, ""), FOUT_MODEL_NIET_OP_SERVER);
}

TEST(OpenAiModellen, LijstEnGemeldeContext) {
    using Namen = std::vector<std::string>;
    struct Geval {
        const char* lichaam;
        std::optional<Namen> namen;
        std::optional<std::int64_t> context;
    } gevallen[] = {
        {R"({"object":"list","data":[{"id":"a","object":"model"},{"id":"b"}]})", Namen{"a", "b"}},
        {R"({"data":[{"id":"a","max_model_len":32768},{"id":"b","max_model_len":8192}]})",
         Namen{"a", "b"}, 8192},
        {R"({"data":[{"id":"a","max_model_len":0},{"id":"b","max_model_len":"veel"}]})",
         Namen{"a", "b"}},
        {R"({"data":[{"id":5},{"naam":"b"},"c",{"id":"d"}]})", Namen{"d"}},
        {R"({"data":{"id":"a"}})", Namen{}},
        {R"({})", Namen{}},
        {R"([1])", Namen{}},
        {R"({"data":[)", std::nullopt},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.lichaam);
        auto m = leesOpenAiModellen(g.lichaam);
        ASSERT_EQ(m.has_value(), g.namen.has_value());
        if (!m) continue;
        EXPECT_EQ(namenVan(m->modellen), *g.namen);
        EXPECT_EQ(m->context, g.context);
    }
}

TEST(OpenAiModellen, ContextUitProps) {
    const std::pair<const char*, std::optional<std::int64_t>> gevallen[] = {
        {R"({"default_generation_settings":{"n_ctx":16384},"total_slots":4})", 16384},
        {R"({"default_generation_settings":{"n_ctx":4096}})", 4096},
        {R"({"n_ctx":4096})", std::nullopt},
        {R"({"default_generation_settings":{"n_ctx":-1}})", std::nullopt},
        {R"({"default_generation_settings":{"n_ctx":"4096"}})", std::nullopt},
        {R"({"default_generation_settings":4096})", std::nullopt},
        {"File Not Found", std::nullopt},
    };
    for (const auto& [lichaam, context] : gevallen) {
        SCOPED_TRACE(lichaam);
        EXPECT_EQ(contextUitProps(lichaam), context);
    }
    EXPECT_EQ(contextTeKlein(4096),
              "De modelserver werkt met een context van 4096 tokens. Dat is "
              "te klein voor Inktvonk. " +
                  std::string(EIS_CONTEXT));
}

}  // namespace
