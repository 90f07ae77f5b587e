// De modelclient onder Windows (Wine), via Winsock, tegen de nagebootste server als los proces
// op 127.0.0.1:11434. ./test start die met "nepollama -- ..." en zet INKTVONK_NEPOLLAMA; zonder
// die variabele slaan deze tests zich over.
#include <windows.h>
#include <winsock2.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "gegevens/json.h"
#include "hulp/testmap.h"
#include "ollama/chat.h"
#include "ollama/server.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

using namespace ollama;
using gegevens::Json;
using Klok = std::chrono::steady_clock;

// Looks at the condition before the clock, so a condition that already holds succeeds whatever the
// limit. Returns false when the limit has passed; the caller decides whether that ends the test.
bool wachtTot(const std::function<bool()>& voorwaarde, int tijdslimietMs = 10000) {
    auto einde = Klok::now() + std::chrono::milliseconds(tijdslimietMs);
    while (!voorwaarde()) {
        if (Klok::now() > einde) return false;
        Sleep(5);
    }
    return true;
}

// The server is a separate process that outlives each test, so its state is wiped beforehand and
// its records are read back afterwards. Tests steer it with requests to paths under /nep/, sent
// with the same verstuur that the client code offers.
class OllamaWine : public testing::Test {
  protected:
    void SetUp() override {
        auto adres = systeem::omgevingsVariabele("INKTVONK_NEPOLLAMA");
        if (!adres) GTEST_SKIP() << "geen nagebootste server (draai via ./test)";
        // The tests call the client without an address and so depend on the fixed one. If the
        // variable names another address, the test stops before anything is sent.
        ASSERT_EQ(*adres, SERVER_ADRES);
        besturing("/nep/wis", "{}");
    }

    void TearDown() override {
        // Googletest also runs TearDown after a skip in SetUp. Without this check a skipped test
        // would still try to contact the server.
        if (IsSkipped()) return;
        for (const Json& v : verzoeken())
            for (const Json& a : v["afwijkingen"]) ADD_FAILURE() << a.get<std::string>();
    }

    // Uses EXPECT and an early return, because ASSERT only works in a function that returns
    // nothing. On a failed connection or failed reading the result is an empty string.
    std::string besturing(const char* pad, const std::string& lichaam) {
        auto a = verstuur("POST", pad, lichaam, 4);
        EXPECT_TRUE(a) << (a ? "" : a.error());
        if (!a) return {};
        EXPECT_EQ(a->status, 200u);
        return leesAlles(*a).value_or("");
    }
    void gedrag(Json g) { besturing("/nep/gedrag", g.dump()); }
    // The last argument makes invalid JSON give a discarded value instead of an exception.
    Json verzoeken() { return Json::parse(besturing("/nep/verzoeken", "{}"), nullptr, false); }

    // Reads the state only after the task has ended. If that takes too long, the failure is
    // recorded and the state so far is returned.
    ChatToestand uitkomst(const ChatTaak& taak) {
        EXPECT_TRUE(wachtTot([&] { return taak.afgelopen(); }));
        return taak.lees();
    }
};

// Een poort waar niemand luistert: even binden en weer loslaten.
std::string adresZonderServer() {
    WSADATA gegevens;
    WSAStartup(MAKEWORD(2, 2), &gegevens);
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // The port is still zero, so bind picks a free one. It must be read with getsockname before
    // the socket is closed.
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    int lengte = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &lengte);
    closesocket(s);
    return "127.0.0.1:" + std::to_string(ntohs(a.sin_port));
}

TEST_F(OllamaWine, ModellenlijstOpHetVasteAdres) {
    besturing("/nep/modellen", R"(["llama3:8b","gemma3:4b"])");
    EXPECT_EQ(modelLijst(), (std::vector<std::string>{"llama3:8b", "gemma3:4b"}));
    EXPECT_EQ(zorgVoorServer(), (std::vector<std::string>{"llama3:8b", "gemma3:4b"}));
}

TEST_F(OllamaWine, ChatStroomtEnDeBytesKloppen) {
    besturing("/nep/modellen", R"(["gemma3:4b"])");
    // The done reason "length" must give a finished answer that is also marked as cut off: klaar
    // and afgekapt are both true, without an error.
    gedrag({{"tekst", "Er was eens een draak, écht waar."}, {"doneReason", "length"}});
    ChatToestand t = uitkomst(startGesprek("gemma3:4b", "systeem", "vraag", 1300, 0.8, false));
    EXPECT_EQ(t.tekst, "Er was eens een draak, écht waar.");
    EXPECT_TRUE(t.klaar);
    EXPECT_TRUE(t.afgekapt);
    EXPECT_FALSE(t.fout);
    Json v = verzoeken();
    // Only the chat request is recorded; the requests to /nep/ do not count.
    ASSERT_EQ(v.size(), 1u);
    // Header and body together must equal the expected request byte for byte, not merely contain
    // the same JSON.
    EXPECT_EQ(v[0]["kop"].get<std::string>() + v[0]["lichaam"].get<std::string>(),
              verzoekBytes("POST", "/api/chat",
                           chatLichaam("gemma3:4b", "systeem", "vraag", 1300, 0.8, false)));
}

