// Een model downloaden in het venster, tegen de nagebootste server: de voortgang op het tabblad
// Schrijven met een aankondiging per tiende, stoppen, de storingen, het schrijfmodel daarna, wat
// er intussen geweigerd wordt, sluiten, en de vraag als een taak een model mist.
#include "venster/werk/download.h"

#include <algorithm>
#include <set>

#include "gegevens/hoofdstukken.h"
#include "gegevens/instellingen.h"
#include "ollama/chat.h"
#include "ollama/download.h"
#include "ollama/tekstvorm.h"
#include "venster/paginas.h"
#include "venster/werk/werkopzet.h"

namespace {

using namespace venster;
using ollama::metWaarde;
using testhulp::woorden;

constexpr const char* KLEIN = "klein:test";  // 2.001.000 bytes in de bibliotheek van de server

class ModelDownload : public testhulp::WerkOpzet {
  protected:
    void SetUp() override {
        WerkOpzet::SetUp();
        server.zetModellen({});
        verhaal("Kort verhaal", 2, 900);
    }
    void TearDown() override {
        stopDownloadBijSluiten(v);
        stopServerwacht(v);
        WerkOpzet::TearDown();
    }
    void pull(std::uint64_t bytesPerSeconde,
              nepollama::PullStoring storing = nepollama::PullStoring::Geen) {
        nepollama::PullOpties p;
        p.bytesPerSeconde = bytesPerSeconde;
        p.storing = storing;
        server.zetPull(p);
    }
    // Tikt timer 4 tot de download af is (en dan de tik die hem afrondt), zoals het venster elke
    // halve seconde doet, maar vaker.
    void tikTotKlaar() {
        ASSERT_TRUE(testhulp::wachtTot(
            [&] {
                bijTimer(v, TIMER_DOWNLOAD);
                return !stapIn<EigenStap>(v.downloadTaak) || serverwachtIn(v, DOWNLOADPLEK);
            },
            20000));
        langsServer();
    }
    // De tiende in een voortgangstekst ("Model downloaden: 37 %, ...").
    static int tiendeIn(const std::string& tekst) {
        const std::string begin = "Model downloaden: ";
        if (tekst.rfind(begin, 0) != 0) return -1;
        return std::stoi(tekst.substr(begin.size())) / 10;
    }
};

// Elke tiende één keer hardop, nooit vaker; daarna de lijst opnieuw, en omdat er nog geen
// schrijfmodel was, wordt het nieuwe model het schrijfmodel.
TEST_F(ModelDownload, DeTiendenEnHetSchrijfmodelNaAfloop) {
    pull(1'000'000);
    EXPECT_TRUE(startModelDownload(v, KLEIN));
    EXPECT_EQ(scherm.tabblad, pagina::Schrijven);
    EXPECT_TRUE(scherm.heeftFocus(Bediening::StopKnop));
    EXPECT_EQ(scherm.venstertitel, "Inktvonk (bezig met downloaden)");
    EXPECT_EQ(scherm.aankondigingen, std::vector<std::string>{metWaarde(DOWNLOAD_BEGINT, KLEIN)});
    std::set<std::string> statussen;
    ASSERT_TRUE(testhulp::wachtTot(
        [&] {
            bijTimer(v, TIMER_DOWNLOAD);
            statussen.insert(status());
            return !stapIn<EigenStap>(v.downloadTaak) || serverwachtIn(v, DOWNLOADPLEK);
        },
        20000));
    std::vector<int> tienden;
    for (std::size_t i = 1; i < scherm.aankondigingen.size(); ++i) {
        SCOPED_TRACE(scherm.aankondigingen[i]);
        EXPECT_TRUE(statussen.count(scherm.aankondigingen[i]));  // de statusregel van dat moment
        tienden.push_back(tiendeIn(scherm.aankondigingen[i]));
    }
    ASSERT_FALSE(tienden.empty());
    EXPECT_LE(tienden.size(), 9u);
    EXPECT_GE(tienden.front(), 1);
    EXPECT_LE(tienden.back(), 9);
    EXPECT_TRUE(std::is_sorted(tienden.begin(), tienden.end()));
    EXPECT_EQ(std::adjacent_find(tienden.begin(), tienden.end()), tienden.end());
    EXPECT_GT(statussen.size(), tienden.size() + 5);  // de regel liep veel vaker dan hij sprak

    const std::size_t ervoor = scherm.aankondigingen.size();
    langsServer();
    const std::string klaar =
        metWaarde(ollama::DOWNLOAD_KLAAR, KLEIN) + " " + metWaarde(SCHRIJFT_NU_MET, KLEIN);
    EXPECT_EQ(status(), klaar);
    ASSERT_EQ(scherm.aankondigingen.size(), ervoor + 1);
    EXPECT_EQ(scherm.aankondigingen.back(), klaar);
    EXPECT_EQ(scherm.geluiden, 1);
    EXPECT_EQ(gegevens::gekozenModel(gegevens::laadInstellingen()), KLEIN);
    EXPECT_FALSE(v.downloadTaak.loopt());
    EXPECT_TRUE(scherm.timers.empty());
    EXPECT_EQ(scherm.venstertitel, "Inktvonk");
}

// Een schrijfmodel dat er nog is, blijft het schrijfmodel; "gemma3" heet bij Ollama
// "gemma3:latest".
TEST_F(ModelDownload, HetSchrijfmodelBlijftAlsHetErNogIs) {
    server.zetModellen({"gemma3:4b"});
    gegevens::zetGekozenModel(v.instellingen, "gemma3:4b");
    pull(0);
    ASSERT_TRUE(startModelDownload(v, KLEIN));
    tikTotKlaar();
    EXPECT_EQ(status(), metWaarde(ollama::DOWNLOAD_KLAAR, KLEIN));
    EXPECT_EQ(gegevens::gekozenModel(v.instellingen), "gemma3:4b");
    EXPECT_TRUE(zelfdeModel("gemma3", "gemma3:latest"));
    EXPECT_FALSE(zelfdeModel("gemma3:4b", "gemma3:4b:latest"));
    EXPECT_FALSE(zelfdeModel("gemma3", "gemma3:4b"));
}

// Escape en F8 stoppen de download; wat Ollama al binnen had, blijft daar.
TEST_F(ModelDownload, StoppenMetEscapeOfF8) {
    pull(200'000);
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "F8");
        scherm.meldingen.clear();
        ASSERT_TRUE(startModelDownload(v, KLEIN));
        ASSERT_TRUE(testhulp::wachtTot([&] { return server.alBinnen(KLEIN) > 0; }));
        if (escape)
            EXPECT_TRUE(onderbreekMetEscape(v));
        else
            voerOpdrachtUit(v, opdracht::StopSchrijven);
        EXPECT_FALSE(v.downloadTaak.loopt());
        EXPECT_TRUE(scherm.timers.empty());
        EXPECT_EQ(status(), DOWNLOAD_GESTOPT);
        EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Gestopt"});
        EXPECT_GT(server.alBinnen(KLEIN), 0u);
        EXPECT_EQ(server.modellen(), std::vector<std::string>{});
    }
    // Zonder download, schrijftaak of wachten zegt Escape niets.
    EXPECT_FALSE(onderbreekMetEscape(v));
}

