// Het chatverzoek: het lichaam byte voor byte, het binnenstromen van het antwoord, elke fout als
// zin voor de gebruiker, en stoppen.
#include "ollama/chat.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

#include "ollama/nephulp.h"

namespace {

using namespace ollama;
using nepollama::Gedrag;
using nepollama::metScenario;
using nepollama::metStatus;
using nepollama::ruwAntwoord;
using nepollama::Scenario;
using testhulp::wachtTot;

// Base for the tests that talk to the fake server. A behaviour has to be queued before the request
// starts, because the worker thread may connect straight away; antwoordOp keeps that order. A test
// that queues nothing gets the server's default answer.
class Chat : public testhulp::MetNepOllama {
  protected:
    // The request is fixed apart from json, so a test can rebuild the expected bytes from the same
    // values. With json true the body asks for one unstreamed reply, see chatLichaam below.
    ChatTaak start(bool json = false) {
        return startGesprek("gemma3:4b", "systeem", "vraag", 1300, 0.8, json, server.adres());
    }
    // Wacht tot de werkdraad helemaal klaar is en geeft de toestand.
    ChatToestand uitkomst(const ChatTaak& taak) {
        // EXPECT and not ASSERT, since a gtest ASSERT cannot be used in a function that returns a
        // value. After a timeout the state as it stands is still returned, so later checks fail as
        // well.
        EXPECT_TRUE(wachtTot([&] { return taak.afgelopen(); }));
        return taak.lees();
    }
    // Takes the behaviour by value and moves that copy into the server, so a caller can still
    // compare the result with its own g.tekst afterwards.
    ChatToestand antwoordOp(Gedrag g) {
        server.voegToe(std::move(g));
        return uitkomst(start());
    }
};

TEST(ChatLichaam, CompactMetSleutelsInVasteVolgorde) {
    // The comparison is on exact text, so key order and spacing count. In the raw strings \n and
    // \" are a backslash plus a letter or quote, meaning the escapes must be in the JSON itself,
    // while É stays plain UTF-8.
    EXPECT_EQ(chatLichaam("gemma3:4b", "Sys\n\"x\"", "Één\r\n\ttab", 1300, 0.8, false),
              R"({"model":"gemma3:4b","stream":true,"keep_alive":"30m","messages":[)"
              R"({"role":"system","content":"Sys\n\"x\""},)"
              R"({"role":"user","content":"Één\r\n\ttab"}],)"
              R"("options":{"num_ctx":16384,"num_predict":1300,"temperature":0.8}})");
    // With json true, stream turns false and format comes after options. num_predict follows the
    // argument (1800 here, 1300 above), while num_ctx stays 16384 in both.
    EXPECT_EQ(
        chatLichaam("m", "s", "u", 1800, 0.2, true),
        R"({"model":"m","stream":false,"keep_alive":"30m","messages":[)"
        R"({"role":"system","content":"s"},{"role":"user","content":"u"}],)"
        R"("options":{"num_ctx":16384,"num_predict":1800,"temperature":0.2},"format":"json"})");
}

TEST_F(Chat, VerzoekGaatPreciesZoOverDeLijn) {
    ChatToestand t = uitkomst(start(true));
    EXPECT_TRUE(t.klaar);
    auto v = server.verzoeken();
    ASSERT_EQ(v.size(), 1u);
    // The expected bytes come from verzoekBytes and chatLichaam, with the values start() uses;
    // change them there and they must change here too. The literal bytes are pinned in the tests
    // of those two functions.
    EXPECT_EQ(v[0].kop + v[0].lichaam,
              verzoekBytes("POST", "/api/chat",
                           chatLichaam("gemma3:4b", "systeem", "vraag", 1300, 0.8, true),
                           server.hostKop()));
}