TEST_F(OllamaWine, StopTijdensWachtenEindigtBinnenEenSeconde) {
    besturing("/nep/modellen", R"(["gemma3:4b"])");
    gedrag({{"tekst", "een twee drie"}, {"scenario", "hangt"}, {"na", 2}});
    ChatTaak taak = startGesprek("gemma3:4b", "s", "u", 900, 0.3, false);
    ASSERT_TRUE(wachtTot([&] { return taak.lees().tekst == "een twee"; }));
    // The two words have arrived, but the task may still be handling them. This pause lets it
    // return to waiting for data, the situation that the stop must break off.
    Sleep(100);
    auto begin = Klok::now();
    stopVerzoek(taak);
    // The limit is wider than the second required below, so a slow stop fails on the measured time
    // and not on this wait.
    ASSERT_TRUE(wachtTot([&] { return taak.afgelopen(); }, 5000));
    EXPECT_LT(Klok::now() - begin, std::chrono::seconds(1));
    ChatToestand t = taak.lees();
    // A stopped conversation is a separate outcome, neither finished nor failed.
    EXPECT_FALSE(t.klaar);
    EXPECT_FALSE(t.fout);
}

TEST_F(OllamaWine, FoutcodesVanWinsock) {
    besturing("/nep/modellen", R"(["gemma3:4b"])");
    // De reset komt pas als de client al wacht: Wine meldt een reset die er al was voordat er
    // gelezen werd, als gewoon einde van de stroom.
    gedrag({{"scenario", "reset"}, {"startVertragingMs", 300}});
    EXPECT_EQ(uitkomst(startGesprek("gemma3:4b", "s", "u", 900, 0.3, false)).fout,
              FOUT_GEEN_VERBINDING_GEBRUIKER);

    gedrag({{"scenario", "hangt"}, {"na", 1}});
    // Goes below startGesprek, which gives a message meant for the user. Here the underlying error
    // text is needed, because 10060 is the Winsock code for a timeout (WSAETIMEDOUT).
    auto a = verstuur("POST", "/api/chat", chatLichaam("gemma3:4b", "s", "u", 9, 0.2, false), 1);
    ASSERT_TRUE(a) << a.error();
    auto r = leesBlokken(*a, [](std::string_view) { return true; });
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().ends_with("(os error 10060)")) << r.error();
}

TEST_F(OllamaWine, ZonderServerGeenVerbinding) {
    auto begin = Klok::now();
    ChatToestand t = uitkomst(startGesprek("m", "s", "u", 9, 0.2, false, adresZonderServer()));
    EXPECT_EQ(t.fout, FOUT_GEEN_VERBINDING_GEBRUIKER);
    EXPECT_LT(Klok::now() - begin, std::chrono::seconds(4));
}

// Windows-paden: stationsletters, backslashes en een map tussen aanhalingstekens.
TEST(ServerZoekenWindows, PathMetAanhalingstekensDanLocalAppData) {
    testhulp::TestMap map;
    std::string a = map / "A", b = map / "met;puntkomma";
    // Creates a folder with the name of the program. It must be skipped, because only a file
    // counts.
    ASSERT_TRUE(systeem::maakMappen(a + "\\ollama.exe"));
    ASSERT_TRUE(systeem::maakMappen(b));
    testhulp::schrijfBestand(b + "\\ollama.exe", "MZ");
    std::string lokaal = map / "Lokaal";
    ASSERT_TRUE(systeem::maakMappen(lokaal + "\\Programs\\Ollama"));
    testhulp::schrijfBestand(lokaal + "\\Programs\\Ollama\\ollama.exe", "MZ");
    testhulp::Omgeving localAppData("LOCALAPPDATA", lokaal);
    {
        // A relative entry, the folder without a real program and a quoted path with a semicolon
        // in its name. Only the last one gives a result, and only if the quotes keep it in one
        // piece.
        testhulp::Omgeving pad("PATH", "relatief;" + a + ";\"" + b + "\"");
        EXPECT_EQ(vindServer(), b + "\\ollama.exe");
    }
    // With no usable entry left in PATH, the search falls back on the folder under LOCALAPPDATA.
    testhulp::Omgeving pad("PATH", a);
    EXPECT_EQ(vindServer(), lokaal + "\\Programs\\Ollama\\ollama.exe");
}

}  // namespace