TEST_F(ModelDownload, StoringenGevenDeZinVanOllama) {
    struct Geval {
        const char* naam;
        nepollama::PullStoring storing;
        std::string model, fout;
    } gevallen[] = {
        {"onbekende naam", nepollama::PullStoring::Geen, "gemma9:1b",
         metWaarde(ollama::FOUT_MODEL_ONBEKEND, "gemma9:1b")},
        {"schijf vol", nepollama::PullStoring::SchijfVol, KLEIN,
         std::string(ollama::FOUT_SCHIJF_VOL)},
        {"verbinding weg", nepollama::PullStoring::Verbroken, KLEIN,
         std::string(ollama::FOUT_DOWNLOAD_ONDERBROKEN)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        scherm.meldingen.clear();
        pull(0, g.storing);
        ASSERT_TRUE(startModelDownload(v, g.model));
        tikTotKlaar();
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].soort, Melding::Fout);
        EXPECT_EQ(scherm.meldingen[0].tekst, g.fout);
        EXPECT_EQ(status(), STATUS_DOWNLOAD_MISLUKT);
        EXPECT_FALSE(v.downloadTaak.loopt());
    }
    EXPECT_TRUE(gegevens::gekozenModel(v.instellingen).empty());
}

// Terwijl een model binnenkomt, start er geen taak met het model; goedkeuren mag wel, en de balk
// houdt de voortgang van de download.
TEST_F(ModelDownload, IntussenWeigertElkeTaakMetHetModel) {
    pull(100'000);
    scherm.teksten[Bediening::NakijkTekst] = woorden(200);
    goedgekeurd(1);
    ASSERT_TRUE(startModelDownload(v, KLEIN));
    ASSERT_TRUE(testhulp::wachtTot([&] {
        bijTimer(v, TIMER_DOWNLOAD);
        return scherm.voortgang[Bediening::HoofdstukVoortgang] > 0;
    }));
    const int balk = scherm.voortgang[Bediening::HoofdstukVoortgang];
    for (int o : {int{opdracht::SchrijfVolgende}, int{opdracht::SchrijfAlles},
                  int{opdracht::HerschrijfMetOpmerking}, int{opdracht::NakijkenStarten},
                  int{opdracht::PersonagesUitVerhaal}, int{opdracht::Tegenstrijdigheden},
                  int{opdracht::HoofdstukSamenvatting}, int{opdracht::ModellenBeheren},
                  int{opdracht::Modelserver}}) {
        SCOPED_TRACE(o);
        scherm.meldingen.clear();
        voerOpdrachtUit(v, o);
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].titel, EVEN_GEDULD);
        EXPECT_EQ(scherm.meldingen[0].tekst, weigering::DOWNLOAD.tekst);
    }
    EXPECT_FALSE(v.schrijfTaak.loopt() || v.nakijkTaak.loopt() || v.controleTaak.loopt());
    EXPECT_EQ(scherm.voortgang[Bediening::HoofdstukVoortgang], balk);
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::SchrijfKnop));
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::StopKnop));
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::ControleStartKnop));

    scherm.teksten[Bediening::Concept] = woorden(100);
    scherm.meldingen.clear();
    voerOpdrachtUit(v, opdracht::Goedkeuren);
    EXPECT_EQ(gegevens::goedgekeurdeHoofdstukken(v.verhaal), 2);
    for (const auto& m : scherm.meldingen) EXPECT_NE(m.titel, EVEN_GEDULD);

    // F4 hoort hoe ver de download is.
    bijTimer(v, TIMER_DOWNLOAD);
    scherm.meldingen.clear();
    voerOpdrachtUit(v, opdracht::VoortgangMelden);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].tekst, status());
    EXPECT_GE(tiendeIn(status()), 0);
}