TEST_F(Chat, AntwoordStroomtBinnenEnIsDanKlaar) {
    Gedrag g;
    g.tekst = "Er was eens\neen draak die écht bang was.";
    // The pause between pieces gives the poll below a chance to catch a half-finished text.
    // Without it the reply could be complete before the first look.
    g.stukVertragingMs = 30;
    server.voegToe(g);
    ChatTaak taak = start();
    // Het venster ziet de tekst groeien terwijl het model nog schrijft.
    EXPECT_TRUE(wachtTot([&] {
        // One snapshot for the three conditions, so that they describe the same moment. Separate
        // calls to lees() could mix a text from before the end with a flag from after it.
        ChatToestand t = taak.lees();
        return t.gestart && !t.tekst.empty() && !t.klaar;
    }));
    ChatToestand t = uitkomst(taak);
    EXPECT_EQ(t.tekst, g.tekst);
    EXPECT_TRUE(t.gestart);
    EXPECT_TRUE(t.klaar);
    EXPECT_FALSE(t.afgekapt);
    EXPECT_FALSE(t.fout);
}

TEST_F(Chat, AfgekaptBijDeTokengrensOokZonderChunks) {
    // The same reply with and without chunked transfer has to give the same state. A done_reason
    // of "length" sets afgekapt but still counts as finished, so klaar is true too.
    for (Scenario s : {Scenario::Normaal, Scenario::NietGechunkt}) {
        Gedrag g = metScenario(s);
        g.doneReason = "length";
        ChatToestand t = antwoordOp(g);
        EXPECT_EQ(t.tekst, g.tekst);
        EXPECT_TRUE(t.klaar);
        EXPECT_TRUE(t.afgekapt);
    }
}

TEST_F(Chat, JsonAntwoordInEenKeer) {
    Gedrag g;
    g.tekst = R"({"samenvatting":"kort"})";
    server.voegToe(g);
    ChatToestand t = uitkomst(start(true));
    // The reply itself is JSON, yet it lands in tekst unparsed, in the same field that a streamed
    // answer fills piece by piece.
    EXPECT_EQ(t.tekst, g.tekst);
    EXPECT_TRUE(t.klaar);
}

TEST_F(Chat, FoutregelHalverwegeStoptDeInhoud) {
    Gedrag g;
    g.tekst = "een twee drie vier";
    g.scenario = Scenario::FoutRegel;
    // Two pieces go out before the error line. The space before "drie" belongs to the third piece,
    // so what remains is "een twee" without a trailing space.
    g.na = 2;
    g.fout = "out of memory";
    ChatToestand t = antwoordOp(g);
    EXPECT_EQ(t.fout, "Melding van Ollama: out of memory");
    // An error does not wipe what had already arrived: tekst and fout are both filled, and klaar
    // stays false.
    EXPECT_EQ(t.tekst, "een twee");
    EXPECT_FALSE(t.klaar);
}

TEST_F(Chat, FoutenAlsZinVoorDeGebruiker) {
    const std::string melding = "\r\n\r\nMelding van Ollama: ";
    // The status picks the sentence: 500 and 503 say the model cannot run, 400 and 418 say writing
    // failed. Ollama's message follows after a blank line if there is one; an empty message or a
    // body that is not JSON leaves the bare sentence. A connection closed at once counts as status
    // 0, whereas a reset counts as no connection.
    struct Geval {
        const char* naam;
        Gedrag gedrag;
        std::string fout;
    } gevallen[] = {
        {"500 met melding", metStatus(500, "geheugen op"),
         std::string(FOUT_MODEL_KAN_NIET_DRAAIEN) + melding + "geheugen op"},
        {"503 met lege melding", metStatus(503), std::string(FOUT_MODEL_KAN_NIET_DRAAIEN)},
        {"400", metStatus(400, "slecht"), std::string(FOUT_SCHRIJVEN_MISLUKT) + melding + "slecht"},
        {"lichaam zonder JSON", ruwAntwoord("HTTP/1.1 418 x\r\n\r\nthee"),
         std::string(FOUT_SCHRIJVEN_MISLUKT)},
        {"meteen gesloten: status 0", metScenario(Scenario::AccepteerEnSluit),
         std::string(FOUT_SCHRIJVEN_MISLUKT)},
        {"reset voor het antwoord", metScenario(Scenario::Reset),
         std::string(FOUT_GEEN_VERBINDING_GEBRUIKER)},
        {"halverwege gesloten", metScenario(Scenario::SluitHalverwege, 2),
         std::string(FOUT_AFGEBROKEN)},
    };
    // Each round queues one behaviour and waits for the request to finish, so no reply is left
    // over for the next case.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ChatToestand t = antwoordOp(g.gedrag);
        EXPECT_EQ(t.fout, g.fout);
        EXPECT_FALSE(t.klaar);
    }
}

