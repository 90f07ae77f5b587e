// De spellingcontrole in het venster, met het echte woordenboek: de opdracht op de geplakte tekst,
// de taak in het nakijkvak met haar tik, de bevindingen in de lijst, aannemen, ongedaan maken,
// Toevoegen aan woordenlijst en Spel het woord, de weigeringen, stoppen en een woordenboek dat
// niet laadt. De werkdraad controleert echt; de test wacht op de wekker en draait de tik zelf.
#include "venster/werk/spelling.h"

#include <future>

#include "nakijken/woordenboekvoorstellen.h"
#include "spelling/woordenboekhulp.h"
#include "venster/beschikbaar.h"
#include "venster/gebeurtenissen.h"
#include "venster/nakijkpagina.h"
#include "venster/opdrachten.h"
#include "venster/vensteropzet.h"
#include "venster/wachters.h"
#include "venster/werk/nakijken.h"

namespace {

using namespace venster;
using nakijken::Voorstel;

const std::string& TEKST = testhulp::SPELLINGTEKST;

// Eén lader voor alle tests: het woordenboek laadt één keer, zoals in het programma.
std::shared_ptr<spelling::WoordenboekLader> echteLader() {
    static auto lader = std::make_shared<spelling::WoordenboekLader>();
    return lader;
}

class SpellingInHetVenster : public testhulp::VensterOpzet {
  protected:
    void SetUp() override {
        v.woordenboek = echteLader();
        gegevens::zetTekstWaarde(v.instellingen, gegevens::instelling::Woordenlijst,
                                 "Anna\r\nPieterbas");
        scherm.teksten[Bediening::NakijkTekst] = TEKST;
    }
    void TearDown() override { stopSpellingcontrole(v); }

