// Modellen beheren tegen de nagebootste server: downloaden (gelukt, gestopt en hervat, de
// storingen), verwijderen, een chat met een model dat er niet is, de trage eerste token, de
// server starten als werk dat gestopt kan worden, en een server op een ander adres.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "gegevens/instellingen.h"
#include "hulp/testmap.h"
#include "ollama/chat.h"
#include "ollama/download.h"
#include "ollama/nephulp.h"
#include "ollama/server.h"
#include "ollama/tekstvorm.h"
#include "ollama/verwijderen.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

using namespace ollama;
using namespace std::chrono_literals;
using testhulp::wachtTot;

// The two parts of 2'000'000 and 1'000 bytes from standaardBibliotheek together; change them there
// and this must follow.
constexpr std::uint64_t KLEIN_TOTAAL = 2'001'000;  // klein:test in de bibliotheek van de server

// Waits for the task to finish and then reads its last state. EXPECT is used because ASSERT cannot
// be used in a function that returns a value; after a timeout the test has failed, but continues
// with the state of that moment.
template <class T>
T uitkomst(const Taak<T>& taak) {
    EXPECT_TRUE(wachtTot([&] { return taak.afgelopen(); }));
    return taak.lees();
}

class Beheer : public testhulp::MetNepOllama {
  protected:
    // Each test starts with an empty model list, so what is in it later was put there by the test
    // or by a download.
    void SetUp() override { server.zetModellen({}); }
    // Every call starts from fresh options, so an earlier fault or speed does not linger. Speed 0
    // means the server does not wait between steps.
    void pullMet(nepollama::PullStoring storing, std::uint64_t bytesPerSeconde = 0) {
        nepollama::PullOpties p;
        p.storing = storing;
        p.bytesPerSeconde = bytesPerSeconde;
        server.zetPull(p);
    }
};

TEST_F(Beheer, DeLijstMetGrootteEnParameters) {
    server.zetModellen({"gemma3:4b"});
    ModelDetails d = modelDetails(server.adres());
    ASSERT_TRUE(d);
    ASSERT_EQ(d->size(), 1u);
    EXPECT_EQ((*d)[0].naam, "gemma3:4b");
    EXPECT_GE((*d)[0].grootte, 3'338'801'804u);
    EXPECT_EQ((*d)[0].parameters, "4.3B");
    auto opTags = [](std::string ruw) {
        nepollama::Gedrag g = nepollama::ruwAntwoord(std::move(ruw));
        // Ties the raw answer to the list request alone.
        g.pad = "/api/tags";
        return g;
    };
    // Een grootte of parametertal van het verkeerde soort telt als onbekend.
    server.voegToe(opTags(
        "HTTP/1.1 200 OK\r\n\r\n"
        R"({"models":[{"name":"a","size":-1,"details":{"parameter_size":7}},{"name":"b"}]})"));
    EXPECT_EQ(modelDetails(server.adres()), (std::vector<ModelInfo>{{"a", 0, ""}, {"b", 0, ""}}));
    server.voegToe(opTags(""));
    // No usable answer gives nullopt, which must remain distinct from a server that answers with
    // an empty list.
    EXPECT_EQ(modelDetails(server.adres()), std::nullopt);
}

TEST_F(Beheer, DownloadenTotHetModelInDeLijstStaat) {
    DownloadToestand t = uitkomst(startDownload("klein:test", server.adres()));
    EXPECT_TRUE(t.klaar);
    EXPECT_EQ(t.fout, std::nullopt);
    EXPECT_EQ(t.totaal, KLEIN_TOTAAL);
    EXPECT_EQ(t.gedaan, KLEIN_TOTAAL);
    EXPECT_EQ(modelLijst(server.adres()), std::vector<std::string>{"klein:test"});
    auto v = server.verzoeken();
    // Two requests: the download itself and the list asked for just above. The first is compared
    // byte for byte, Host header included.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].kop + v[0].lichaam,
              verzoekBytes("POST", "/api/pull", pullLichaam("klein:test"), server.hostKop()));
}