TEST_F(Chat, OnbekendModelGeeftDeDownloadzinMetDeMeldingVanOllama) {
    ChatToestand t = uitkomst(startGesprek("llama9", "s", "u", 900, 0.3, false, server.adres()));
    std::string verwacht(FOUT_NIET_GEDOWNLOAD);
    verwacht += "\r\n\r\nMelding van Ollama: model \"llama9\" not found, try pulling it first";
    EXPECT_EQ(t.fout, verwacht);
    // A refusal by status leaves gestart false; the request has ended without a reply ever having
    // begun.
    EXPECT_FALSE(t.gestart);
}

TEST(ChatZonderServer, GeenVerbindingBinnenEnkeleSeconden) {
    auto begin = std::chrono::steady_clock::now();
    ChatTaak taak = startGesprek("m", "s", "u", 900, 0.3, false, testhulp::adresZonderServer());
    ASSERT_TRUE(wachtTot([&] { return taak.afgelopen(); }));
    EXPECT_EQ(taak.lees().fout, FOUT_GEEN_VERBINDING_GEBRUIKER);
    // The bound covers the whole path, from starting the worker to the error being in the state,
    // so a refused connection may not linger until some long read limit.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(4));
}

TEST_F(Chat, RuweStroomZonderChunksEnLaatsteRegelZonderRegelopvoer) {
    // No Transfer-Encoding here, so the body runs until the connection closes. "a" is added; the
    // non-JSON line, the empty line and the list are skipped; content 5 adds nothing and the
    // string "true" does not finish the reply. The last line, without a newline, still supplies
    // "c" and the end.
    Gedrag g = ruwAntwoord(
        "HTTP/1.1 200 OK\r\nContent-Type: application/x-ndjson\r\n\r\n"
        "{\"message\":{\"content\":\"a\"},\"done\":false}\n"
        "geen json\n"
        "\n"
        "{\"message\":{\"content\":\"b\xff\"},\"done\":false}\r\n"
        "[1,2]\n"
        "{\"message\":{\"content\":5},\"done\":\"true\"}\n"
        "{\"message\":{\"content\":\"c\"},\"done\":true,\"done_reason\":\"length\"}");
    ChatToestand t = antwoordOp(g);
    // The invalid byte ff becomes U+FFFD. The literal is split because a "c" directly after \xBD
    // would be read as another hex digit.
    EXPECT_EQ(t.tekst,
              "ab\xEF\xBF\xBD"
              "c");
    EXPECT_TRUE(t.klaar);
    EXPECT_TRUE(t.afgekapt);
    EXPECT_FALSE(t.fout);
}

TEST(StroomRegel, WatEenRegelZegt) {
    // In fout and inhoud, {} means absent and "" means present but empty; the case with an empty
    // content needs that difference.
    struct Geval {
        const char* regel;
        std::optional<std::string> fout, inhoud;
        bool klaar, afgekapt;
    } gevallen[] = {
        {"  \r\n", {}, {}, false, false},
        {"{kapot", {}, {}, false, false},
        {"\"tekst\"", {}, {}, false, false},
        {R"({"error":"weg","message":{"content":"x"},"done":true})",
         "Melding van Ollama: weg",
         {},
         false,
         false},
        {R"({"error":5,"message":{"content":"x"}})", {}, "x", false, false},
        {R"({"message":{"content":""},"done":true})", {}, "", true, false},
        {R"({"done":true,"done_reason":"stop"})", {}, {}, true, false},
        {R"({"done":false,"done_reason":"length"})", {}, {}, false, false},
        {R"({"message":"x","done":1})", {}, {}, false, false},
        {"\xC2\xA0{\"message\":{\"content\":\"nbsp\"}}\xE3\x80\x80", {}, "nbsp", false, false},
        {R"({"message":{"content":"a","content":"b"}})", {}, "b", false, false},
        {R"({"message":{"content":"a"},"message":5})", {}, {}, false, false},
        {R"({"message":{"x":{"content":"diep"}}})", {}, {}, false, false},
        {R"({"error":"x","error":5,"done":true,"done":false})", {}, {}, false, false},
        {R"({"done":true,"done_reason":"length"} x)", {}, {}, false, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.regel);
        // A textual error beats the rest of the line: content "x" and done true are then dropped.
        // An error of another type is ignored. For double keys the last one counts, so error "x"
        // followed by 5 is no error. "length" cuts off only together with done true, and anything
        // after the object voids the whole line.
        StroomRegel r = leesStroomRegel(g.regel);
        EXPECT_EQ(r.fout, g.fout);
        EXPECT_EQ(r.inhoud, g.inhoud);
        EXPECT_EQ(r.klaar, g.klaar);
        EXPECT_EQ(r.afgekapt, g.afgekapt);
    }
}

