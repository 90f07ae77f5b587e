// Het wachten op de modelserver als stap in een taakvak: de opdracht keert meteen terug, de tik
// zegt wat er gebeurt, stoppen kan, en als de server antwoordt (of niet) gaat de opdracht verder
// of hoort de schrijver waarom niet. Tegen de nagebootste server, met een nep-ollama.exe waar het
// programma Ollama moet starten.
#include <sys/stat.h>

#include <algorithm>
#include <thread>

#include "gegevens/instellingen.h"
#include "ollama/aanbevolen.h"
#include "ollama/download.h"
#include "ollama/tekstvorm.h"
#include "venster/modelkeuze.h"
#include "venster/verversen.h"
#include "venster/werk/werkopzet.h"

namespace {

using namespace venster;
using namespace std::chrono_literals;
using ollama::metWaarde;
using testhulp::woorden;

constexpr int F5 = opdracht::SchrijfVolgende;

class Serverwacht : public testhulp::WerkOpzet {
  protected:
    // Geen ollama.exe te vinden, tot een test er een neerzet.
    testhulp::Omgeving pad{"PATH", map / "leeg"};
    testhulp::Omgeving lokaal{"LOCALAPPDATA", std::nullopt};
    std::optional<nepollama::NepOllama> ander;

    void SetUp() override {
        WerkOpzet::SetUp();
        verhaal("Kort verhaal", 2, 900);
        scherm.teksten[Bediening::NakijkTekst] = woorden(200);
        goedgekeurd(1);
    }
    void TearDown() override {
        stopServerwacht(v);
        WerkOpzet::TearDown();
    }
    // Een ollama.exe in PATH die meteen stopt: starten lukt, de server komt er zelf (of niet).
    void metProgramma() {
        const std::string bin = map / "bin";
        (void)systeem::maakMappen(bin);
        const std::string programma = systeem::padSamen(bin, "ollama.exe");
        testhulp::schrijfBestand(programma, "#!/bin/sh\nexit 0\n");
        ::chmod(programma.c_str(), 0755);
        testhulp::zetOmgeving("PATH", bin);
    }
    // Een server die pas na zoveel milliseconden luistert; het venster wacht echt, tenzij het
    // een eigen wachter krijgt.
    void traagServer(int startNaMs, std::function<void(int)> wacht = {}) {
        nepollama::Opties o;
        o.startNaMs = startNaMs;
        o.modellen = {"gemma3:4b"};
        ander.emplace(o);
        v.server = {ander->adres(), std::move(wacht)};
    }
    // Tikt tot het venster zegt dat Ollama gestart wordt.
    bool totOllamaStart(Bediening status) {
        return testhulp::wachtTot([&] {
            for (int t : {TIMER_SCHRIJVEN, TIMER_NAKIJKEN, TIMER_CONTROLE}) bijTimer(v, t);
            return scherm.teksten[status] == ollama::STATUS_OLLAMA_START;
        });
    }
    long keren(std::string_view aankondiging) {
        return std::count(scherm.aankondigingen.begin(), scherm.aankondigingen.end(), aankondiging);
    }
    std::string bewaardModel() { return gegevens::gekozenModel(gegevens::laadInstellingen()); }
};

// De opdracht keert terug zodra de stap in het vak staat; pas de tik na de wekker stuurt het
// verzoek, met het gekozen model.
TEST_F(Serverwacht, DeOpdrachtGaatVerderAlsDeServerAntwoordt) {
    voerOpdrachtUit(v, F5);
    EXPECT_EQ(status(), STATUS_KIJK_OF_OLLAMA_DRAAIT);
    EXPECT_TRUE(v.schrijfTaak.loopt());
    EXPECT_EQ(taak(), nullptr);
    EXPECT_TRUE(scherm.timers.count(TIMER_SCHRIJVEN));
    EXPECT_EQ(scherm.venstertitel, "Inktvonk (bezig met schrijven)");
    langsServer();
    ASSERT_NE(taak(), nullptr);
    EXPECT_EQ(taak()->model, "gemma3:4b");
    ASSERT_TRUE(testhulp::wachtTot([&] { return chatvragen().size() == 1; }));
    EXPECT_EQ(bewaardModel(), "gemma3:4b");
    EXPECT_TRUE(scherm.meldingen.empty());
}

// Het opgeslagen model zolang de server het kent; anders gemma3, anders het eerste. Alleen een
// ander model dan het opgeslagen wordt bewaard.
TEST_F(Serverwacht, DeKeuzeVanHetModel) {
    struct Geval {
        const char* opgeslagen;
        std::vector<std::string> lijst;
        const char* keuze;
        bool bewaard;
    } gevallen[] = {
        {"", {"llama3:8b", "gemma3:4b"}, "gemma3:4b", true},
        {"llama3:8b", {"llama3:8b", "gemma3:4b"}, "llama3:8b", false},
        {"gemma3:12b", {"mistral:7b", "llama3:8b"}, "mistral:7b", true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.opgeslagen);
        (void)systeem::verwijderBestand(gegevens::instellingenPad());
        gegevens::zetGekozenModel(v.instellingen, g.opgeslagen);
        server.zetModellen(g.lijst);
        std::string gekozen;
        metSchrijfmodel(v, {}, [&](Venster&, const std::string& m) { gekozen = m; });
        langsServer();
        EXPECT_EQ(gekozen, g.keuze);
        EXPECT_EQ(gegevens::gekozenModel(v.instellingen), g.keuze);
        EXPECT_EQ(systeem::bestaat(gegevens::instellingenPad()), g.bewaard);
    }
}

TEST(Voorkeursmodel, Regels) {
    using Lijst = std::vector<std::string>;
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
        EXPECT_EQ(voorkeursmodel(g.opgeslagen, g.namen), g.keuze);
    }
}