    void opdracht(int id) { voerOpdrachtUit(v, id); }
    bool loopt() { return stapIn<SpellingStap>(v.nakijkTaak) != nullptr; }
    // Wacht tot de werkdraad klaar is (de wekker gaat) en draait dan de tik.
    void wachtEnTik() {
        ASSERT_EQ(scherm.wachtOpWekker(std::chrono::seconds(60)), TIMER_NAKIJKEN);
        bijTimer(v, TIMER_NAKIJKEN);
    }
    void controleer() {
        opdracht(opdracht::SpellingControleren);
        ASSERT_TRUE(loopt());
        wachtEnTik();
        ASSERT_FALSE(loopt());
    }
    std::vector<std::string> lijst() { return scherm.lijsten[Bediening::Voorstellen]; }
    std::string status() { return scherm.teksten[Bediening::NakijkStatus]; }
    void kiesRegel(int r) {
        scherm.keuzes[Bediening::Voorstellen] = r;
        bijGebeurtenis(v, Bediening::Voorstellen, Gebeurtenis::Keuze);
    }
};

TEST_F(SpellingInHetVenster, BevindingenInDeLijstAannemenEnOngedaanMaken) {
    // Een voorstel van het model blijft staan naast de bevindingen.
    v.nakijkStaat.voorstellen = {{"Grammatica", "De zee was", "De zee is", "tijd", "", "", 27}};
    opdracht(opdracht::SpellingControleren);
    ASSERT_TRUE(loopt());
    EXPECT_TRUE(scherm.timers.count(TIMER_NAKIJKEN));
    EXPECT_TRUE(status() == nakijken::WOORDENBOEK_LADEN ||
                status() == "De spelling wordt gecontroleerd: 0 procent.")
        << status();
    EXPECT_EQ(scherm.voortgang[Bediening::NakijkVoortgang], 0);
    // Zolang de controle loopt, blijft de tekst staan zoals hij gecontroleerd wordt.
    EXPECT_TRUE(scherm.alleenLezen[Bediening::NakijkTekst]);
    EXPECT_FALSE(scherm.ingeschakeldeElementen[Bediening::SpellingKnop]);
    EXPECT_TRUE(scherm.ingeschakeldeElementen[Bediening::NakijkStopKnop]);
    EXPECT_EQ(scherm.focussen.back().first, Bediening::NakijkStopKnop);

    wachtEnTik();
    EXPECT_FALSE(loopt());
    EXPECT_FALSE(scherm.timers.count(TIMER_NAKIJKEN));
    EXPECT_EQ(lijst(), (std::vector<std::string>{
                           "1 van 4. Grammatica. Nu: De zee was Voorstel: De zee is",
                           "2 van 4. Woordenboek. Nu: het het Voorstel: het",
                           "3 van 4. Woordenboek. Nu: huiz Voorstel: huis",
                           "4 van 4. Woordenboek. Nu: meuwen Voorstel: meeuwen",
                       }));
    const std::string klaar =
        "De spelling is gecontroleerd. Ik heb 2 woorden gevonden die niet in het woordenboek "
        "staan en 1 keer een woord dat twee keer achter elkaar staat. Je vindt ze in de lijst bij "
        "de soort Woordenboek.";
    EXPECT_EQ(status(), klaar);
    EXPECT_EQ(scherm.aankondigingen.back(), klaar);
    EXPECT_EQ(scherm.voortgang[Bediening::NakijkVoortgang], 100);
    EXPECT_TRUE(scherm.meldingen.empty());
    // De eerste bevinding is gekozen en de lijst heeft de focus.
    EXPECT_EQ(scherm.keuzes[Bediening::Voorstellen], 1);
    EXPECT_EQ(scherm.focussen.back().first, Bediening::Voorstellen);
    EXPECT_FALSE(scherm.alleenLezen[Bediening::NakijkTekst]);
    EXPECT_TRUE(scherm.ingeschakeldeElementen[Bediening::SpellingKnop]);
    // Een dubbel woord kan niet in de woordenlijst.
    EXPECT_FALSE(scherm.ingeschakeldeElementen[Bediening::WoordenlijstKnop]);

    opdracht(opdracht::VoorstelAccepteren);  // "het het" wordt "het"
    const std::string verbeterd = scherm.teksten[Bediening::NakijkTekst];
    EXPECT_NE(verbeterd.find("vanaf het dek."), std::string::npos);
    EXPECT_EQ(verbeterd.find("het het"), std::string::npos);
    EXPECT_EQ(lijst().size(), 3u);
    EXPECT_EQ(scherm.aankondigingen.back(), "Aangepast in je verhaal. Er zijn nog 3 voorstellen.");
    EXPECT_TRUE(scherm.ingeschakeldeElementen[Bediening::WoordenlijstKnop]);

    // De keuze blijft op regel 2: nu huiz.
    opdracht(opdracht::WoordSpellen);
    EXPECT_EQ(scherm.aankondigingen.back(),
              "huiz: haa, uu, ie, zet. Voorstel huis: haa, uu, ie, es.");

    opdracht(opdracht::WijzigingOngedaanMaken);
    EXPECT_EQ(scherm.teksten[Bediening::NakijkTekst], TEKST);
    EXPECT_EQ(lijst().size(), 4u);
}

// Een filter dat de bevindingen zou verbergen, maakt plaats voor Woordenboek; een nieuwe controle
// vervangt de bevindingen van de vorige en laat die van het model staan.
TEST_F(SpellingInHetVenster, FilterEnTweedeControle) {
    v.nakijkStaat.voorstellen = {{"Plot", "", "", "", "Traag", "Sneller", 1e9}};
    scherm.keuzes[Bediening::VoorstelFilter] = 3;  // Plot
    controleer();
    EXPECT_EQ(scherm.keuzes[Bediening::VoorstelFilter], 6);
    EXPECT_EQ(lijst().size(), 3u);

    scherm.teksten[Bediening::NakijkTekst] = "Het huiz staat er nog.";
    controleer();
    EXPECT_EQ(lijst(), (std::vector<std::string>{"1 van 1. Woordenboek. Nu: huiz Voorstel: huis"}));
    EXPECT_EQ(v.nakijkStaat.voorstellen.size(), 2u);
    EXPECT_EQ(v.nakijkStaat.voorstellen[1].soort, "Plot");
    EXPECT_EQ(v.nakijkStaat.tekst, "Het huiz staat er nog.");
}

TEST_F(SpellingInHetVenster, ToevoegenAanWoordenlijst) {
    scherm.teksten[Bediening::NakijkTekst] =
        "Grobbel zwaait. Daarna zwaait Grobbel weer, en de kat kijkt naar grobbel.";
    v.nakijkStaat.voorstellen = {{"Spelling", "zwaait", "zwaaide", "tijd", "", "", 1}};
    controleer();
    ASSERT_EQ(lijst(), (std::vector<std::string>{
                           "1 van 4. Woordenboek. Nu: Grobbel Voorstel: Grobbe",
                           "2 van 4. Spelling. Nu: zwaait Voorstel: zwaaide",
                           "3 van 4. Woordenboek. Nu: Grobbel Voorstel: Grobbe",
                           "4 van 4. Woordenboek. Nu: grobbel Voorstel: brobbel",
                       }));

    // Bij een voorstel van het model weigert de opdracht, en de knop staat uit.
    kiesRegel(1);
    EXPECT_FALSE(scherm.ingeschakeldeElementen[Bediening::WoordenlijstKnop]);
    opdracht(opdracht::ToevoegenAanWoordenlijst);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, nakijken::GEEN_WOORD_TITEL);
    EXPECT_EQ(scherm.meldingen[0].tekst, nakijken::GEEN_WOORD);
    EXPECT_EQ(lijst().size(), 4u);