TEST(GebruikersFout, RegelsInVolgorde) {
    // Ends in an open bracket on purpose: each case adds the raw error and its own closing
    // bracket, hence the double "))" in the expected sentences.
    const std::string onderbroken =
        "De verbinding met Ollama is onderbroken. Probeer het nog eens.\r\n\r\n(";
    struct Geval {
        const char* ruw;
        bool gestart;
        std::string zin;
    } gevallen[] = {
        {"geen verbinding met Ollama", true, std::string(FOUT_GEEN_VERBINDING_GEBRUIKER)},
        {"reset (os error 10054)", false, std::string(FOUT_GEEN_VERBINDING_GEBRUIKER)},
        {"reset (os error 10054)", true, onderbroken + "reset (os error 10054))"},
        {"te lang (os error 10060)", false, std::string(FOUT_TE_LANG_GEEN_ANTWOORD)},
        {"Melding van Ollama: x", true, "Melding van Ollama: x"},
        {"te lang (os error 10060)", true, onderbroken + "te lang (os error 10060))"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.ruw);
        // gestart decides how a system error reads: code 10054 before the start means no
        // connection, after it an interruption. Likewise 10060 before the start means it took too
        // long. A missing connection keeps its sentence even after the start, and a message from
        // Ollama passes through unchanged.
        EXPECT_EQ(gebruikersFout(g.ruw, g.gestart), g.zin);
    }
}

TEST_F(Chat, StopTijdensWachtenEindigtSnelEnLegtNietsVast) {
    Gedrag g;
    g.tekst = "een twee drie";
    g.scenario = Scenario::Hangt;
    g.na = 2;
    server.voegToe(g);
    ChatTaak taak = start();
    // Waits for both pieces first; from here on the server sends nothing more, so the text after
    // the stop can be compared exactly.
    ASSERT_TRUE(wachtTot([&] { return taak.lees().tekst == "een twee"; }));
    // Gives the worker time to be waiting for data again, which is the situation this test is
    // about.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto begin = std::chrono::steady_clock::now();
    stopVerzoek(taak);
    ASSERT_TRUE(wachtTot([&] { return taak.afgelopen(); }, 5000));
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
    ChatToestand t = taak.lees();
    EXPECT_EQ(t.tekst, "een twee");
    EXPECT_FALSE(t.klaar);
    // Stopping is neither success nor failure: the partial text remains, but klaar and fout both
    // stay unset.
    EXPECT_FALSE(t.fout);
}

TEST_F(Chat, StopVoordatDeServerAntwoordtGaatNietVerloren) {
    Gedrag g;
    // A whole minute of silence, so a request that ends within the wait below can have ended only
    // through the stop.
    g.startVertragingMs = 60000;
    server.voegToe(g);
    ChatTaak taak = start();
    stopVerzoek(taak);  // waarschijnlijk nog voor de socket in het vak zit
    ASSERT_TRUE(wachtTot([&] { return taak.afgelopen(); }, 5000));
    ChatToestand t = taak.lees();
    EXPECT_FALSE(t.gestart);
    EXPECT_FALSE(t.klaar);
    EXPECT_FALSE(t.fout);
}

TEST_F(Chat, TrageStartGeeftGewoonHetAntwoord) {
    Gedrag g;
    g.startVertragingMs = 300;
    g.tekst = "eindelijk";
    ChatToestand t = antwoordOp(g);
    EXPECT_EQ(t.tekst, "eindelijk");
    EXPECT_TRUE(t.klaar);
}