// Ollama moet nog starten: de statusregel zegt het, een schermlezer hoort het één keer, en
// intussen weigert elke opdracht die een taak zou starten met "Even geduld".
TEST_F(Serverwacht, OllamaStartenEnIntussenEvenGeduld) {
    metProgramma();
    traagServer(800, [](int) { std::this_thread::sleep_for(100ms); });
    voerOpdrachtUit(v, F5);
    ASSERT_TRUE(totOllamaStart(Bediening::SchrijfStatus));
    for (int i = 0; i < 3; ++i) bijTimer(v, TIMER_SCHRIJVEN);
    EXPECT_EQ(keren(ollama::STATUS_OLLAMA_START), 1);

    struct Geval {
        int opdracht;
        std::string_view tekst;
    } gevallen[] = {
        {F5, weigering::SCHRIJVEN_AL.tekst},
        {opdracht::SchrijfAlles, bewaking::SCHRIJF_ALLES[0].tekst},
        {opdracht::NakijkenStarten, weigering::SCHRIJVEN_NOG.tekst},
        {opdracht::Tegenstrijdigheden, weigering::SCHRIJVEN_NOG.tekst},
        {opdracht::NieuwVerhaal, weigering::SCHRIJVEN_NU.tekst},
        {opdracht::ModellenBeheren, weigering::SCHRIJVEN_NOG.tekst},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.opdracht);
        scherm.meldingen.clear();
        voerOpdrachtUit(v, g.opdracht);
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].titel, EVEN_GEDULD);
        EXPECT_EQ(scherm.meldingen[0].tekst, g.tekst);
    }
    EXPECT_FALSE(v.nakijkTaak.loopt());
    EXPECT_FALSE(v.controleTaak.loopt());

    langsServer();
    ASSERT_NE(taak(), nullptr);
    ASSERT_TRUE(testhulp::wachtTot([&] { return taak()->taak.afgelopen(); }));
    EXPECT_EQ(ander->verzoeken().back().pad, "/api/chat");
    EXPECT_EQ(keren(ollama::STATUS_OLLAMA_START), 1);
}

