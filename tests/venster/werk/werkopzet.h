#pragma once
// Opzet voor de tests van de schrijftaak: het venster met het nagebootste scherm en een klok die
// de test verzet, en de nagebootste Ollama-server binnen het testproces. De test laat de
// werkdraad echt praten met de server, wacht tot een antwoord binnen is en roept dan zelf de tik
// van timer 1 aan: geen echte halve seconden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gegevens/json.h"
#include "nepollama/nepollama.h"
#include "ollama/nephulp.h"
#include "tekst/woorden.h"
#include "venster/gebeurtenissen.h"
#include "venster/kopie.h"
#include "venster/opdrachten.h"
#include "venster/vensteropzet.h"
#include "venster/werk/serverstap.h"
#include "venster/werk/taken.h"

namespace testhulp {

// Een hoofdstukantwoord in de vorm die de opdracht vraagt.
struct Hoofdstukantwoord {
    std::string titel, verhaaltitel, tekst, samenvatting, feiten, plan;
    std::string alsTekst() const {
        std::string a;
        if (!titel.empty()) a += "HOOFDSTUKTITEL: " + titel + "\n";
        if (!verhaaltitel.empty()) a += "VERHAALTITEL: " + verhaaltitel + "\n";
        a += "===TEKST===\n" + tekst + "\n";
        if (!samenvatting.empty()) a += "===SAMENVATTING===\n" + samenvatting + "\n";
        if (!feiten.empty()) a += "===FEITEN===\n" + feiten + "\n";
        if (!plan.empty()) a += "===PLAN===\n" + plan + "\n";
        return a;
    }
};

// Wat een chatverzoek aan de server vroeg.
struct Chatvraag {
    std::string systeem, gebruiker;
    std::int64_t numPredict = 0;
    double temperatuur = 0;
    gegevens::Json opties;
    bool stroom = true;
    std::string formaat;
};

class WerkOpzet : public VensterOpzet {
  protected:
    nepollama::NepOllama server;

    void SetUp() override {
        v.server = {server.adres(), [](int) {}};
        // Zonder beschrijving schrijft niets; de meeste tests gaan over iets anders.
        scherm.teksten[venster::Bediening::Beschrijving] = "Een vos zoekt een nieuw hol.";
    }
    void TearDown() override {
        // Een verzoek dat nog loopt, houdt geen werkdraad vast na de test.
        venster::seinStop(v);
        for (const std::string& a : server.afwijkingen()) ADD_FAILURE() << a;
    }

    // Zet de velden van het tabblad Verhaal zoals de schrijver ze invult.
    void verhaal(std::string_view soort, int hoofdstukken, int woordenPer) {
        scherm.keuzes[venster::Bediening::Soort] = gegevens::soortIndex(soort);
        scherm.teksten[venster::Bediening::AantalHoofdstukken] = std::to_string(hoofdstukken);
        scherm.teksten[venster::Bediening::WoordenPerHoofdstuk] = std::to_string(woordenPer);
        venster::kopieerScherm(v);
    }
    void metPlan() {
        gegevens::zetTekstWaarde(v.verhaal, gegevens::sleutel::Plan, "Hoofdstuk 1: begin");
    }
    // Hoofdstukken die al goedgekeurd zijn.
    void goedgekeurd(int n) {
        std::vector<gegevens::Hoofdstuk> h;
        for (int i = 1; i <= n; ++i)
            h.push_back(
                {static_cast<std::uint64_t>(i), "Titel " + std::to_string(i), woorden(50), "kort"});
        gegevens::zetHoofdstukken(v.verhaal, h);
    }

    void antwoord(std::string tekst, std::string reden = "stop") {
        nepollama::Gedrag g;
        g.tekst = std::move(tekst);
        g.doneReason = std::move(reden);
        server.voegToe(g);
    }
    // Een antwoord dat na n woorden blijft hangen, tot de client de verbinding sluit.
    void hangendAntwoord(std::string tekst, std::size_t na) {
        nepollama::Gedrag g = nepollama::metScenario(nepollama::Scenario::Hangt, na);
        g.tekst = std::move(tekst);
        server.voegToe(g);
    }

