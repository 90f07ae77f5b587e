// "--proef-ollama" en "--proef-delen" tegen de nagebootste Ollama-server: de echte chatclient,
// het wachten, het rapport, de afsluitcode, en wat de server per verzoek binnenkreeg.
#include <gtest/gtest.h>

#include <regex>

#include "hulp/testmap.h"
#include "main/opdrachtregel.h"
#include "main/proefmodel.h"
#include "main/proefscenario.h"
#include "ollama/nephulp.h"
#include "schrijver/systeemprompts.h"

namespace {

using testhulp::chatVerzoeken;
using testhulp::zeeWoorden;

nepollama::Gedrag antwoord(std::string tekst, bool afgekapt = false) {
    return testhulp::antwoordMet(std::move(tekst), afgekapt);
}

// Een klok die met elke slaap meeloopt, zodat wachten op een vastgelopen verzoek geen echte
// halve seconden kost.
struct NepKlok {
    std::int64_t ms = 0;
    // Both functions capture this, so the NepKlok has to outlive the Wachtklok it hands out.
    hoofd::Wachtklok klok() {
        return {[this] { return ms; }, [this](int stap) { ms += stap; }};
    }
};

// De echte tijd, maar kijken om de paar milliseconden in plaats van elke halve seconde.
hoofd::Wachtklok snelleKlok() {
    hoofd::Wachtklok k = hoofd::echteKlok();
    // Only the sleep is replaced and the requested step is ignored; the time itself still comes
    // from the real clock, so limits keep their real length.
    k.slaap = [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    return k;
}

class ProefTegenNep : public testhulp::MetNepOllama {
  protected:
    hoofd::ProefOmgeving omgeving() {
        // Points the client at the fixture's server, whose address is known only while it runs,
        // and replaces the sleep of the model environment with one that returns at once.
        return hoofd::modelOmgeving({server.adres(), [](int) {}}, snelleKlok());
    }
};

TEST_F(ProefTegenNep, OllamaGewoneRun) {
    // The reply is marked as cut off although its sections are complete. That must show up in the
    // report as true without turning the run into an error.
    server.voegToe(
        antwoord("HOOFDSTUKTITEL: Vlam\nVERHAALTITEL: De bange draak\n===TEKST===\n"
                 "Er was eens een draak.\n===SAMENVATTING===\nKort.\n===FEITEN===\n- Vuur",
                 true));
    // De duur hangt van de machine af; de rest van het rapport niet.
    std::string rapport = std::regex_replace(hoofd::proefOllamaRapport(omgeving()),
                                             std::regex(", [0-9]+ s, "), ", N s, ");
    // The five words are those of the TEKST section alone; titles, summary and facts do not count.
    // The model used is the second in the list, so the choice is not simply the first one found.
    EXPECT_EQ(rapport,
              "Modellen: [\"llama3:8b\", \"gemma3:4b\"]\r\n"
              "Model: gemma3:4b, N s, 5 woorden, afgekapt true\r\n"
              "TITEL: Vlam\r\nVERHAALTITEL: De bange draak\r\nTEKST:\r\nEr was eens een draak.\r\n"
              "SAMENVATTING: Kort.\r\nFEITEN: - Vuur\r\n");
    // The report cannot show what was sent, so the request is checked on the server's side as
    // well: one chat request, with the model, system message and limits that belong to this
    // self-test.
    auto v = chatVerzoeken(server);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].model, "gemma3:4b");
    EXPECT_EQ(v[0].systeem, schrijver::SCHRIJVER_SYSTEEM);
    EXPECT_EQ(v[0].numPredict, 1300);
    EXPECT_EQ(v[0].temperatuur, 0.8);
    EXPECT_NE(v[0].gebruiker.find("Schrijf hoofdstuk 1 van 1."), std::string::npos);
}

