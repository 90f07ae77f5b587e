// De modelclient onder Windows (Wine) tegen een OpenAI-compatibele server: de nagebootste server
// als los proces op 127.0.0.1:11434 wisselt naar de stand OpenAI met een verplichte sleutel. De
// sleutel komt beschermd (CryptProtectData) uit de instellingen en gaat over Winsock mee als kop;
// het antwoord stroomt als server-sent events. Zonder INKTVONK_NEPOLLAMA slaat dit zich over.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "gegevens/json.h"
#include "ollama/chat.h"
#include "ollama/openai.h"
#include "ollama/sleutel.h"
#include "systeem/systeem.h"

namespace {

using namespace ollama;
using gegevens::Json;

class OpenAiWine : public testing::Test {
  protected:
    void SetUp() override {
        if (!systeem::omgevingsVariabele("INKTVONK_NEPOLLAMA"))
            GTEST_SKIP() << "geen nagebootste server (draai via ./test)";
        besturing("/nep/wis", "{}");
        besturing("/nep/modellen", R"(["gemma3:4b"])");
        besturing("/nep/modus", R"({"modus":"openai","sleutel":"sk-wine-klas"})");
    }
    // De volgende tests verwachten Ollama weer, ook als deze faalde.
    void TearDown() override {
        if (IsSkipped()) return;
        Json v = Json::parse(besturing("/nep/verzoeken", "{}"), nullptr, false);
        for (const Json& z : v)
            for (const Json& a : z["afwijkingen"]) ADD_FAILURE() << a.get<std::string>();
        besturing("/nep/modus", R"({"modus":"ollama"})");
        besturing("/nep/modellen", R"(["llama3:8b","gemma3:4b"])");
    }
    std::string besturing(const char* pad, const std::string& lichaam) {
        auto a = verstuur("POST", pad, lichaam, 4);
        EXPECT_TRUE(a) << (a ? "" : a.error());
        if (!a) return {};
        return leesAlles(*a).value_or("");
    }
    ChatToestand uitkomst(const ChatTaak& taak) {
        auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!taak.afgelopen() && std::chrono::steady_clock::now() < einde) Sleep(5);
        EXPECT_TRUE(taak.afgelopen());
        return taak.lees();
    }
};

TEST_F(OpenAiWine, SleutelUitDeInstellingenEnServerSentEvents) {
    besturing("/nep/gedrag",
              R"({"tekst":"Er was eens een draak, écht waar.","doneReason":"length"})");
    auto bewaard = beschermSleutel("sk-wine-klas");
    ASSERT_TRUE(bewaard) << bewaard.error();
    Server server{std::string(SERVER_ADRES), {}, ServerSoort::OpenAI, *bewaard};
    const ChatVraag vraag{"gemma3:4b", "systeem", "vraag", 1300, 0.8, false};
    ChatToestand t = uitkomst(startGesprek(server, vraag));
    EXPECT_EQ(t.tekst, "Er was eens een draak, écht waar.");
    EXPECT_TRUE(t.klaar);
    EXPECT_TRUE(t.afgekapt);
    EXPECT_FALSE(t.fout);

    Json v = Json::parse(besturing("/nep/verzoeken", "{}"), nullptr, false);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]["kop"].get<std::string>() + v[0]["lichaam"].get<std::string>(),
              verzoekBytes("POST", OPENAI_CHAT_PAD, openAiChatLichaam(vraag), "localhost:11434",
                           "sk-wine-klas"));

    server.sleutel.clear();
    EXPECT_EQ(uitkomst(startGesprek(server, vraag)).fout,
              std::string(FOUT_SLEUTEL_GEWEIGERD) +
                  "\r\n\r\nMelding van de modelserver: Invalid API Key");
}

}  // namespace
