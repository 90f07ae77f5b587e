// De modellenlijst, het vinden van ollama.exe en het starten en afwachten van de server.
#include "ollama/server.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "hulp/testmap.h"
#include "ollama/nephulp.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

using namespace ollama;
using nepollama::Gedrag;
using nepollama::metStatus;
using nepollama::ruwAntwoord;
using testhulp::Omgeving;
using testhulp::TestMap;

// Ties the behaviour to the path of the model list.
Gedrag opTags(Gedrag g) {
    g.pad = "/api/tags";
    return g;
}

// The header gives no Content-Length, so the body lasts until the connection closes.
Gedrag tagsLichaam(const std::string& json) {
    return opTags(ruwAntwoord("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n" + json));
}

class Modellenlijst : public testhulp::MetNepOllama {};

TEST_F(Modellenlijst, NamenInDeVolgordeVanDeServer) {
    server.zetModellen({"llama3:8b", "gemma3:4b", "mistral:7b"});
    EXPECT_EQ(modelLijst(server.adres()),
              (std::vector<std::string>{"llama3:8b", "gemma3:4b", "mistral:7b"}));
    server.zetModellen({});
    // An empty list means that the server answered without models. That is different from nullopt,
    // which means no usable answer.
    EXPECT_EQ(modelLijst(server.adres()), std::vector<std::string>{});
}

TEST_F(Modellenlijst, VreemdeAntwoorden) {
    using Lijst = std::vector<std::string>;
    // A wrong status, broken JSON or a closed connection gives nullopt; readable JSON of an
    // unexpected form gives an empty list. Within the list unusable elements are skipped one by
    // one: a number as name, a missing name and a bare string drop out, so a and d remain.
    struct Geval {
        const char* naam;
        Gedrag gedrag;
        ModelLijst lijst;
    } gevallen[] = {
        {"status 500", opTags(metStatus(500, "kapot")), std::nullopt},
        {"geen JSON", tagsLichaam("{\"models\":["), std::nullopt},
        {"models ontbreekt", tagsLichaam("{}"), Lijst{}},
        {"models is geen lijst", tagsLichaam("{\"models\":{\"name\":\"a\"}}"), Lijst{}},
        {"geen object", tagsLichaam("[1]"), Lijst{}},
        {"elementen zonder tekstnaam",
         tagsLichaam(R"({"models":[{"name":"a"},{"name":5},)"
                     R"({"model":"b"},"c",{"name":"d"}]})"),
         Lijst{"a", "d"}},
        {"meteen gesloten", opTags(nepollama::metScenario(nepollama::Scenario::AccepteerEnSluit)),
         std::nullopt},
    };
    for (auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        server.voegToe(g.gedrag);
        EXPECT_EQ(modelLijst(server.adres()), g.lijst);
    }
}

TEST(ModellenlijstZonderServer, GeenAntwoord) {
    EXPECT_EQ(modelLijst(testhulp::adresZonderServer()), std::nullopt);
}

TEST(Zoekpad, SplitsenZoalsWindows) {
    using Lijst = std::vector<std::string>;
    // Quotes are removed and a semicolon between them does not split, even if the closing quote is
    // missing. So a"b"c becomes abc and "open;b stays one part. Empty parts are kept: ;; gives
    // three, but an empty path gives none.
    struct Geval {
        const char* pad;
        Lijst delen;
    } gevallen[] = {
        {"", {}},
        {"a", {"a"}},
        {"a;b", {"a", "b"}},
        {"a;", {"a", ""}},
        {";;", {"", "", ""}},
        {R"("C:\Program Files;x";D:\y)", {R"(C:\Program Files;x)", R"(D:\y)"}},
        {R"(a"b"c)", {"abc"}},
        {R"("open;b)", {"open;b"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.pad);
        EXPECT_EQ(splitsZoekpad(g.pad), g.delen);
    }
}

// Een map met een nep-ollama.exe: een script dat opschrijft waarmee het gestart werd.
class NepProgramma {
  public:
    explicit NepProgramma(const std::string& map) : map_(map) {
        (void)systeem::maakMappen(map);
        pad_ = systeem::padSamen(map, "ollama.exe");
        // The script appends its arguments to gestart.txt. Appending matters: a second start would
        // add a line instead of hiding behind the first.
        testhulp::schrijfBestand(pad_, "#!/bin/sh\necho \"$@\" >> '" + gestart() + "'\n");
        ::chmod(pad_.c_str(), 0755);
    }
    const std::string& pad() const { return pad_; }
    std::string gestart() const { return systeem::padSamen(map_, "gestart.txt"); }

  private:
    std::string map_, pad_;
};

class ServerZoeken : public testing::Test {
  protected:
    TestMap map;
    std::string lokaal = map / "Lokaal";
    std::string lokaalProgramma = systeem::padSamen(lokaal, "Programs/Ollama/ollama.exe");
    // Optional, so that a test decides when the environment changes. A new emplace first destroys
    // the previous value and then builds the next one.
    std::optional<Omgeving> pad, lokaleAppData;