// Een wekker die telt en opschrijft wat er in de toestand stond toen hij afging.
struct Wekkerteller {
    // Guards keer and gezien, because the alarm may go off on another thread than the one running
    // the test.
    std::mutex slot;
    int keer = 0;
    ChatToestand gezien;

    // The returned function holds this and a bare pointer to the record. The counter must
    // therefore outlive the request, or at least the moment the alarm goes off; the tests wait for
    // that before the counter leaves scope.
    Wekker voor(const ChatTaak& taak) {
        // Een kale wijzer: de wekker leeft in het gedeelde record zelf.
        return [this, g = taak.gedeeld.get()] {
            ChatToestand t;
            {
                // Copies the state under the record's lock and releases it before taking the
                // counter's own, so the two are not held together. It also means the alarm must be
                // called without the record's lock held, otherwise it would block on itself.
                std::lock_guard<std::mutex> s(g->slot);
                t = g->toestand;
            }
            std::lock_guard<std::mutex> s(slot);
            ++keer;
            gezien = t;
        };
    }
    int aantal() {
        std::lock_guard<std::mutex> s(slot);
        return keer;
    }
};

// Precies één keer per verzoek, en pas als het antwoord of de fout in de toestand staat.
TEST_F(Chat, WekkerGaatEenKeerAfAlsHetAntwoordErIs) {
    Gedrag foutregel = metScenario(Scenario::FoutRegel, 2);
    foutregel.fout = "geheugen op";
    struct Geval {
        const char* naam;
        Gedrag gedrag;
        bool json, klaar;
    } gevallen[] = {
        {"stroom", Gedrag{}, false, true},
        {"in één keer", Gedrag{}, true, true},
        {"foutregel", foutregel, false, false},
        {"status 500", metStatus(500, "geheugen op"), false, false},
        {"halverwege gesloten", metScenario(Scenario::SluitHalverwege, 2), false, false},
    };
    for (auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        server.voegToe(g.gedrag);
        Wekkerteller wekker;
        ChatTaak taak = start(g.json);
        // The reply may already be complete at this point. That does not matter for the count: an
        // alarm set late goes off at once.
        zetWekker(taak, wekker.voor(taak));
        ChatToestand t = uitkomst(taak);
        // Counted directly after the worker reports being finished, without further waiting, so
        // the alarm has to have run before that.
        EXPECT_EQ(wekker.aantal(), 1);
        EXPECT_EQ(wekker.gezien.klaar, g.klaar);
        // The alarm finds exactly one of the two: a finished reply or an error. The text it saw
        // must equal the final text, so nothing may be added after it.
        EXPECT_EQ(wekker.gezien.fout.has_value(), !g.klaar);
        EXPECT_EQ(wekker.gezien.tekst, t.tekst);
    }
}

// Een wekker die pas komt als het antwoord er al is, gaat meteen af; een tweede niet meer.
TEST_F(Chat, LateWekkerGaatMeteenAf) {
    ChatTaak taak = start();
    uitkomst(taak);
    Wekkerteller eerste, tweede;
    zetWekker(taak, eerste.voor(taak));
    // No wait between setting and counting: with a finished request, zetWekker has to call the
    // alarm before it returns.
    EXPECT_EQ(eerste.aantal(), 1);
    zetWekker(taak, tweede.voor(taak));
    EXPECT_EQ(tweede.aantal(), 0);
}

TEST_F(Chat, GestoptVerzoekWektNiemand) {
    server.voegToe(metScenario(Scenario::Hangt, 2));
    Wekkerteller wekker;
    ChatTaak taak = start();
    zetWekker(taak, wekker.voor(taak));
    // Waits for some text, so the stop falls in the middle of a reply and not before it.
    ASSERT_TRUE(wachtTot([&] { return !taak.lees().tekst.empty(); }));
    stopVerzoek(taak);
    // Waiting until the worker is done makes the zero below final; counting earlier would prove
    // nothing.
    uitkomst(taak);
    EXPECT_EQ(wekker.aantal(), 0);
}

}  // namespace
