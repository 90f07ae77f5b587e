// Het venster met een OpenAI-compatibele server: de soort en de sleutel in het formulier
// Modelserver (beschermd bewaard, nooit in klare tekst in de instellingen of het logboek), en wat
// zo'n server niet aanbiedt of niet doet, in de woorden die erbij horen. De nagebootste server
// speelt llama.cpp.
#include "gegevens/instellingen.h"
#include "ollama/download.h"
#include "ollama/openai.h"
#include "ollama/serversoort.h"
#include "ollama/sleutel.h"
#include "ollama/tekstvorm.h"
#include "ollama/verwijderen.h"
#include "venster/modelkeuze.h"
#include "venster/modellen.h"
#include "venster/modelserver.h"
#include "venster/werk/werkopzet.h"

namespace {

using namespace venster;
using namespace gegevens;
using ollama::metWaarde;

constexpr std::string_view SLEUTEL = "sk-schrijfgroep-7";
constexpr int OPVRAGEN = 3, BEWAREN = 1;
constexpr int KIEZEN = 1, DOWNLOADEN = 3, VERWIJDEREN = 4;

class OpenAiOpties : public testhulp::WerkOpzet {
  protected:
    void SetUp() override {
        WerkOpzet::SetUp();
        nepollama::OpenAiOpties o;
        o.sleutel = SLEUTEL;
        server.zetModus(nepollama::Modus::OpenAI, o);
    }
    std::string poort() const {
        return std::to_string(ollama::leesServerAdres(server.adres())->poort);
    }
    // Het formulier zoals de schrijver het invult: deze server, deze soort en deze sleutel.
    FormulierAntwoord ingevuld(int knop, std::string_view soort, std::string_view sleutel) {
        return {knop, {"127.0.0.1", poort(), std::string(soort), std::string(sleutel)}};
    }
    // Het venster gebruikt deze OpenAI-compatibele server met de sleutel, zoals na Bewaren.
    void gebruikServer() {
        auto bewaard = ollama::beschermSleutel(SLEUTEL);
        ASSERT_TRUE(bewaard);
        v.server.soort = ollama::ServerSoort::OpenAI;
        v.server.sleutel = *bewaard;
    }
    bool naarOllamaGevraagd() const {
        for (const nepollama::Verzoek& z : server.verzoeken())
            if (z.pad.starts_with("/api/")) return true;
        return false;
    }
};

// Bewaren met de soort en de sleutel: de instellingen hebben de soort en een beschermd blok, geen
// klare sleutel; het logboek zegt alleen dat er een sleutel is; het volgende hoofdstuk gaat met
// de sleutel naar /v1/chat/completions; en het formulier toont daarna de soort en de sleutel
// (als stippen).
TEST_F(OpenAiOpties, BewarenMetSoortEnSleutel) {
    scherm.formulierantwoorden = {
        ingevuld(BEWAREN, ollama::SOORT_OPENAI, "  sk-schrijfgroep-7\r\n")};
    opdracht(opdracht::Modelserver);
    ASSERT_EQ(scherm.formulieren.size(), 1u);
    EXPECT_FALSE(scherm.formulieren[0].uitleg.empty());
    EXPECT_NE(scherm.formulieren[0].uitleg.find(ollama::EIS_CONTEXT), std::string::npos);
    EXPECT_EQ(scherm.formulieren[0].velden[2].keuzes,
              (std::vector<std::string>{std::string(ollama::SOORT_OLLAMA),
                                        std::string(ollama::SOORT_OPENAI)}));

    const std::string adres = "127.0.0.1:" + poort();
    ASSERT_NE(melding("Modelserver"), nullptr);
    EXPECT_EQ(melding("Modelserver")->tekst,
              ollama::metWaarden(MODELSERVER_BEWAARD, {adres, ollama::SOORT_OPENAI}));
    const Instellingen bewaard = laadInstellingen();
    EXPECT_EQ(modelServer(bewaard), adres);
    EXPECT_EQ(modelServerSoort(bewaard), ollama::ServerSoort::OpenAI);
    EXPECT_EQ(ollama::leesSleutel(modelServerSleutel(bewaard)).value_or(""), SLEUTEL);
    EXPECT_EQ(testhulp::leesBestand(instellingenPad()).find(SLEUTEL), std::string::npos);
    EXPECT_EQ(logboek().find(SLEUTEL), std::string::npos);
    EXPECT_NE(logboek().find("Modelserver: " + adres + " (OpenAI-compatibel, met sleutel)."),
              std::string::npos);
    EXPECT_EQ(v.server.soort, ollama::ServerSoort::OpenAI);

    verhaal("Kort verhaal", 2, 900);
    opdracht(opdracht::SchrijfVolgende);
    ASSERT_NE(taak(), nullptr);
    wachtOpAntwoord();
    ASSERT_FALSE(server.verzoeken().empty());
    EXPECT_EQ(server.verzoeken().back().pad, ollama::OPENAI_CHAT_PAD);
    for (const nepollama::Verzoek& z : server.verzoeken())
        EXPECT_EQ(nepollama::sleutelIn(z), SLEUTEL) << z.pad;
    EXPECT_FALSE(naarOllamaGevraagd());
    opdracht(opdracht::StopSchrijven);
    ASSERT_FALSE(v.schrijfTaak.loopt());

    scherm.formulieren.clear();
    scherm.formulierantwoorden.clear();
    opdracht(opdracht::Modelserver);
    ASSERT_EQ(scherm.formulieren.size(), 1u);
    EXPECT_EQ(scherm.formulieren[0].velden[2].waarde, ollama::SOORT_OPENAI);
    EXPECT_EQ(scherm.formulieren[0].velden[3].waarde, SLEUTEL);
    EXPECT_EQ(scherm.formulieren[0].velden[3].soort, Veldsoort::Geheim);
}

// Een sleutel die de kop van een verzoek zou kunnen veranderen, wordt niet bewaard; het
// formulier komt terug met wat er stond, en er verandert niets.
TEST_F(OpenAiOpties, EenOnbruikbareSleutelWordtNietBewaard) {
    const std::string voor = v.server.adres;
    scherm.formulierantwoorden = {ingevuld(BEWAREN, ollama::SOORT_OPENAI, "sk twee woorden")};
    opdracht(opdracht::Modelserver);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].soort, Melding::Fout);
    EXPECT_EQ(scherm.meldingen[0].tekst, ollama::FOUT_SLEUTEL_VORM);
    ASSERT_EQ(scherm.formulieren.size(), 2u);
    EXPECT_EQ(scherm.formulieren[1].velden[3].waarde, "sk twee woorden");
    EXPECT_EQ(v.server.soort, ollama::ServerSoort::Ollama);
    EXPECT_EQ(v.server.adres, voor);
    EXPECT_FALSE(systeem::bestaat(instellingenPad()));
    EXPECT_TRUE(server.verzoeken().empty());
}

