// De vensters van het menu Opties voor de modellen, tegen de nagebootste server: het schrijfmodel
// kiezen, Modellen beheren (downloaden, verwijderen, als schrijfmodel kiezen) en de modelserver
// kiezen. Elke lijst komt van een werkdraad; de tests laten die stap uitlopen met langsServer.
#include <algorithm>

#include "gegevens/instellingen.h"
#include "ollama/aanbevolen.h"
#include "ollama/adres.h"
#include "ollama/download.h"
#include "ollama/tekstvorm.h"
#include "ollama/verwijderen.h"
#include "venster/modelkeuze.h"
#include "venster/modellen.h"
#include "venster/modelserver.h"
#include "venster/werk/download.h"
#include "venster/werk/werkopzet.h"

namespace {

using namespace venster;
using namespace gegevens;
using ollama::metWaarde;
using Regels = std::vector<std::string>;

constexpr int KIEZEN = 1, DOWNLOADEN = 3, VERWIJDEREN = 4;
constexpr int OPVRAGEN = 3, BEWAREN = 1;

class Modellen : public testhulp::WerkOpzet {
  protected:
    testhulp::Omgeving pad{"PATH", map / "leeg"};
    testhulp::Omgeving lokaal{"LOCALAPPDATA", std::nullopt};