// Sluiten tijdens een download vraagt het eerst; Nee laat hem doorgaan.
TEST_F(ModelDownload, SluitenVraagtHetEerst) {
    pull(100'000);
    ASSERT_TRUE(startModelDownload(v, KLEIN));
    bijSluiten(v);
    ASSERT_NE(melding("Stoppen met downloaden?"), nullptr);
    EXPECT_FALSE(scherm.gesloten);
    EXPECT_TRUE(v.downloadTaak.loopt());
    scherm.antwoorden = {Antwoord::Ja, Antwoord::Nee};  // stoppen; het lege verhaal niet bewaren
    bijSluiten(v);
    EXPECT_TRUE(scherm.gesloten);
    EXPECT_FALSE(v.downloadTaak.loopt());
}

// Een taak waarvan de server het model niet kent: de vraag of het nu gedownload moet worden, in
// het ene venster waarin elke taak een fout van het model toont. Ja begint de download.
TEST_F(ModelDownload, EenOntbrekendModelBiedtDeDownloadAan) {
    server.zetModellen({"gemma3:4b"});
    scherm.teksten[Bediening::NakijkTekst] = woorden(200);
    goedgekeurd(1);
    const std::string vraagtekst = metWaarde(ollama::VRAAG_MODEL_DOWNLOADEN, "gemma3:4b");
    struct Geval {
        int opdracht;
        Taakvak Venster::*vak;
        int timer;
    } gevallen[] = {
        {opdracht::SchrijfVolgende, &Venster::schrijfTaak, TIMER_SCHRIJVEN},
        {opdracht::NakijkenStarten, &Venster::nakijkTaak, TIMER_NAKIJKEN},
        {opdracht::Tegenstrijdigheden, &Venster::controleTaak, TIMER_CONTROLE},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.opdracht);
        scherm.meldingen.clear();
        server.voegToe(nepollama::metStatus(404, "model \"gemma3:4b\" not found, try pulling it"));
        scherm.antwoorden = {Antwoord::Nee};
        opdracht(g.opdracht);
        antwoordEnTik<ChatStap>(v.*g.vak, g.timer);
        const testhulp::GetoondeMelding* m = melding(TITEL_MODEL_ONTBREEKT);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->tekst, vraagtekst);
        EXPECT_EQ(m->soort, Melding::Vraag);
        EXPECT_EQ(melding("Er ging iets mis"), nullptr);
        EXPECT_FALSE(v.downloadTaak.loopt());
    }
    server.voegToe(nepollama::metStatus(404, "model \"gemma3:4b\" not found, try pulling it"));
    scherm.antwoorden = {Antwoord::Ja};
    opdracht(opdracht::SchrijfVolgende);
    antwoordEnTik<ChatStap>(v.schrijfTaak, TIMER_SCHRIJVEN);
    EXPECT_TRUE(v.downloadTaak.loopt());
    ASSERT_TRUE(testhulp::wachtTot([&] {
        auto z = server.verzoeken();
        return !z.empty() && z.back().pad == "/api/pull";
    }));
    EXPECT_EQ(server.verzoeken().back().lichaam, ollama::pullLichaam("gemma3:4b"));
    // Het logboek houdt de melding van de server.
    EXPECT_NE(logboek().find("Melding: " + std::string(ollama::FOUT_NIET_GEDOWNLOAD)),
              std::string::npos);
}

}  // namespace