TEST_F(Beheer, GestoptLegtNietsVastEnDeVolgendeKeerGaatHetVerder) {
    // At this speed the 2'001'000 bytes take about two seconds, long enough to stop halfway.
    pullMet(nepollama::PullStoring::Geen, 1'000'000);
    DownloadTaak taak = startDownload("klein:test", server.adres());
    // Stopping before the first bytes arrive would leave nothing to resume, so the test waits for
    // progress first.
    ASSERT_TRUE(wachtTot([&] { return taak.lees().gedaan > 0; }));
    taak.stop();
    DownloadToestand t = uitkomst(taak);
    EXPECT_FALSE(t.klaar);
    // Stopping by choice is not a failure: the task ends without klaar and without an error text.
    EXPECT_EQ(t.fout, std::nullopt);
    EXPECT_LT(t.gedaan, KLEIN_TOTAAL);
    // The server keeps its count on its own side, so it is polled here instead of read once.
    ASSERT_TRUE(wachtTot([&] { return server.alBinnen("klein:test") > 0; }));
    EXPECT_EQ(modelLijst(server.adres()), std::vector<std::string>{});

    pullMet(nepollama::PullStoring::Geen);
    // The same model again, now at full speed. The server counts on from the bytes it kept, so
    // gedaan still ends at the full total.
    t = uitkomst(startDownload("klein:test", server.adres()));
    EXPECT_TRUE(t.klaar);
    EXPECT_EQ(t.gedaan, KLEIN_TOTAAL);
    EXPECT_EQ(modelLijst(server.adres()), std::vector<std::string>{"klein:test"});
}

// The three faults reach the client differently: an error line right after the manifest status, an
// error line during a part, and a stream that breaks off without an ending. The last case resumes
// from the bytes kept by the one before it, since both use the same model and server.
TEST_F(Beheer, StoringenGevenEenZinVoorDeSchrijver) {
    struct Geval {
        const char* naam;
        nepollama::PullStoring storing;
        std::string model, fout;
    } gevallen[] = {
        {"onbekende naam", nepollama::PullStoring::Geen, "gemma9:1b",
         metWaarde(FOUT_MODEL_ONBEKEND, "gemma9:1b")},
        {"schijf vol", nepollama::PullStoring::SchijfVol, "klein:test",
         std::string(FOUT_SCHIJF_VOL)},
        {"verbinding weg", nepollama::PullStoring::Verbroken, "klein:test",
         std::string(FOUT_DOWNLOAD_ONDERBROKEN)},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        pullMet(g.storing);
        DownloadToestand t = uitkomst(startDownload(g.model, server.adres()));
        EXPECT_FALSE(t.klaar);
        EXPECT_EQ(t.fout, g.fout);
    }
    // None of the failed downloads may leave a model in the list, not even with part of it
    // received.
    EXPECT_EQ(modelLijst(server.adres()), std::vector<std::string>{});
}

TEST(DownloadZonderServer, GeenVerbinding) {
    DownloadToestand t = uitkomst(startDownload("klein:test", testhulp::adresZonderServer()));
    EXPECT_EQ(t.fout, FOUT_GEEN_VERBINDING_GEBRUIKER);
}

// Removes the same model twice, first as a task and then with the direct call. The second attempt
// gets a 404 from the server, which must become a sentence for the user that names the model.
TEST_F(Beheer, Verwijderen) {
    server.zetModellen({"gemma3:4b", "llama3:8b"});
    VerwijderToestand t = uitkomst(startVerwijderen("gemma3:4b", server.adres()));
    EXPECT_TRUE(t.gelukt);
    EXPECT_EQ(t.melding, metWaarde(MODEL_VERWIJDERD, "gemma3:4b"));
    EXPECT_EQ(modelLijst(server.adres()), std::vector<std::string>{"llama3:8b"});
    t = verwijderModel("gemma3:4b", server.adres());
    EXPECT_FALSE(t.gelukt);
    EXPECT_EQ(t.melding, metWaarde(FOUT_VERWIJDEREN_ONBEKEND, "gemma3:4b"));
    auto v = server.verzoeken();
    ASSERT_FALSE(v.empty());
    // The removal was the first request of this test, so it stands at index 0, before the list
    // request and the second attempt.
    EXPECT_EQ(v[0].kop + v[0].lichaam,
              verzoekBytes("DELETE", "/api/delete", R"({"model":"gemma3:4b"})", server.hostKop()));
}