    void TearDown() override {
        stopDownloadBijSluiten(v);
        WerkOpzet::TearDown();
    }
    void knoppen(std::initializer_list<LijstvensterAntwoord> a) { scherm.lijstantwoorden = a; }
    std::string bewaardModel() { return gekozenModel(laadInstellingen()); }
    std::vector<std::string> paden() const {
        std::vector<std::string> uit;
        for (const nepollama::Verzoek& z : server.verzoeken()) uit.push_back(z.pad);
        return uit;
    }
};

TEST_F(Modellen, SchrijfmodelKiezenBewaartHet) {
    server.zetModellen({"llama3:8b", "gemma3:4b", "mistral:7b"});
    zetGekozenModel(v.instellingen, "gemma3:4b");
    scherm.lijstkeuzes = {2};
    opdracht(opdracht::ModelKiezen);
    ASSERT_EQ(scherm.lijstvragen.size(), 1u);
    const testhulp::GetoondeLijst& l = scherm.lijstvragen[0];
    EXPECT_EQ(l.titel, "Schrijfmodel kiezen");
    EXPECT_EQ(l.label, "Met welk model wil je schrijven? Kies met de pijltjes en druk op Enter");
    EXPECT_EQ(l.regels, (Regels{"llama3:8b", "gemma3:4b", "mistral:7b"}));
    EXPECT_EQ(l.voorkeuze, 1);
    EXPECT_EQ(bewaardModel(), "mistral:7b");
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Schrijfmodel");
    EXPECT_EQ(scherm.meldingen[0].tekst, "Het programma schrijft nu met mistral:7b.");
    // De statusregel staat weer zoals hij was.
    EXPECT_EQ(status(), "");
}

TEST_F(Modellen, SchrijfmodelKiezenMetEenVerdwenenModelEnAnnuleren) {
    server.zetModellen({"llama3:8b", "gemma3:4b"});
    zetGekozenModel(v.instellingen, "gemma3:12b");
    opdracht(opdracht::ModelKiezen);
    ASSERT_EQ(scherm.lijstvragen.size(), 1u);
    EXPECT_EQ(scherm.lijstvragen[0].voorkeuze, 0);
    EXPECT_EQ(gekozenModel(v.instellingen), "gemma3:12b");
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_FALSE(systeem::bestaat(instellingenPad()));

    // Zonder Ollama op de computer: de uitleg waar het te halen is.
    v.server = {testhulp::adresZonderServer(), {}};
    opdracht(opdracht::ModelKiezen);
    ASSERT_EQ(scherm.tekstvensters.size(), 1u);
    EXPECT_EQ(scherm.tekstvensters[0].tekst, ollama::OLLAMA_NIET_GEVONDEN);
    EXPECT_EQ(scherm.lijstvragen.size(), 1u);
}

// Het venster van Modellen beheren: elke regel met grootte en parameters, het schrijfmodel
// genoemd en gekozen, de vier knoppen met Sluiten als laatste.
TEST_F(Modellen, DeLijstMetDeGrootten) {
    server.zetModellen({"llama3:8b", "gemma3:4b"});
    zetGekozenModel(v.instellingen, "gemma3:4b");
    opdracht(opdracht::ModellenBeheren);
    ASSERT_EQ(scherm.lijstvensters.size(), 1u);
    const Lijstvenster& w = scherm.lijstvensters[0];
    EXPECT_EQ(w.titel, "Modellen beheren");
    EXPECT_EQ(w.label, MODELLEN_LABEL);
    auto details = ollama::modelDetails(server.adres());
    ASSERT_TRUE(details && details->size() == 2);
    EXPECT_EQ(w.regels,
              (Regels{ollama::modelRegel((*details)[0]),
                      ollama::modelRegel((*details)[1]) + std::string(SCHRIJFMODEL_ACHTER)}));
    EXPECT_EQ(w.regels[1], "gemma3:4b, " + ollama::grootteTekst((*details)[1].grootte) +
                               ", 4,3 miljard parameters" + std::string(SCHRIJFMODEL_ACHTER));
    EXPECT_EQ(w.voorkeuze, 1);
    ASSERT_EQ(w.knoppen.size(), 4u);
    EXPECT_EQ(w.knoppen[0].tekst, "Downloaden");
    EXPECT_EQ(w.knoppen[1].tekst, "Verwijderen");
    EXPECT_EQ(w.knoppen[2].tekst, "Als schrijfmodel kiezen");
    EXPECT_EQ(w.knoppen[3].tekst, "Sluiten");
    EXPECT_EQ(w.knoppen[3].id, KNOP_SLUITEN);
    EXPECT_TRUE(scherm.meldingen.empty());
}

TEST_F(Modellen, AlsSchrijfmodelKiezen) {
    server.zetModellen({"llama3:8b", "gemma3:4b"});
    knoppen({{KIEZEN, 0}});
    opdracht(opdracht::ModellenBeheren);
    EXPECT_EQ(bewaardModel(), "llama3:8b");
    ASSERT_NE(melding("Schrijfmodel"), nullptr);
    EXPECT_EQ(melding("Schrijfmodel")->tekst, metWaarde(SCHRIJFT_NU_MET, "llama3:8b"));
    EXPECT_EQ(scherm.lijstvensters.size(), 1u);
}

// Zonder modellen gaat het venster toch open; een knop die een model nodig heeft, zegt wat er
// ontbreekt, en het venster komt terug.
TEST_F(Modellen, ZonderModellen) {
    server.zetModellen({});
    knoppen({{VERWIJDEREN, {}}, {KIEZEN, {}}, {KNOP_SLUITEN, {}}});
    opdracht(opdracht::ModellenBeheren);
    ASSERT_EQ(scherm.lijstvensters.size(), 3u);
    EXPECT_EQ(scherm.lijstvensters[0].label, GEEN_MODELLEN_LABEL);
    EXPECT_TRUE(scherm.lijstvensters[0].regels.empty());
    ASSERT_EQ(scherm.meldingen.size(), 2u);
    for (const auto& m : scherm.meldingen) EXPECT_EQ(m.tekst, GEEN_MODEL_OM_TE_KIEZEN);
    EXPECT_TRUE(gekozenModel(v.instellingen).empty());
}

// Verwijderen vraagt het met naam en grootte; Nee laat het venster terugkomen, Ja verwijdert op
// een werkdraad en toont daarna de nieuwe lijst.
TEST_F(Modellen, Verwijderen) {
    server.zetModellen({"llama3:8b", "gemma3:4b"});
    const auto details = ollama::modelDetails(server.adres());
    ASSERT_TRUE(details);
    knoppen({{VERWIJDEREN, 1}, {VERWIJDEREN, 1}, {KNOP_SLUITEN, {}}});
    scherm.antwoorden = {Antwoord::Nee, Antwoord::Ja};
    opdracht(opdracht::ModellenBeheren);
    EXPECT_EQ(scherm.meldingtitels(),
              (Regels{"Model verwijderen?", "Model verwijderen?", "Verwijderd"}));
    EXPECT_EQ(scherm.meldingen[0].tekst,
              ollama::verwijderVraag("gemma3:4b", (*details)[1].grootte));
    EXPECT_EQ(server.modellen(), Regels{"llama3:8b"});
    ASSERT_NE(melding("Verwijderd"), nullptr);
    EXPECT_EQ(melding("Verwijderd")->tekst, metWaarde(ollama::MODEL_VERWIJDERD, "gemma3:4b"));
    ASSERT_EQ(scherm.lijstvensters.size(), 3u);
    EXPECT_EQ(scherm.lijstvensters[2].regels.size(), 1u);
    EXPECT_FALSE(v.schrijfTaak.loopt());
    const Regels p = paden();
    EXPECT_EQ(std::count(p.begin(), p.end(), "/api/delete"), 1);
    EXPECT_EQ(status(), metWaarde(ollama::MODEL_VERWIJDERD, "gemma3:4b"));
}

// Downloaden: de aangeraden modellen met het model dat bij dit geheugen past vooraf gekozen, en
// een regel om zelf een naam te typen.
TEST_F(Modellen, DownloadenUitDeAangeradenModellen) {
    server.zetModellen({});
    v.werkgeheugen = [] { return std::optional<std::uint64_t>(8 * ollama::GIB); };
    knoppen({{DOWNLOADEN, {}}});
    scherm.lijstkeuzes = {0};
    opdracht(opdracht::ModellenBeheren);
    ASSERT_EQ(scherm.lijstvragen.size(), 1u);
    const testhulp::GetoondeLijst& l = scherm.lijstvragen[0];
    EXPECT_EQ(l.titel, "Model downloaden");
    Regels verwacht;
    for (const auto& m : ollama::AANBEVOLEN_MODELLEN)
        verwacht.push_back(ollama::aanbevolenRegel(m, m.naam == "gemma3:4b"));
    verwacht.emplace_back(ZELF_EEN_NAAM);
    EXPECT_EQ(l.regels, verwacht);
    EXPECT_EQ(l.voorkeuze, 1);
    EXPECT_TRUE(v.downloadTaak.loopt());
    ASSERT_TRUE(testhulp::wachtTot([&] { return paden().back() == "/api/pull"; }));
    EXPECT_EQ(server.verzoeken().back().lichaam, ollama::pullLichaam("gemma3:1b"));
}

// Zelf een naam typen: een naam met een spatie zegt waarom niet en laat het formulier terugkomen
// met wat er stond; witruimte eromheen telt niet.
TEST_F(Modellen, DownloadenMetEenGetypteNaam) {
    server.zetModellen({});
    knoppen({{DOWNLOADEN, {}}});
    scherm.lijstkeuzes = {static_cast<int>(ollama::AANBEVOLEN_MODELLEN.size())};
    scherm.formulierantwoorden = {{1, {"twee woorden"}}, {1, {"  klein:test "}}};
    opdracht(opdracht::ModellenBeheren);
    ASSERT_EQ(scherm.formulieren.size(), 2u);
    EXPECT_EQ(scherm.formulieren[0].titel, "Model downloaden");
    ASSERT_EQ(scherm.formulieren[0].velden.size(), 1u);
    EXPECT_EQ(scherm.formulieren[0].velden[0].label, "Naam van het model");
    EXPECT_EQ(scherm.formulieren[1].velden[0].waarde, "twee woorden");
    ASSERT_NE(melding("Geen goede naam"), nullptr);
    EXPECT_EQ(melding("Geen goede naam")->tekst, FOUT_MODELNAAM);
    ASSERT_TRUE(v.downloadTaak.loopt());
    ASSERT_TRUE(testhulp::wachtTot([&] { return paden().back() == "/api/pull"; }));
    EXPECT_EQ(server.verzoeken().back().lichaam, ollama::pullLichaam("klein:test"));
}

TEST(GetypteModelnaam, Regels) {
    const std::pair<const char*, std::optional<std::string>> gevallen[] = {
        {"gemma3:4b", "gemma3:4b"},
        {"  hf.co/iemand/model:Q4_K_M\r\n", "hf.co/iemand/model:Q4_K_M"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"twee woorden", std::nullopt},
        {"tab\tnaam", std::nullopt},
        {"regel\neinde", std::nullopt},
    };
    for (const auto& [tekst, naam] : gevallen) EXPECT_EQ(getypteModelnaam(tekst), naam) << tekst;
    EXPECT_EQ(getypteModelnaam(std::string(201, 'a')), std::nullopt);
}

// Het formulier van de modelserver: een tweede nagebootste server op 127.0.0.2.
class Modelserverkeuze : public Modellen {
  protected:
    std::optional<nepollama::NepOllama> tweede;
    void SetUp() override {
        Modellen::SetUp();
        nepollama::Opties o;
        o.ip = "127.0.0.2";
        o.modellen = {"gemma3:12b", "llama3:8b"};
        tweede.emplace(o);
    }
    void TearDown() override {
        for (const std::string& a : tweede->afwijkingen()) ADD_FAILURE() << a;
        Modellen::TearDown();
    }
    std::string poort() const { return std::to_string(tweede->poort()); }
};

// Het formulier begint met de server die het programma gebruikt; Bewaren op deze computer
// vraagt niets, bewaart de instelling, en het volgende hoofdstuk gaat naar die server.
TEST_F(Modelserverkeuze, BewarenEnDeVolgendeVraagGaatDaarheen) {
    scherm.formulierantwoorden = {{BEWAREN, {"127.0.0.2", poort()}}};
    opdracht(opdracht::Modelserver);
    ASSERT_EQ(scherm.formulieren.size(), 1u);
    const Formulier& f = scherm.formulieren[0];
    EXPECT_EQ(f.titel, "Modelserver");
    ASSERT_EQ(f.velden.size(), 4u);
    EXPECT_EQ(f.velden[0].label, VELD_ADRES);
    EXPECT_EQ(f.velden[1].label, VELD_POORT);
    EXPECT_EQ(f.velden[2].label, VELD_SOORT);
    EXPECT_EQ(f.velden[2].soort, Veldsoort::Keuze);
    EXPECT_EQ(f.velden[2].waarde, ollama::SOORT_OLLAMA);
    EXPECT_EQ(f.velden[3].label, VELD_SLEUTEL);
    EXPECT_EQ(f.velden[3].soort, Veldsoort::Geheim);
    EXPECT_EQ(f.velden[3].waarde, "");
    const auto nu = ollama::leesServerAdres(server.adres());
    EXPECT_EQ(f.velden[0].waarde, nu->host);
    EXPECT_EQ(f.velden[1].waarde, std::to_string(nu->poort));
    ASSERT_EQ(f.knoppen.size(), 3u);
    EXPECT_EQ(f.knoppen[0].tekst, "Modellen opvragen");
    EXPECT_EQ(f.knoppen[1].tekst, "Bewaren");
    EXPECT_EQ(f.knoppen[2].tekst, "Annuleren");
    EXPECT_EQ(f.knoppen[2].id, KNOP_SLUITEN);

    const std::string adres = "127.0.0.2:" + poort();
    EXPECT_EQ(v.server.adres, adres);
    EXPECT_EQ(modelServer(laadInstellingen()), adres);
    ASSERT_NE(melding("Modelserver"), nullptr);
    EXPECT_EQ(melding("Modelserver")->tekst,
              ollama::metWaarden(MODELSERVER_BEWAARD, {adres, ollama::SOORT_OLLAMA}));

    verhaal("Kort verhaal", 2, 900);
    opdracht(opdracht::SchrijfVolgende);
    ASSERT_NE(taak(), nullptr);
    EXPECT_EQ(taak()->model, "gemma3:12b");
    ASSERT_TRUE(testhulp::wachtTot([&] { return tweede->verzoeken().size() == 2; }));
    EXPECT_EQ(tweede->verzoeken()[1].pad, "/api/chat");
    EXPECT_TRUE(server.verzoeken().empty());
}

// Wat niet mag of niet klopt, zegt waarom; het formulier komt terug met wat er getypt was en er
// verandert niets.
TEST_F(Modelserverkeuze, EenAdresDatNietMag) {
    struct Geval {
        std::string host, poort, fout;
    } gevallen[] = {
        {"8.8.8.8", "11434", metWaarde(ollama::FOUT_ADRES_BUITEN, "8.8.8.8")},
        {"::1", "11434", std::string(ollama::FOUT_ADRES_IPV6)},
        {"192.168.1.20", "0", std::string(ollama::FOUT_ADRES_POORT)},
        {"192.168.1.20", "elf", std::string(ollama::FOUT_ADRES_POORT)},
        {"", "11434", std::string(ollama::FOUT_ADRES_VORM)},
    };
    const std::string voor = v.server.adres;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.host + " " + g.poort);
        scherm.meldingen.clear();
        scherm.formulieren.clear();
        scherm.formulierantwoorden = {{BEWAREN, {g.host, g.poort}}};
        opdracht(opdracht::Modelserver);
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].soort, Melding::Fout);
        EXPECT_EQ(scherm.meldingen[0].tekst, g.fout);
        ASSERT_EQ(scherm.formulieren.size(), 2u);
        EXPECT_EQ(scherm.formulieren[1].velden[0].waarde, g.host);
        EXPECT_EQ(scherm.formulieren[1].velden[1].waarde, g.poort);
    }
    EXPECT_EQ(v.server.adres, voor);
    EXPECT_FALSE(systeem::bestaat(instellingenPad()));
}