    kiesRegel(2);
    EXPECT_TRUE(scherm.ingeschakeldeElementen[Bediening::WoordenlijstKnop]);
    opdracht(opdracht::ToevoegenAanWoordenlijst);
    EXPECT_EQ(lijst(),
              (std::vector<std::string>{"1 van 1. Spelling. Nu: zwaait Voorstel: zwaaide"}));
    EXPECT_EQ(scherm.aankondigingen.back(),
              "Grobbel staat nu in je woordenlijst. Ik heb 3 voorstellen voor dit woord uit de "
              "lijst gehaald. Er zijn nog 1 voorstellen.");
    EXPECT_EQ(gegevens::tekstVan(v.instellingen, gegevens::instelling::Woordenlijst),
              "Anna\r\nPieterbas\r\nGrobbel");
    // Bewaard op schijf, en de volgende controle meldt het woord niet meer.
    EXPECT_EQ(gegevens::tekstVan(gegevens::laadInstellingen(), gegevens::instelling::Woordenlijst),
              "Anna\r\nPieterbas\r\nGrobbel");
    controleer();
    EXPECT_EQ(lijst().size(), 1u);
}

TEST_F(SpellingInHetVenster, SpelHetWoordZonderVoorstelEnZonderKeuze) {
    v.nakijkStaat.voorstellen = {{"Tip", "", "", "", "", "Lees hardop", 3e9}};
    scherm.teksten[Bediening::NakijkTekst] = "Hij zei qwrtzx tegen de de hond.";
    controleer();
    ASSERT_EQ(lijst(), (std::vector<std::string>{
                           "1 van 3. Woordenboek. Dit woord staat niet in het woordenboek. Bij: "
                           "qwrtzx",
                           "2 van 3. Woordenboek. Nu: de de Voorstel: de",
                           "3 van 3. Tip. Lees hardop",
                       }));
    kiesRegel(0);
    opdracht(opdracht::WoordSpellen);
    EXPECT_EQ(scherm.aankondigingen.back(), "qwrtzx: kuu, wee, er, tee, zet, iks.");
    // Aannemen kan niet zonder voorstel; de melding zegt wat wel kan.
    opdracht(opdracht::VoorstelAccepteren);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Geen verbetering");
    EXPECT_EQ(scherm.meldingen[0].tekst, nakijken::WOORD_ZONDER_VOORSTEL);

    kiesRegel(2);
    opdracht(opdracht::WoordSpellen);
    EXPECT_EQ(scherm.meldingen.back().titel, "Niets te spellen");
    scherm.keuzes[Bediening::Voorstellen] = std::nullopt;
    opdracht(opdracht::WoordSpellen);
    EXPECT_EQ(scherm.meldingen.back().titel, "Geen voorstel");
    EXPECT_EQ(scherm.aankondigingen.back(), "qwrtzx: kuu, wee, er, tee, zet, iks.");
}