    venster::SchrijfTaak* taak() { return venster::lopendeSchrijfTaak(v); }
    // Een opdracht, en de korte stap die daarna op een werkdraad loopt, tot hij verder is gegaan:
    // wie niet over dat wachten gaat, ziet de opdracht zoals de schrijver die meemaakt als Ollama
    // al draait.
    void opdracht(int id) {
        venster::voerOpdrachtUit(v, id);
        langsServer();
    }
    void tik() {
        venster::bijTimer(v, venster::TIMER_SCHRIJVEN);
        langsServer();
    }
    // Laat elke korte stap op een werkdraad uitlopen en tikt hem af, zoals de wekker het venster
    // laat doen: het wachten op de server, en in de vakken van de taken ook het verwijderen of
    // het nagaan van een adres. Wat daarna weer zo'n stap start, ook. Een download niet: die
    // duurt.
    void langsServer() {
        for (int i = 0; i < 20; ++i) {
            const venster::Wachtplek* plek = nullptr;
            for (const venster::Wachtplek* p :
                 {&venster::SCHRIJFPLEK, &venster::NAKIJKPLEK, &venster::CONTROLEPLEK})
                if (venster::stapIn<venster::EigenStap>(v.*p->vak)) plek = p;
            if (venster::serverwachtIn(v, venster::DOWNLOADPLEK)) plek = &venster::DOWNLOADPLEK;
            if (!plek) return;
            // De wekker van de stap komt uit de rij, zoals het venster hem als bericht krijgt.
            ASSERT_TRUE(scherm.neemWekker(plek->timer));
            venster::bijTimer(v, plek->timer);
        }
        ADD_FAILURE() << "het venster blijft op een werkdraad wachten";
    }
    // Wacht tot het lopende verzoek helemaal binnen (of mislukt) is.
    void wachtOpAntwoord() {
        ASSERT_NE(taak(), nullptr);
        ASSERT_TRUE(wachtTot([&] { return taak()->taak.afgelopen(); }));
    }
    // Wacht tot het lopende verzoek minstens n woorden heeft binnengekregen.
    void wachtOpWoorden(std::size_t n) {
        ASSERT_NE(taak(), nullptr);
        ASSERT_TRUE(wachtTot([&] { return tekst::telWoorden(taak()->taak.lees().tekst) >= n; }));
    }
    // Eén verzoek uit de keten: wachten tot het binnen is en tikken.
    void stap() {
        wachtOpAntwoord();
        tik();
    }
    // De keten tot het schrijfvak leeg is.
    void schrijfTotKlaar() {
        for (int i = 0; i < 50 && v.schrijfTaak.loopt(); ++i) stap();
        EXPECT_FALSE(v.schrijfTaak.loopt());
    }

    // Eén verzoek van de taak in dit vak: wachten tot het binnen is (de wekker gaat), dan de tik
    // van haar timer.
    template <class Taak>
    void antwoordEnTik(venster::Taakvak& vak, int timer) {
        Taak* t = venster::stapIn<Taak>(vak);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(wachtTot([&] { return t->taak.afgelopen(); }));
        venster::bijTimer(v, timer);
        langsServer();
    }
    // De keten van die taak tot het vak leeg is, hoogstens zoveel verzoeken.
    template <class Taak>
    void totVakLeeg(venster::Taakvak& vak, int timer, int hoogstens) {
        for (int i = 0; i < hoogstens && vak.loopt(); ++i) antwoordEnTik<Taak>(vak, timer);
        EXPECT_FALSE(vak.loopt());
    }

    std::vector<Chatvraag> chatvragen() const {
        std::vector<Chatvraag> uit;
        for (const nepollama::Verzoek& z : server.verzoeken()) {
            if (z.pad != "/api/chat") continue;
            gegevens::Json j = gegevens::Json::parse(z.lichaam);
            uit.push_back({j["messages"][0]["content"], j["messages"][1]["content"],
                           j["options"]["num_predict"], j["options"]["temperature"], j["options"],
                           j.value("stream", true), j.value("format", "")});
        }
        return uit;
    }
    std::string status() { return scherm.teksten[venster::Bediening::SchrijfStatus]; }
    std::string veld(venster::Bediening b) { return scherm.teksten[b]; }
    std::string opgeslagen(std::string_view sleutel) {
        return gegevens::tekstVan(v.verhaal, sleutel);
    }
    // De laatste melding met deze titel, of nullptr.
    const GetoondeMelding* melding(std::string_view titel) const {
        for (auto it = scherm.meldingen.rbegin(); it != scherm.meldingen.rend(); ++it)
            if (it->titel == titel) return &*it;
        return nullptr;
    }
};

}  // namespace testhulp