// Escape, F8 en de stopopdracht van het tabblad stoppen het wachten, in elk vak: de statusregel
// zegt het, er gaat niets de deur uit en er blijft niets lopen.
TEST_F(Serverwacht, StoppenTijdensHetWachten) {
    metProgramma();
    traagServer(600'000);
    struct Geval {
        const char* naam;
        int start;
        Wachtplek plek;
        std::function<void(Venster&)> stop;
    } gevallen[] = {
        {"F5 en Escape", F5, SCHRIJFPLEK, [](Venster& v) { EXPECT_TRUE(onderbreekMetEscape(v)); }},
        {"F5 en F8", F5, SCHRIJFPLEK,
         [](Venster& v) { voerOpdrachtUit(v, opdracht::StopSchrijven); }},
        {"Schrijf alles en F8", opdracht::SchrijfAlles, SCHRIJFPLEK,
         [](Venster& v) { voerOpdrachtUit(v, opdracht::StopSchrijven); }},
        {"nakijken en Stoppen met nakijken", opdracht::NakijkenStarten, NAKIJKPLEK,
         [](Venster& v) { voerOpdrachtUit(v, opdracht::NakijkenStoppen); }},
        {"controle en Escape", opdracht::Tegenstrijdigheden, CONTROLEPLEK,
         [](Venster& v) { EXPECT_TRUE(onderbreekMetEscape(v)); }},
        {"controle en Stoppen met controleren", opdracht::Tegenstrijdigheden, CONTROLEPLEK,
         [](Venster& v) { voerOpdrachtUit(v, opdracht::ControleStoppen); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        scherm.meldingen.clear();
        scherm.aankondigingen.clear();
        scherm.antwoorden = {Antwoord::Ja};  // Schrijf alles vraagt of het mag beginnen
        voerOpdrachtUit(v, g.start);
        ASSERT_TRUE(serverwachtIn(v, g.plek));
        ASSERT_TRUE(totOllamaStart(g.plek.status));
        const auto meldingen = scherm.meldingen.size();
        g.stop(v);
        EXPECT_FALSE((v.*g.plek.vak).loopt());
        EXPECT_TRUE(scherm.timers.empty());
        EXPECT_FALSE(v.schrijfAllesActief);
        EXPECT_EQ(scherm.teksten[g.plek.status], STATUS_WACHTEN_GESTOPT);
        EXPECT_EQ(keren(STATUS_WACHTEN_GESTOPT), 1);
        EXPECT_EQ(scherm.meldingen.size(), meldingen);
    }
    for (const nepollama::Verzoek& z : ander->verzoeken()) EXPECT_NE(z.pad, "/api/chat");
}

// Ollama staat niet op de computer: de uitleg in het tekstvenster, met een knop voor het adres.
TEST_F(Serverwacht, OllamaNietGevonden) {
    v.server = {testhulp::adresZonderServer(), {}};
    scherm.tekstantwoorden = {{1, ""}};
    opdracht(F5);
    ASSERT_EQ(scherm.tekstvensters.size(), 1u);
    const Tekstvenster& w = scherm.tekstvensters[0];
    EXPECT_EQ(w.titel, ollama::OLLAMA_NIET_GEVONDEN_TITEL);
    EXPECT_EQ(w.tekst, ollama::OLLAMA_NIET_GEVONDEN);
    EXPECT_FALSE(w.bewerkbaar);
    ASSERT_EQ(w.knoppen.size(), 2u);
    EXPECT_EQ(w.knoppen[0].tekst, KNOP_ADRES_KOPIEREN);
    EXPECT_EQ(w.knoppen[1].id, KNOP_SLUITEN);
    EXPECT_EQ(w.knoppen[1].tekst, "Sluiten");
    EXPECT_EQ(scherm.klembord, std::vector<std::string>{std::string(ollama::OLLAMA_DOWNLOADADRES)});
    ASSERT_NE(melding("Gekopieerd"), nullptr);
    EXPECT_EQ(melding("Gekopieerd")->tekst,
              metWaarde(ADRES_GEKOPIEERD, ollama::OLLAMA_DOWNLOADADRES));
    EXPECT_EQ(status(), STATUS_OLLAMA_DRAAIT_NIET);
    EXPECT_FALSE(v.schrijfTaak.loopt());

    // Sluiten zet niets op het klembord.
    opdracht(opdracht::NakijkenStarten);
    EXPECT_EQ(scherm.tekstvensters.size(), 2u);
    EXPECT_EQ(scherm.klembord.size(), 1u);
    EXPECT_EQ(scherm.teksten[Bediening::NakijkStatus], STATUS_OLLAMA_DRAAIT_NIET);
}

// Ollama gestart, maar het antwoordt niet: de zinnen van het schrijven, het nakijken en het
// modelvenster, elk met de statusregel van zijn tabblad.
TEST_F(Serverwacht, OllamaAntwoordtNiet) {
    metProgramma();
    traagServer(600'000, [](int) {});
    struct Geval {
        int opdracht;
        Bediening status;
        std::string_view fout;
    } gevallen[] = {
        {F5, Bediening::SchrijfStatus, FOUT_OLLAMA_DRAAIT_NIET_SCHRIJVEN},
        {opdracht::NakijkenStarten, Bediening::NakijkStatus, FOUT_OLLAMA_DRAAIT_NIET_NAKIJKEN},
        {opdracht::Tegenstrijdigheden, Bediening::ControleStatus, FOUT_OLLAMA_DRAAIT_NIET_NAKIJKEN},
        {opdracht::ModelKiezen, Bediening::SchrijfStatus, FOUT_OLLAMA_DRAAIT_NIET_LIJST},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.opdracht);
        scherm.meldingen.clear();
        opdracht(g.opdracht);
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].soort, Melding::Fout);
        EXPECT_EQ(scherm.meldingen[0].tekst, g.fout);
        EXPECT_EQ(scherm.teksten[g.status], STATUS_OLLAMA_DRAAIT_NIET);
    }
    EXPECT_NE(logboek().find("Melding: Ollama draait niet."), std::string::npos);
}

// Een modelserver op een andere computer die zwijgt: daar start het programma niets, en het zegt
// waar het aan kan liggen.
TEST_F(Serverwacht, EenAndereComputerAntwoordtNiet) {
    ollama::ServerToestand t;
    t.fase = ollama::ServerFase::Klaar;
    t.uitslag = ollama::ServerUitslag::GeenAntwoord;
    ollama::Server elders;
    elders.adres = "192.168.1.20:11434";
    meldServerUitslag(v, Bediening::NakijkStatus, t, FOUT_OLLAMA_DRAAIT_NIET_NAKIJKEN, elders);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].tekst,
              metWaarde(FOUT_MODELSERVER_ANTWOORDT_NIET, "192.168.1.20:11434"));
    EXPECT_EQ(scherm.teksten[Bediening::NakijkStatus], STATUS_OLLAMA_DRAAIT_NIET);
}