// A missing model yields two things: an error text in which our own sentence is followed by the
// server's message, and the name in ontbrekendModel, from which the question about downloading is
// built.
TEST_F(Beheer, ChatMetEenModelDatErNietIs) {
    server.zetModellen({"llama3:8b"});
    ChatToestand t =
        uitkomst(startGesprek("gemma3:4b", "systeem", "vraag", 1300, 0.8, false, server.adres()));
    EXPECT_EQ(t.ontbrekendModel, "gemma3:4b");
    EXPECT_EQ(t.fout, std::string(FOUT_NIET_GEDOWNLOAD) +
                          "\r\n\r\nMelding van Ollama: model \"gemma3:4b\" not found, try "
                          "pulling it first");
    EXPECT_EQ(metWaarde(VRAAG_MODEL_DOWNLOADEN, *t.ontbrekendModel),
              "Het model gemma3:4b staat niet op deze computer. Wil je het nu downloaden?");
    // Een 404 die niet over het model gaat, biedt geen download aan.
    server.voegToe(nepollama::metStatus(404, "iets anders"));
    t = uitkomst(startGesprek("llama3:8b", "systeem", "vraag", 1300, 0.8, false, server.adres()));
    // The error is still reported, only without a model name to offer.
    EXPECT_EQ(t.ontbrekendModel, std::nullopt);
    EXPECT_TRUE(t.fout);
}

TEST_F(Beheer, DeLaadmeldingTotDeEersteToken) {
    server.zetModellen({"gemma3:4b"});
    nepollama::Gedrag traag;
    // The delay leaves time to read the state before the first token has arrived.
    traag.startVertragingMs = 400;
    server.voegToe(traag);
    ChatTaak taak = startGesprek("gemma3:4b", "systeem", "vraag", 1300, 0.8, false, server.adres());
    ChatToestand begin = taak.lees();
    EXPECT_FALSE(begin.eersteToken);
    // The limit lies at exactly eight seconds: 7999 ms is too early, 8 s is enough. The moment is
    // passed in as an argument, so the test does not have to wait that long.
    EXPECT_FALSE(laadmeldingNodig(begin.begin, begin.begin + 7999ms, begin.eersteToken));
    EXPECT_TRUE(laadmeldingNodig(begin.begin, begin.begin + 8s, begin.eersteToken));
    ChatToestand eind = uitkomst(taak);
    EXPECT_TRUE(eind.klaar);
    EXPECT_TRUE(eind.eersteToken);
    // The start time must not shift while the task runs, or the loading message would be measured
    // from the wrong moment. Once a token has arrived, the message stays away even after 60
    // seconds.
    EXPECT_EQ(eind.begin, begin.begin);
    EXPECT_FALSE(laadmeldingNodig(eind.begin, eind.begin + 60s, eind.eersteToken));
}

// Een map met een nep-ollama.exe in PATH: het starten lukt, de server komt er zelf pas later.
class ServerStart : public testing::Test {
  protected:
    testhulp::TestMap map;
    // Optional because the values depend on the folder that SetUp fills. Declared after map, they
    // are also destroyed before it.
    std::optional<testhulp::Omgeving> pad, lokaal;
    void SetUp() override {
        std::string programma = systeem::padSamen(map / "bin", "ollama.exe");
        (void)systeem::maakMappen(map / "bin");
        // The script ends at once with code 0, so starting it succeeds but brings no server to
        // life. It needs the execute permission set below to run at all.
        testhulp::schrijfBestand(programma, "#!/bin/sh\nexit 0\n");
        ::chmod(programma.c_str(), 0755);
        pad.emplace("PATH", map / "bin");
        lokaal.emplace("LOCALAPPDATA", std::nullopt);
    }
};

