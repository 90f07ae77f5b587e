// De keuze van het model voor een taak, tegen het nagebootste scherm en de nagebootste server.
#include "venster/modelkeuze.h"

#include <gtest/gtest.h>

#include "gegevens/logboek.h"
#include "hulp/nepscherm.h"
#include "hulp/testmap.h"
#include "ollama/nephulp.h"

namespace {

using namespace gegevens;
using venster::Bediening;

// Members are built in declaration order, so the folder must stay first: the environment values
// and the path of the new story are derived from it. The server of the base class already exists
// by then, which is why its address can be passed on here.
class Modelkeuze : public testhulp::MetNepOllama {
  protected:
    testhulp::TestMap map;
    testhulp::Omgeving appdata{"APPDATA", map / "data"};
    // Geen ollama.exe te vinden: zonder server blijft het bij één poging.
    testhulp::Omgeving pad{"PATH", map / "leeg"};
    testhulp::Omgeving lokaal{"LOCALAPPDATA", std::nullopt};
    testhulp::NepScherm scherm;
    venster::Venster v{scherm, nieuwVerhaal(map / "nieuw.verhaal"), standaardInstellingen()};
    // The second value replaces the pause between attempts to reach the server. Doing nothing
    // there keeps a test from really sleeping.
    ollama::Server bereik{server.adres(), [](int) {}};

    // Reads the settings again instead of looking in v, so that a test can tell a saved choice
    // from one that only changed in memory.
    std::string bewaardModel() { return tekstVan(laadInstellingen(), instelling::Model); }
};

TEST_F(Modelkeuze, KiestGemma3EnBewaartHet) {
    // The preferred model is deliberately second in the list, so simply taking the first name
    // would fail here.
    server.zetModellen({"llama3:8b", "gemma3:4b"});
    EXPECT_EQ(venster::kiesSchrijfmodel(v, bereik), "gemma3:4b");
    EXPECT_EQ(tekstVan(v.instellingen, instelling::Model), "gemma3:4b");
    EXPECT_EQ(bewaardModel(), "gemma3:4b");
    EXPECT_EQ(scherm.teksten[Bediening::SchrijfStatus], "Ik kijk of Ollama draait...");
    EXPECT_TRUE(scherm.meldingen.empty());
}

TEST_F(Modelkeuze, BewaardModelDatErNogIsBlijftZonderOpslaan) {
    server.zetModellen({"llama3:8b", "gemma3:4b"});
    // Changes only the settings in memory. If a settings file exists afterwards, the choice itself
    // must have written it, although nothing had changed.
    zetTekstWaarde(v.instellingen, instelling::Model, "llama3:8b");
    EXPECT_EQ(venster::kiesNakijkmodel(v, bereik), "llama3:8b");
    EXPECT_FALSE(systeem::bestaat(instellingenPad()));
    // Counts instead of using square brackets, because those would add the missing key. Unlike the
    // choice for writing, the choice for checking leaves the status line alone.
    EXPECT_EQ(scherm.teksten.count(Bediening::SchrijfStatus), 0u);
}

TEST_F(Modelkeuze, VerdwenenModelWordtVervangen) {
    server.zetModellen({"mistral:7b", "llama3:8b"});
    // The stored name is gone and the list holds no gemma3 either, so the first name is what
    // remains. That replacement must also reach the settings file.
    zetTekstWaarde(v.instellingen, instelling::Model, "gemma3:12b");
    EXPECT_EQ(venster::kiesNakijkmodel(v, bereik), "mistral:7b");
    EXPECT_EQ(bewaardModel(), "mistral:7b");
}

TEST_F(Modelkeuze, GeenModellenGeeftEenMelding) {
    server.zetModellen({});
    EXPECT_EQ(venster::kiesSchrijfmodel(v, bereik), std::nullopt);
    // Stops the test when the number is wrong, since the lines below index the list.
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Nog geen schrijfmodel");
    EXPECT_EQ(scherm.meldingen[0].tekst,
              "Er is nog geen schrijfmodel gedownload. Download er een met Ollama (bijvoorbeeld "
              "gemma3:4b of gemma3:12b) en probeer het daarna opnieuw.");
    // An empty list is still an answer from a running server, so this is information and not an
    // error as in OllamaDraaitNiet.
    EXPECT_EQ(scherm.meldingen[0].soort, venster::Melding::Informatie);
    EXPECT_FALSE(systeem::bestaat(instellingenPad()));
}

TEST_F(Modelkeuze, OllamaDraaitNiet) {
    // Only the address changes; the server of the base class keeps running but is not asked
    // anything.
    bereik.adres = testhulp::adresZonderServer();
    EXPECT_EQ(venster::kiesSchrijfmodel(v, bereik), std::nullopt);
    EXPECT_EQ(scherm.teksten[Bediening::SchrijfStatus], "Ollama draait niet.");
    EXPECT_EQ(venster::kiesNakijkmodel(v, bereik), std::nullopt);
    // One message per call, in the order of the calls. The title and kind are the same, but the
    // explanation differs: Ollama writes the story for the first and reads along for the second.
    ASSERT_EQ(scherm.meldingen.size(), 2u);
    for (const auto& m : scherm.meldingen) {
        EXPECT_EQ(m.titel, "Er ging iets mis");
        EXPECT_EQ(m.soort, venster::Melding::Fout);
    }
    EXPECT_EQ(scherm.meldingen[0].tekst,
              "Ollama draait niet. Ollama is het gratis programma dat op je eigen computer het "
              "verhaal schrijft. Is het al geïnstalleerd, start het dan via het Startmenu en "
              "probeer het opnieuw. Is het nog niet geïnstalleerd, lees dan de handleiding, "
              "onderdeel Voordat je begint.");
    EXPECT_EQ(scherm.meldingen[1].tekst,
              "Ollama draait niet. Ollama is het gratis programma dat op je eigen computer "
              "meeleest. Is het al geïnstalleerd, start het dan via het Startmenu en probeer het "
              "opnieuw. Is het nog niet geïnstalleerd, lees dan de handleiding, onderdeel Voordat "
              "je begint.");
    EXPECT_NE(testhulp::leesBestand(logboekPad()).find("Melding: Ollama draait niet."),
              std::string::npos);
}

TEST(Voorkeursmodel, Regels) {
    using Lijst = std::vector<std::string>;
    // A stored name wins if it is in the list, then a gemma3 model, then the first name. With
    // "weg" stored and llama3:8b and gemma3 present, gemma3 is chosen, so a name without a tag
    // counts too. Case matters: Gemma3:4b is passed over and gemma:2b, the first name, wins.
    struct Geval {
        const char* opgeslagen;
        Lijst namen;
        std::optional<std::string> keuze;
    } gevallen[] = {
        {"", {"llama3:8b", "gemma3:4b"}, "gemma3:4b"},
        {"llama3:8b", {"llama3:8b", "gemma3:4b"}, "llama3:8b"},
        {"weg", {"llama3:8b", "gemma3"}, "gemma3"},
        {"", {"gemma:2b", "Gemma3:4b", "qwen"}, "gemma:2b"},
        {"", {}, std::nullopt},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.opgeslagen);
        EXPECT_EQ(venster::voorkeursmodel(g.opgeslagen, g.namen), g.keuze);
    }
}

}  // namespace