// De opdracht weigert zoals Nakijken starten: een leeg vak, een taak die loopt, een voltooid
// verhaal. Er start dan niets en de lijst blijft zoals hij was.
TEST_F(SpellingInHetVenster, Weigeringen) {
    struct Geval {
        const char* naam;
        std::function<void()> zet;
        std::string titel, tekst;
    } gevallen[] = {
        {"leeg vak", [&] { scherm.teksten[Bediening::NakijkTekst] = " \r\n "; },
         std::string(EERST_JE_VERHAAL_TITEL), std::string(EERST_JE_VERHAAL)},
        {"hoofdstuk", [&] { startNepTaak(v.schrijfTaak); }, std::string(EVEN_GEDULD),
         std::string(weigering::SCHRIJVEN_NOG.tekst)},
        {"controle", [&] { startNepTaak(v.controleTaak); }, std::string(EVEN_GEDULD),
         std::string(weigering::CONTROLE.tekst)},
        {"nakijken", [&] { startNepTaak(v.nakijkTaak); }, std::string(EVEN_GEDULD),
         std::string(weigering::NAKIJKEN.tekst)},
        {"voltooid", [&] { v.verhaal["Voltooid"] = true; }, std::string(weigering::VOLTOOID.titel),
         std::string(weigering::VOLTOOID.tekst)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        scherm.teksten[Bediening::NakijkTekst] = TEKST;
        v.schrijfTaak.leeg();
        v.controleTaak.leeg();
        v.nakijkTaak.leeg();
        v.verhaal["Voltooid"] = false;
        scherm.meldingen.clear();
        g.zet();
        opdracht(opdracht::SpellingControleren);
        EXPECT_FALSE(loopt());
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].titel, g.titel);
        EXPECT_EQ(scherm.meldingen[0].tekst, g.tekst);
        EXPECT_TRUE(scherm.wekkersInRij().empty());
    }
    EXPECT_EQ(scherm.tabbladen.front(), std::make_pair(6, true));  // het leeg vak: naar Nakijken
    v.schrijfTaak.leeg();
    v.controleTaak.leeg();
    v.nakijkTaak.leeg();
}

TEST_F(SpellingInHetVenster, WoordenboekLaadtNiet) {
    v.woordenboek = std::make_shared<spelling::WoordenboekLader>(
        [] { return Uitkomst<spelling::WoordenboekBestanden>(fout("nl.dic ontbreekt.")); });
    v.nakijkStaat.voorstellen = {{"Spelling", "zee was", "zee is", "tijd", "", "", 30}};
    verversLijst(v, 0);
    controleer();
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].soort, Melding::Fout);
    EXPECT_EQ(scherm.meldingen[0].tekst,
              "Het woordenboek kon niet worden geladen. nl.dic ontbreekt.");
    EXPECT_EQ(status(), "Het woordenboek kon niet worden geladen. nl.dic ontbreekt.");
    EXPECT_EQ(v.nakijkStaat.voorstellen.size(), 1u);
    EXPECT_EQ(lijst(),
              (std::vector<std::string>{"1 van 1. Spelling. Nu: zee was Voorstel: zee is"}));
    EXPECT_EQ(scherm.teksten[Bediening::NakijkTekst], TEKST);
    EXPECT_EQ(scherm.voortgang[Bediening::NakijkVoortgang], 100);  // zoals de staat hem toont
    EXPECT_NE(logboek().find("Melding: Het woordenboek kon niet worden geladen."),
              std::string::npos);
}

// Escape en F8 stoppen de controle, ook terwijl het woordenboek nog laadt; wat de werkdraad
// daarna nog meldt, verandert niets meer.
TEST_F(SpellingInHetVenster, StoppenMetEscapeOfF8) {
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "F8");
        auto los = std::make_shared<std::promise<void>>();
        std::shared_future<void> wacht = los->get_future().share();
        v.woordenboek = std::make_shared<spelling::WoordenboekLader>([wacht] {
            wacht.wait();
            return Uitkomst<spelling::WoordenboekBestanden>(fout("niet nodig"));
        });
        v.nakijkStaat.voorstellen = {{"Spelling", "zee was", "zee is", "tijd", "", "", 30}};
        opdracht(opdracht::SpellingControleren);
        ASSERT_TRUE(loopt());
        EXPECT_EQ(status(), nakijken::WOORDENBOEK_LADEN);
        bijTimer(v, TIMER_NAKIJKEN);  // een tik die alleen de voortgang toont
        EXPECT_TRUE(loopt());

        if (escape)
            EXPECT_TRUE(onderbreekMetEscape(v));
        else
            opdracht(opdracht::StopSchrijven);
        EXPECT_FALSE(loopt());
        EXPECT_EQ(status(), spelling::GESTOPT);
        EXPECT_EQ(scherm.aankondigingen.back(), spelling::GESTOPT);
        EXPECT_EQ(scherm.focussen.back().first, Bediening::SpellingKnop);

        los->set_value();
        ASSERT_EQ(scherm.wachtOpWekker(std::chrono::seconds(10)), TIMER_NAKIJKEN);
        bijTimer(v, TIMER_NAKIJKEN);
        EXPECT_TRUE(scherm.meldingen.empty());
        EXPECT_EQ(status(), spelling::GESTOPT);
        EXPECT_EQ(v.nakijkStaat.voorstellen.size(), 1u);
    }
}

}  // namespace