// Modellen opvragen gebruikt wat er getypt is, ook de soort en de sleutel: met de goede sleutel
// de modellen, met een verkeerde de zin over de sleutel; bewaard wordt er niets.
TEST_F(OpenAiOpties, ModellenOpvragenMetDeGetypteSleutel) {
    scherm.formulierantwoorden = {ingevuld(OPVRAGEN, ollama::SOORT_OPENAI, SLEUTEL),
                                  ingevuld(OPVRAGEN, ollama::SOORT_OPENAI, "sk-fout"),
                                  {KNOP_SLUITEN, {}}};
    opdracht(opdracht::Modelserver);
    EXPECT_EQ(scherm.meldingtitels(),
              (std::vector<std::string>{"Modellen gevonden", "Er ging iets mis"}));
    ASSERT_EQ(scherm.meldingen.size(), 2u);
    EXPECT_EQ(scherm.meldingen[0].tekst,
              gevondenTekst("127.0.0.1:" + poort(), {{"llama3:8b", 0, ""}, {"gemma3:4b", 0, ""}}));
    EXPECT_EQ(scherm.meldingen[1].tekst, ollama::FOUT_SLEUTEL_GEWEIGERD);
    EXPECT_EQ(scherm.formulieren.size(), 3u);
    EXPECT_EQ(scherm.formulieren[1].velden[2].waarde, ollama::SOORT_OPENAI);
    EXPECT_FALSE(systeem::bestaat(instellingenPad()));
    EXPECT_FALSE(naarOllamaGevraagd());
    EXPECT_EQ(logboek().find("sk-fout"), std::string::npos);
}

