// De server van de soort OpenAI-compatibel als taak: de modellen, de sleutel, de context die de
// server meldt, een server die geen OpenAI spreekt, en nooit ollama.exe starten. Downloaden en
// verwijderen biedt zo'n server niet: een zin, en er gaat niets weg.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "hulp/testmap.h"
#include "ollama/download.h"
#include "ollama/nephulp.h"
#include "ollama/openai.h"
#include "ollama/server.h"
#include "ollama/sleutel.h"
#include "ollama/verwijderen.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/base64.h"

namespace {

using namespace ollama;
using testhulp::wachtTot;

template <class T>
T uitkomst(const Taak<T>& taak) {
    EXPECT_TRUE(wachtTot([&] { return taak.afgelopen(); }));
    return taak.lees();
}

class OpenAiServer : public testhulp::MetNepOllama {
  protected:
    std::vector<int> wachttijden;
    Server doel(std::string bewaardeSleutel = "") {
        return {server.adres(), [this](int ms) { wachttijden.push_back(ms); }, ServerSoort::OpenAI,
                std::move(bewaardeSleutel)};
    }
    void speel(nepollama::OpenAiOpties o) { server.zetModus(nepollama::Modus::OpenAI, o); }
};

TEST_F(OpenAiServer, ModellenEnDeGemeldeContext) {
    auto opties = [](std::optional<std::int64_t> props, std::optional<std::int64_t> model) {
        nepollama::OpenAiOpties o;
        o.propsContext = props;
        o.modelContext = model;
        return o;
    };
    struct Geval {
        const char* naam;
        nepollama::OpenAiOpties opties;
        ServerUitslag uitslag;
        std::optional<std::string> fout;
    } gevallen[] = {
        {"llama.cpp met genoeg context", opties(32768, {}), ServerUitslag::Antwoordt, {}},
        {"llama.cpp met precies genoeg", opties(16384, {}), ServerUitslag::Antwoordt, {}},
        {"llama.cpp met te weinig", opties(8192, {}), ServerUitslag::Onbruikbaar,
         contextTeKlein(8192)},
        {"zonder /props", opties({}, {}), ServerUitslag::Antwoordt, {}},
        {"vLLM met te weinig", opties({}, 4096), ServerUitslag::Onbruikbaar, contextTeKlein(4096)},
        {"vLLM met genoeg", opties({}, 131072), ServerUitslag::Antwoordt, {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        speel(g.opties);
        server.wis();
        ServerToestand t = uitkomst(startServerTaak(doel()));
        EXPECT_EQ(t.uitslag, g.uitslag);
        EXPECT_EQ(t.fout, g.fout);
        if (g.uitslag == ServerUitslag::Antwoordt) {
            ASSERT_TRUE(t.modellen);
            EXPECT_EQ(namenVan(*t.modellen), (std::vector<std::string>{"llama3:8b", "gemma3:4b"}));
        }
        EXPECT_FALSE(t.gestart);
        std::vector<std::string> paden;
        for (const auto& v : server.verzoeken()) paden.push_back(v.methode + " " + v.pad);
        EXPECT_EQ(paden, (std::vector<std::string>{"GET /v1/models", "GET /props"}));
    }
    EXPECT_TRUE(wachttijden.empty());
}

TEST_F(OpenAiServer, SleutelBijElkVerzoekEnZonderSleutelGeweigerd) {
    nepollama::OpenAiOpties o;
    o.sleutel = "sk-school";
    speel(o);
    ServerToestand zonder = uitkomst(startServerTaak(doel()));
    EXPECT_EQ(zonder.uitslag, ServerUitslag::Onbruikbaar);
    EXPECT_EQ(zonder.fout, FOUT_SLEUTEL_GEWEIGERD);
    server.wis();
    ServerToestand met = uitkomst(startServerTaak(doel(*beschermSleutel("sk-school"))));
    EXPECT_EQ(met.uitslag, ServerUitslag::Antwoordt);
    auto v = server.verzoeken();
    ASSERT_EQ(v.size(), 2u);
    for (const auto& z : v) EXPECT_EQ(nepollama::sleutelIn(z), "sk-school") << z.pad;
    EXPECT_EQ(modelLijst(doel(*beschermSleutel("sk-school"))),
              (std::vector<std::string>{"llama3:8b", "gemma3:4b"}));
    EXPECT_EQ(modelLijst(doel()), std::nullopt);
}

TEST_F(OpenAiServer, OnleesbareSleutelVerstuurtNiets) {
    ServerToestand t = uitkomst(startServerTaak(doel(tekst::naarBase64("van elders"))));
    EXPECT_EQ(t.uitslag, ServerUitslag::Onbruikbaar);
    EXPECT_EQ(t.fout, FOUT_SLEUTEL_ONLEESBAAR);
    EXPECT_TRUE(server.verzoeken().empty());
}

// Een server die geen lijst van OpenAI geeft (hier de nagebootste server in de stand Ollama, die
// /v1/models niet kent): de zin zegt wat er mis is.
TEST(OpenAiServerAnders, GeenOpenAiServer) {
    nepollama::NepOllama ollama;
    ServerToestand t = uitkomst(startServerTaak({ollama.adres(), {}, ServerSoort::OpenAI, ""}));
    EXPECT_EQ(t.uitslag, ServerUitslag::Onbruikbaar);
    EXPECT_EQ(t.fout, metWaarde(FOUT_GEEN_OPENAI_SERVER, ollama.adres()));
    // De nagebootste Ollama vindt een verzoek aan /v1/models geen verzoek van Inktvonk.
    ASSERT_EQ(ollama.verzoeken().size(), 1u);
    EXPECT_EQ(ollama.verzoeken()[0].pad, "/v1/models");
}

// Op deze computer, zonder antwoord en met ollama.exe in PATH: niets gestart, niet gewacht.
TEST(OpenAiServerAnders, StartNooitOllama) {
    testhulp::TestMap map;
    const std::string programma = map / "ollama.exe", gestart = map / "gestart.txt";
    testhulp::schrijfBestand(programma, "#!/bin/sh\necho \"$@\" >> '" + gestart + "'\n");
    ::chmod(programma.c_str(), 0755);
    testhulp::Omgeving pad("PATH", map.pad());
    std::vector<int> wachttijden;
    Server s{testhulp::adresZonderServer(), [&](int ms) { wachttijden.push_back(ms); },
             ServerSoort::OpenAI, ""};
    ServerToestand t = uitkomst(startServerTaak(s));
    EXPECT_EQ(t.uitslag, ServerUitslag::GeenAntwoord);
    EXPECT_FALSE(t.gestart);
    EXPECT_TRUE(wachttijden.empty());
    EXPECT_FALSE(systeem::bestaat(gestart));
    EXPECT_EQ(uitkomst(startServerTaak({"8.8.8.8:8080", {}, ServerSoort::OpenAI, ""})).uitslag,
              ServerUitslag::Geweigerd);
}

TEST_F(OpenAiServer, DownloadenEnVerwijderenBiedtDezeServerNiet) {
    speel({});
    DownloadToestand d = uitkomst(startDownload("gemma3:12b", doel()));
    EXPECT_EQ(d.fout, FOUT_DOWNLOAD_NIET_AANGEBODEN);
    EXPECT_FALSE(d.gestart);
    VerwijderToestand v = uitkomst(startVerwijderen("gemma3:4b", doel()));
    EXPECT_TRUE(v.klaar);
    EXPECT_FALSE(v.gelukt);
    EXPECT_EQ(v.melding, FOUT_VERWIJDEREN_NIET_AANGEBODEN);
    EXPECT_TRUE(server.verzoeken().empty());
}

TEST(ServerUitInstellingen, AdresSoortEnSleutel) {
    gegevens::Instellingen i = gegevens::Json::object();
    Server standaard = serverUitInstellingen(i);
    EXPECT_EQ(standaard.adres, SERVER_ADRES);
    EXPECT_EQ(standaard.soort, ServerSoort::Ollama);
    EXPECT_EQ(standaard.sleutel, "");
    gegevens::zetModelServer(i, "192.168.1.20:8080");
    gegevens::zetModelServerSoort(i, ServerSoort::OpenAI);
    gegevens::zetModelServerSleutel(i, "QUJD");
    Server s = serverUitInstellingen(i);
    EXPECT_EQ(s.adres, "192.168.1.20:8080");
    EXPECT_EQ(s.soort, ServerSoort::OpenAI);
    EXPECT_EQ(s.sleutel, "QUJD");
}

}  // namespace