TEST_F(ProefTegenNep, OllamaFouten) {
    server.zetModellen({});
    EXPECT_EQ(hoofd::proefOllamaRapport(omgeving()), "FOUT: geen modellen");
    // With mistral as the single model the run has to pick it, and the refusal then arrives at the
    // chat request. The report keeps the line with the models, explains the 404 in plain words and
    // adds the server's own message.
    server.zetModellen({"mistral"});
    server.voegToe(nepollama::metStatus(404, "model 'mistral' not found"));
    std::string rapport = hoofd::proefOllamaRapport(omgeving());
    EXPECT_EQ(rapport,
              "Modellen: [\"mistral\"]\r\nFOUT: Het gekozen model is niet gedownload. Download het "
              "met Ollama, of kies een ander model via Opties, Instellingen.\r\n\r\nMelding van "
              "Ollama: model 'mistral' not found\r\n");
    // The exit code is derived from the report text, so the word FOUT inside a story that arrived
    // without trouble is enough to give 1.
    server.voegToe(antwoord("===TEKST===\nHier ging iets FOUT in het verhaal."));
    EXPECT_EQ(hoofd::afsluitcodeVan(hoofd::proefOllamaRapport(omgeving())), 1);
}

TEST_F(ProefTegenNep, WachtenStoptNaDeLimiet) {
    server.voegToe(nepollama::metScenario(nepollama::Scenario::Hangt, 2));
    NepKlok nep;
    ollama::ChatTaak taak =
        ollama::startGesprek("gemma3:4b", "s", "u", 1000, 0.8, false, server.adres());
    // The limit is compared in whole seconds. At 900500 ms that is still 900, which is not more
    // than 900; the next step reaches 901000 ms and ends the wait. That takes 1802 steps of 500
    // ms, none of which really sleeps.
    auto uitkomst = hoofd::wachtOp(taak, 900, nep.klok());
    ASSERT_FALSE(uitkomst);
    EXPECT_EQ(uitkomst.error(), "te lang");
    // Pas na meer dan 900 hele seconden, in stappen van een halve seconde.
    EXPECT_EQ(nep.ms, 901000);
    // The wait ended on its limit and not on an answer, so the test cancels the request itself
    // before the fixture is torn down.
    ollama::stopVerzoek(taak);
}

TEST_F(ProefTegenNep, WachtenGeeftFoutOfAntwoord) {
    server.voegToe(nepollama::metScenario(nepollama::Scenario::FoutRegel, 1));
    auto fout = hoofd::wachtOp(
        ollama::startGesprek("gemma3:4b", "s", "u", 1000, 0.8, false, server.adres()), 900,
        snelleKlok());
    ASSERT_FALSE(fout);
    // rfind with position 0 tests the start of the text, so the remainder of the server's message
    // may vary.
    EXPECT_EQ(fout.error().rfind("Melding van Ollama: ", 0), 0u) << fout.error();
    server.voegToe(antwoord("Een twee drie", true));
    auto goed = hoofd::wachtOp(
        ollama::startGesprek("gemma3:4b", "s", "u", 1000, 0.8, false, server.adres()), 900,
        snelleKlok());
    ASSERT_TRUE(goed) << goed.error();
    EXPECT_EQ(goed->tekst, "Een twee drie");
    EXPECT_TRUE(goed->afgekapt);
}

TEST_F(ProefTegenNep, DelenVerzoekenEnRapport) {
    // One server handles the cases in turn. The replies are therefore loaded before each run, and
    // the requests and report are checked before the next case begins.
    for (const testhulp::DelenGeval& g : testhulp::delenGevallen()) {
        SCOPED_TRACE(g.naam);
        testhulp::zetDelenAntwoorden(server, g);
        // The target goes through doelVanDelen, as it would from the command line, so its
        // conversion is tested along with the run.
        std::string rapport = hoofd::proefDelenRapport(omgeving(), hoofd::doelVanDelen(g.doel));
        EXPECT_EQ(hoofd::afsluitcodeVan(rapport), 0) << rapport;
        testhulp::controleerDelen(server, g, rapport);
    }
}