// Downloaden en verwijderen biedt alleen Ollama aan: het venster zegt dat meteen, vraagt niets en
// stuurt niets; het venster komt terug. Kiezen als schrijfmodel gaat gewoon.
TEST_F(OpenAiOpties, ModellenBeherenZegtWatDezeServerNietAanbiedt) {
    gebruikServer();
    scherm.lijstantwoorden = {{DOWNLOADEN, 0}, {VERWIJDEREN, 0}, {KIEZEN, 1}};
    opdracht(opdracht::ModellenBeheren);
    EXPECT_EQ(
        scherm.meldingtitels(),
        (std::vector<std::string>{"Niet bij deze server", "Niet bij deze server", "Schrijfmodel"}));
    ASSERT_EQ(scherm.meldingen.size(), 3u);
    EXPECT_EQ(scherm.meldingen[0].tekst, ollama::FOUT_DOWNLOAD_NIET_AANGEBODEN);
    EXPECT_EQ(scherm.meldingen[1].tekst, ollama::FOUT_VERWIJDEREN_NIET_AANGEBODEN);
    ASSERT_EQ(scherm.lijstvensters.size(), 3u);
    EXPECT_EQ(scherm.lijstvensters[0].label, MODELLEN_LABEL_SERVER);
    EXPECT_EQ(gekozenModel(laadInstellingen()), "gemma3:4b");
    EXPECT_FALSE(v.downloadTaak.loopt());
    EXPECT_FALSE(naarOllamaGevraagd());
}

// Wat de schrijver hoort als zo'n server niet antwoordt, te weinig context heeft of geen model:
// nooit "Ollama draait niet" of de vraag om iets te downloaden.
TEST_F(OpenAiOpties, WatHetVensterZegtAlsDeServerNietBruikbaarIs) {
    gebruikServer();
    verhaal("Kort verhaal", 2, 900);
    const std::string adres = v.server.adres;

    nepollama::OpenAiOpties klein;
    klein.sleutel = SLEUTEL;
    klein.propsContext = 4096;
    server.zetModus(nepollama::Modus::OpenAI, klein);
    opdracht(opdracht::SchrijfVolgende);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].soort, Melding::Fout);
    EXPECT_NE(scherm.meldingen[0].tekst.find(ollama::EIS_CONTEXT), std::string::npos);
    EXPECT_EQ(taak(), nullptr);

    nepollama::OpenAiOpties zonderModel;
    zonderModel.sleutel = SLEUTEL;
    server.zetModus(nepollama::Modus::OpenAI, zonderModel);
    server.zetModellen({});
    scherm.meldingen.clear();
    opdracht(opdracht::SchrijfVolgende);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, GEEN_MODELLEN_OPENAI_TITEL);
    EXPECT_EQ(scherm.meldingen[0].tekst, metWaarde(GEEN_MODELLEN_OPENAI, adres));
    EXPECT_EQ(scherm.meldingen[0].soort, Melding::Informatie);

    server.stop();
    scherm.meldingen.clear();
    opdracht(opdracht::SchrijfVolgende);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].tekst, metWaarde(FOUT_OPENAI_ANTWOORDT_NIET, adres));
    EXPECT_EQ(status(), STATUS_MODELSERVER_ANTWOORDT_NIET);
    EXPECT_FALSE(naarOllamaGevraagd());
}

}  // namespace