// Een adres dat niet mag, krijgt geen enkel verzoek: de zin van de adresregel.
TEST_F(Serverwacht, EenAdresDatNietMag) {
    struct Geval {
        const char* adres;
        std::string fout;
    } gevallen[] = {
        {"8.8.8.8:11434", metWaarde(ollama::FOUT_ADRES_BUITEN, "8.8.8.8")},
        {"[::1]:11434", std::string(ollama::FOUT_ADRES_IPV6)},
        {"0.0.0.0:11434", metWaarde(ollama::FOUT_GEEN_COMPUTER, "0.0.0.0")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.adres);
        scherm.meldingen.clear();
        v.server.adres = g.adres;
        opdracht(F5);
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].tekst, g.fout);
        EXPECT_EQ(status(), g.fout);
        EXPECT_FALSE(v.schrijfTaak.loopt());
    }
    EXPECT_TRUE(server.verzoeken().empty());
}

// Nog geen enkel model: elke opdracht die er een nodig heeft, biedt aan het model te downloaden
// dat bij het geheugen van deze computer past. Nee doet niets; Ja begint de download.
TEST_F(Serverwacht, NogGeenModelBiedtEenDownloadAan) {
    server.zetModellen({});
    v.werkgeheugen = [] { return std::optional<std::uint64_t>(16 * ollama::GIB); };
    const std::string vraagtekst = ollama::geenModellenVraag(ollama::AANBEVOLEN_MODELLEN[2]);
    for (int o : {F5, int{opdracht::NakijkenStarten}, int{opdracht::Tegenstrijdigheden},
                  int{opdracht::ModelKiezen}}) {
        SCOPED_TRACE(o);
        scherm.meldingen.clear();
        opdracht(o);
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].titel, ollama::GEEN_MODELLEN_TITEL);
        EXPECT_EQ(scherm.meldingen[0].tekst, vraagtekst);
        EXPECT_EQ(scherm.meldingen[0].soort, Melding::Vraag);
        EXPECT_FALSE(v.downloadTaak.loopt());
        EXPECT_TRUE(scherm.lijstvragen.empty());
    }
    scherm.antwoorden = {Antwoord::Ja};
    opdracht(F5);
    EXPECT_TRUE(v.downloadTaak.loopt());
    ASSERT_TRUE(server.wachtOpVerzoeken(server.verzoeken().size() + 1, 5000));
    EXPECT_EQ(server.verzoeken().back().lichaam, ollama::pullLichaam("gemma3:12b"));
}

// Wat na de keuze van het model komt, leest de stand van dat moment: een verhaal dat intussen
// voltooid werd, wordt niet meer nagekeken.
TEST_F(Serverwacht, DeBewakingGeldtOokAlsDeServerAntwoordt) {
    metProgramma();
    traagServer(500, [](int) { std::this_thread::sleep_for(100ms); });
    voerOpdrachtUit(v, opdracht::NakijkenStarten);
    ASSERT_TRUE(serverwachtIn(v, NAKIJKPLEK));
    voerOpdrachtUit(v, opdracht::OpVoltooidZetten);
    ASSERT_TRUE(isVoltooid(v));
    langsServer();
    EXPECT_FALSE(v.nakijkTaak.loopt());
    ASSERT_NE(melding(weigering::VOLTOOID.titel), nullptr);
    for (const nepollama::Verzoek& z : ander->verzoeken()) EXPECT_NE(z.pad, "/api/chat");
}

}  // namespace