// Een andere computer thuis: eerst zeggen dat de teksten daarheen gaan en het vragen.
TEST_F(Modelserverkeuze, EenAndereComputerVraagtHetEerst) {
    const std::string vraagtekst = metWaarde(ollama::MELDING_ANDERE_COMPUTER, "192.168.1.20") +
                                   "\r\n\r\n" + std::string(VRAAG_ANDERE_COMPUTER);
    const std::string voor = v.server.adres;
    scherm.formulierantwoorden = {{BEWAREN, {"192.168.1.20", "11434"}}};
    scherm.antwoorden = {Antwoord::Nee};
    opdracht(opdracht::Modelserver);
    ASSERT_NE(melding("Andere computer"), nullptr);
    EXPECT_EQ(melding("Andere computer")->tekst, vraagtekst);
    EXPECT_EQ(scherm.formulieren.size(), 2u);
    EXPECT_EQ(v.server.adres, voor);

    scherm.meldingen.clear();
    scherm.formulierantwoorden = {{BEWAREN, {" 192.168.1.20 ", " 11434"}}};
    scherm.antwoorden = {Antwoord::Ja};
    opdracht(opdracht::Modelserver);
    EXPECT_EQ(nieuweMeldingen(), (Regels{"Andere computer", "Modelserver"}));
    EXPECT_EQ(v.server.adres, "192.168.1.20:11434");
    EXPECT_EQ(modelServer(laadInstellingen()), "192.168.1.20:11434");
}