    void zet(const std::string& zoekpad, bool metLokaal = true) {
        pad.emplace("PATH", zoekpad);
        lokaleAppData.emplace("LOCALAPPDATA", metLokaal ? std::optional(lokaal) : std::nullopt);
    }
};

TEST_F(ServerZoeken, PathGaatVoorLocalAppDataEnMappenTellenNiet) {
    (void)systeem::maakMappen(map / "A/ollama.exe");
    NepProgramma b(map / "B");
    NepProgramma l(systeem::ouderMap(lokaalProgramma));
    // The first folder does not exist and the second holds only a folder named ollama.exe, so the
    // search has to go on to B. After that each call to zet removes one more possibility, until
    // nothing is found.
    zet(map / "leeg" + ";" + map / "A" + ";" + map / "B");
    EXPECT_EQ(vindServer(), b.pad());
    zet(map / "A");
    EXPECT_EQ(vindServer(), lokaalProgramma);
    zet(map / "A", false);
    EXPECT_EQ(vindServer(), std::nullopt);
}

TEST_F(ServerZoeken, MapTussenAanhalingstekens) {
    NepProgramma p(map / "met;puntkomma");
    zet("\"" + map / "met;puntkomma" + "\"", false);
    EXPECT_EQ(vindServer(), p.pad());
}

TEST_F(ServerZoeken, NooitUitDeHuidigeMap) {
    // Both programs can be reached from the folder hier, one directly and one through
    // Programs/Ollama. A search that accepted relative paths would therefore find something.
    NepProgramma hier(map / "hier");
    NepProgramma hierLokaal(map / "hier/Programs/Ollama");
    std::string oud = std::filesystem::current_path();
    ASSERT_EQ(::chdir((map / "hier").c_str()), 0);
    zet(";.;hier", false);
    auto gevonden = vindServer();
    // Set directly and not through zet, which can only fill in the absolute folder or leave the
    // variable out.
    pad.emplace("PATH", "/nergens");
    lokaleAppData.emplace("LOCALAPPDATA", ".");
    auto viaLokaal = vindServer();
    // The results are kept in variables and checked only after the old folder is restored.
    // Otherwise a failed check could leave later tests in the wrong folder.
    ASSERT_EQ(::chdir(oud.c_str()), 0);
    EXPECT_EQ(gevonden, std::nullopt);
    EXPECT_EQ(viaLokaal, std::nullopt);
}

class ServerStarten : public ServerZoeken {
  protected:
    std::vector<int> wachttijden;
    // The wait function records the requested time instead of sleeping, so tests can check the
    // waiting pattern without losing that time.
    Server server{testhulp::adresZonderServer(), [this](int ms) { wachttijden.push_back(ms); }};
};

TEST_F(ServerStarten, DraaitAlDanNietsStarten) {
    nepollama::NepOllama nep;
    // The program can be found here, so the missing gestart.txt shows that a running server is
    // left alone and not that there was nothing to start.
    NepProgramma p(map / "bin");
    zet(map / "bin");
    server.adres = nep.adres();
    EXPECT_EQ(zorgVoorServer(server), (std::vector<std::string>{"llama3:8b", "gemma3:4b"}));
    EXPECT_TRUE(wachttijden.empty());
    EXPECT_FALSE(systeem::bestaat(p.gestart()));
}

TEST_F(ServerStarten, NietGevondenGeenAntwoordZonderWachten) {
    zet(map / "leeg", false);
    EXPECT_EQ(zorgVoorServer(server), std::nullopt);
    // Without a program there is nothing to wait for, so the search gives up at once.
    EXPECT_TRUE(wachttijden.empty());
}

TEST_F(ServerStarten, StartMetServeEnWachtTotHijAntwoordt) {
    NepProgramma p(map / "bin");
    zet(map / "bin");
    std::unique_ptr<nepollama::NepOllama> laat;
    server.wacht = [&](int ms) {
        wachttijden.push_back(ms);
        if (wachttijden.size() == 3) {
            nepollama::Opties o;
            o.poort = static_cast<std::uint16_t>(std::stoi(server.adres.substr(10)));
            laat = std::make_unique<nepollama::NepOllama>(o);
        }
    };
    EXPECT_EQ(zorgVoorServer(server), (std::vector<std::string>{"llama3:8b", "gemma3:4b"}));
    EXPECT_EQ(wachttijden, (std::vector<int>{1000, 1000, 1000}));
    // The started script runs as a separate process and may write its file later than the server
    // answers.
    ASSERT_TRUE(testhulp::wachtTot([&] { return systeem::bestaat(p.gestart()); }));
    // Exactly one line with one argument: the program was started once, despite the repeated
    // attempts.
    EXPECT_EQ(testhulp::leesBestand(p.gestart()), "serve\n");
}

TEST_F(ServerStarten, NaVijftienPogingenGeenAntwoord) {
    NepProgramma p(map / "bin");
    zet(map / "bin");
    EXPECT_EQ(zorgVoorServer(server), std::nullopt);
    // The script ends without ever answering, so all attempts are used: 15 waits of 1000 ms, which
    // is 15 seconds with a real wait function.
    EXPECT_EQ(wachttijden, std::vector<int>(15, 1000));
}

}  // namespace