TEST_F(ProefTegenNep, DelenZonderServerOfModellen) {
    server.zetModellen({});
    EXPECT_EQ(hoofd::proefDelenRapport(omgeving(), 1800), "FOUT: geen modellen\r\n");
    testhulp::TestMap leeg;
    // An empty directory as PATH and no LOCALAPPDATA keep the run from finding an Ollama program
    // on the test machine and starting it. The variables are declared after the directory, so they
    // are restored before it is removed.
    testhulp::Omgeving pad("PATH", leeg.pad()), lokaal("LOCALAPPDATA", std::nullopt);
    auto zonder = hoofd::modelOmgeving({testhulp::adresZonderServer(), [](int) {}}, snelleKlok());
    // The two self-tests end this message differently: the parts report closes it with a line
    // break, the other does not.
    EXPECT_EQ(hoofd::proefDelenRapport(zonder, 1800), "FOUT: Ollama draait niet\r\n");
    EXPECT_EQ(hoofd::proefOllamaRapport(zonder), "FOUT: Ollama draait niet");
}

// Via de opdrachtregel, met de server op de poort van het product (de nagebootste server neemt
// daarvoor zelf het poortslot).
TEST(ProefOpdrachtregel, OllamaEnDelenSchrijvenRapportEnAfsluitcode) {
    // This directory outlives the block below, so the later runs write over the reports of the
    // earlier ones. The block itself ends the server, which must let go of the port slot before
    // PoortSlot can take it.
    testhulp::TestMap map;
    {
        nepollama::NepOllama server({.poort = nepollama::PRODUCTPOORT});
        server.voegToe(antwoord("===TEKST===\nEr was eens een draak."));
        hoofd::Argumenten args{"prog", "--proef-ollama", map / "o.txt"};
        EXPECT_EQ(hoofd::voerProefUit(*hoofd::zoekProef(args), args), 0);
        // The first 45 characters stop right after "Model: ", before the part of the line that
        // holds the changing duration.
        EXPECT_EQ(testhulp::leesBestand(map / "o.txt").substr(0, 45),
                  "Modellen: [\"llama3:8b\", \"gemma3:4b\"]\r\nModel: ");
        // The replies are used in the order they are queued: plan, first part, second part,
        // summary.
        server.voegToe(antwoord("Hoofdstuk 1: a"));
        server.voegToe(antwoord("===TEKST===\n" + zeeWoorden(700), true));
        server.voegToe(antwoord(zeeWoorden(10)));
        server.voegToe(antwoord("===SAMENVATTING===\nS\n===FEITEN===\nF"));
        // A target that is not a number falls back to 1800. The parts give 700 + 10 = 710 words,
        // far below that, so it is the very short second part that ends the run after 2 parts.
        hoofd::Argumenten delen{"prog", "--proef-delen", map / "d.txt", "geen getal"};
        EXPECT_EQ(hoofd::voerProefUit(*hoofd::zoekProef(delen), delen), 0);
        EXPECT_NE(testhulp::leesBestand(map / "d.txt").find("KLAAR na "), std::string::npos);
        EXPECT_NE(testhulp::leesBestand(map / "d.txt").find(": 710 van 1800 woorden in 2 delen."),
                  std::string::npos);
    }
    // Zonder server (het slot houdt andere tests van de poort af) en zonder serverprogramma.
    nepollama::PoortSlot slot(nepollama::PRODUCTPOORT);
    testhulp::TestMap leeg;
    testhulp::Omgeving pad("PATH", leeg.pad()), lokaal("LOCALAPPDATA", std::nullopt);
    hoofd::Argumenten args{"prog", "--proef-ollama", map / "o.txt"};
    EXPECT_EQ(hoofd::voerProefUit(*hoofd::zoekProef(args), args), 1);
    // An exact comparison, which also proves that nothing of the earlier successful report is left
    // in the file.
    EXPECT_EQ(testhulp::leesBestand(map / "o.txt"), "FOUT: Ollama draait niet");
    hoofd::Argumenten delen{"prog", "--proef-delen", map / "d.txt"};
    EXPECT_EQ(hoofd::voerProefUit(*hoofd::zoekProef(delen), delen), 1);
    EXPECT_EQ(testhulp::leesBestand(map / "d.txt"), "FOUT: Ollama draait niet\r\n");
}

}  // namespace