// Modellen opvragen vraagt de getypte server (niet de bewaarde) op een werkdraad welke modellen
// hij heeft, zegt het, en laat het formulier terugkomen; er wordt niets bewaard.
TEST_F(Modelserverkeuze, ModellenOpvragen) {
    scherm.formulierantwoorden = {{OPVRAGEN, {"127.0.0.2", poort()}}};
    voerOpdrachtUit(v, opdracht::Modelserver);
    const std::string adres = "127.0.0.2:" + poort();
    EXPECT_EQ(status(), "Ik vraag de modelserver op " + adres + " welke modellen er zijn...");
    EXPECT_TRUE(v.schrijfTaak.loopt());
    langsServer();
    ASSERT_NE(melding("Modellen gevonden"), nullptr);
    EXPECT_EQ(melding("Modellen gevonden")->tekst,
              "De modelserver op " + adres +
                  " antwoordt. Er staan 2 modellen: gemma3:12b, "
                  "llama3:8b.");
    ASSERT_EQ(scherm.formulieren.size(), 2u);
    EXPECT_EQ(scherm.formulieren[1].velden[0].waarde, "127.0.0.2");
    EXPECT_EQ(status(), "");
    EXPECT_NE(v.server.adres, adres);
    EXPECT_FALSE(systeem::bestaat(instellingenPad()));
    EXPECT_TRUE(server.verzoeken().empty());

    // Een server die niet mag, krijgt ook hier geen verzoek.
    scherm.meldingen.clear();
    scherm.formulierantwoorden = {{OPVRAGEN, {"8.8.8.8", "11434"}}};
    opdracht(opdracht::Modelserver);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].tekst, metWaarde(ollama::FOUT_ADRES_BUITEN, "8.8.8.8"));
}

TEST(GevondenTekst, EenTweeOfGeenModellen) {
    using M = std::vector<ollama::ModelInfo>;
    EXPECT_EQ(gevondenTekst("pc:1", M{}), metWaarde(MODELLEN_GEVONDEN_GEEN, "pc:1"));
    EXPECT_EQ(gevondenTekst("pc:1", M{{"a", 1, ""}}),
              "De modelserver op pc:1 antwoordt. Er staat 1 model: a.");
    EXPECT_EQ(gevondenTekst("pc:1", M{{"a", 1, ""}, {"b", 2, ""}, {"c", 3, ""}}),
              "De modelserver op pc:1 antwoordt. Er staan 3 modellen: a, b, c.");
}

}  // namespace