TEST_F(ServerStart, OpEenWerkdraadTotDeServerAntwoordt) {
    nepollama::Opties o;
    // The imitation server only starts answering after 1.5 seconds, so the task first finds
    // nothing, starts the program and has to wait.
    o.startNaMs = 1500;
    o.modellen = {"gemma3:4b"};
    nepollama::NepOllama traag(o);
    ServerTaak taak = startServerTaak({traag.adres(), {}});
    // Catches the waiting phase while it lasts, which shows that the task reports it in between
    // and not just its final result.
    ASSERT_TRUE(wachtTot([&] { return taak.lees().wachtOpStart(); }));
    ServerToestand t = uitkomst(taak);
    EXPECT_EQ(t.uitslag, ServerUitslag::Antwoordt);
    EXPECT_TRUE(t.gestart);
    ASSERT_TRUE(t.modellen);
    EXPECT_EQ(namenVan(*t.modellen), std::vector<std::string>{"gemma3:4b"});
}

TEST_F(ServerStart, StoppenBeeindigtHetWachtenMeteen) {
    nepollama::Opties o;
    // Ten minutes, far longer than the test runs, so only stop() can end the waiting.
    o.startNaMs = 600'000;
    nepollama::NepOllama nooit(o);
    ServerTaak taak = startServerTaak({nooit.adres(), {}});
    ASSERT_TRUE(wachtTot([&] { return taak.lees().wachtOpStart(); }));
    taak.stop();
    // Ruim binnen de vijftien seconden van het wachten.
    EXPECT_TRUE(wachtTot([&] { return taak.afgelopen(); }, 5000));
    // A stopped task has reached no verdict, so the result is still Bezig.
    EXPECT_EQ(taak.lees().uitslag, ServerUitslag::Bezig);
}

// A startable program is present in PATH through the fixture, so gestart being false shows that
// the refusal comes before any attempt to start.
TEST_F(ServerStart, EenAdresBuitenHuisWordtGeweigerdZonderIetsTeStarten) {
    ServerToestand t = uitkomst(startServerTaak({"8.8.8.8:11434", {}}));
    EXPECT_EQ(t.uitslag, ServerUitslag::Geweigerd);
    EXPECT_EQ(t.fout, metWaarde(FOUT_ADRES_BUITEN, "8.8.8.8"));
    EXPECT_FALSE(t.gestart);
}

TEST(AndereServer, DeInstellingEnDeHostKopNoemenDeGekozenServer) {
    // Empty settings fall back to the standard address.
    EXPECT_EQ(gegevens::modelServer(gegevens::Json::object()), SERVER_ADRES);
    nepollama::Opties o;
    o.ip = "127.0.0.2";
    o.modellen = {"gemma3:12b"};
    nepollama::NepOllama tweede(o);
    gegevens::Instellingen inst = gegevens::Json::object();
    gegevens::zetModelServer(inst, tweede.adres());
    EXPECT_EQ(modelLijst(gegevens::modelServer(inst)), std::vector<std::string>{"gemma3:12b"});
    auto v = tweede.verzoeken();
    ASSERT_EQ(v.size(), 1u);
    // The line breaks on both sides make sure the whole header line matches, so an extra digit in
    // the port would not slip through.
    EXPECT_NE(v[0].kop.find("\r\nHost: 127.0.0.2:" + std::to_string(tweede.poort()) + "\r\n"),
              std::string::npos);
    EXPECT_EQ(tweede.afwijkingen(), std::vector<std::string>{});
}

}  // namespace
