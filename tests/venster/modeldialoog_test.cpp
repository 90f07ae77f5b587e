// Het venster om het schrijfmodel te kiezen, tegen het nagebootste scherm en de nagebootste server.
#include "venster/modeldialoog.h"

#include "ollama/nephulp.h"
#include "vensteropzet.h"

namespace {

using namespace gegevens;

// Each test gets its own server, environment and connection. Members are built in the order they
// are declared, so server must stay above bereik, which asks it for its address.
class Modeldialoog : public testhulp::VensterOpzet {
  protected:
    nepollama::NepOllama server;
    // Geen ollama.exe te vinden: zonder server blijft het bij één poging.
    testhulp::Omgeving pad{"PATH", map / "leeg"};
    // Taken away as well, so that an Ollama installed on the computer running the tests plays no
    // part.
    testhulp::Omgeving lokaalAppdata{"LOCALAPPDATA", std::nullopt};
    ollama::Server bereik{server.adres(), [](int) {}};

    void TearDown() override {
        // Deviations the server noted make a test fail even when its own expectations held.
        // ADD_FAILURE does not stop, so all of them are listed.
        for (const std::string& a : server.afwijkingen()) ADD_FAILURE() << a;
    }
};

TEST_F(Modeldialoog, KiezenBewaartHetModel) {
    server.zetModellen({"llama3:8b", "gemma3:4b", "mistral:7b"});
    zetTekstWaarde(v.instellingen, instelling::Model, "gemma3:4b");
    // Counts from 0: 2 is "mistral:7b". The preselected line, 1, comes from the model in the
    // settings.
    scherm.lijstkeuzes = {2};
    venster::kiesModelDialoog(v, bereik);
    ASSERT_EQ(scherm.lijstvragen.size(), 1u);
    const testhulp::GetoondeLijst& l = scherm.lijstvragen[0];
    EXPECT_EQ(l.titel, "Schrijfmodel kiezen");
    EXPECT_EQ(l.label, "Met welk model wil je schrijven? Kies met de pijltjes en druk op Enter");
    EXPECT_EQ(l.regels, (std::vector<std::string>{"llama3:8b", "gemma3:4b", "mistral:7b"}));
    EXPECT_EQ(l.voorkeuze, 1);
    // Loads the settings again from disk, so the choice must have been saved and not just set in
    // v.
    EXPECT_EQ(tekstVan(laadInstellingen(), instelling::Model), "mistral:7b");
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Schrijfmodel");
    EXPECT_EQ(scherm.meldingen[0].tekst, "Het programma schrijft nu met mistral:7b.");
}

TEST_F(Modeldialoog, VerdwenenModelKiestVoorDeEersteEnAnnulerenHoudtHet) {
    server.zetModellen({"llama3:8b", "gemma3:4b"});
    zetTekstWaarde(v.instellingen, instelling::Model, "gemma3:12b");
    // No list choice was set, which counts as cancelling.
    venster::kiesModelDialoog(v, bereik);
    ASSERT_EQ(scherm.lijstvragen.size(), 1u);
    EXPECT_EQ(scherm.lijstvragen[0].voorkeuze, 0);
    EXPECT_EQ(tekstVan(v.instellingen, instelling::Model), "gemma3:12b");
    EXPECT_TRUE(scherm.meldingen.empty());
    // Setting the model above changed only memory, so a settings file here could only come from
    // the dialog.
    EXPECT_FALSE(systeem::bestaat(instellingenPad()));
}

TEST_F(Modeldialoog, GeenModellenOfGeenServer) {
    server.zetModellen({});
    venster::kiesModelDialoog(v, bereik);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Geen modellen");
    // Without models there is a message instead of an empty list.
    EXPECT_TRUE(scherm.lijstvragen.empty());

    scherm.meldingen.clear();
    venster::kiesModelDialoog(v, {testhulp::adresZonderServer(), [](int) {}});
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].soort, venster::Melding::Fout);
    EXPECT_EQ(scherm.meldingen[0].tekst,
              "Ollama draait niet. Start Ollama via het Startmenu en probeer het opnieuw.");
}

}  // namespace
