#include "venster/gebeurtenissen.h"

#include "gegevens/verhaalbestand.h"
#include "venster/lezen.h"
#include "venster/opdrachten.h"
#include "venster/opstart.h"
#include "vensteropzet.h"

namespace {

using namespace gegevens;
using testhulp::VensterOpzet;
using venster::Antwoord;
using venster::Bediening;
using venster::Gebeurtenis;

class Sluiten : public VensterOpzet {
  protected:
    // A title is enough to make the story count as not empty. It stands only on the screen, so
    // bijSluiten has to fetch it from there before saving.
    void metInhoud() { scherm.teksten[Bediening::Titel] = "Iets"; }
};

TEST_F(Sluiten, LeegVerhaalSluitZonderVragen) {
    venster::bijSluiten(v);
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_TRUE(scherm.gesloten);
}

// Wat een beurt voor na de beurt bewaart, komt in volgorde, elk met zijn eigen wekker; wat nog
// wachtte als het venster sluit, gebeurt eerst, en een wekker die daarna nog komt doet niets.
TEST_F(Sluiten, WatNaDeBeurtMoetKomtInVolgordeEnVoorHetSluiten) {
    const std::vector<int> eenWekker{venster::TIMER_NA_DE_BEURT};
    std::vector<int> gedaan;
    for (int i : {1, 2})
        venster::doeNaDeBeurt(v, [&, i](venster::Venster&) { gedaan.push_back(i); });
    EXPECT_TRUE(gedaan.empty());
    EXPECT_EQ(scherm.wekkersInRij(), eenWekker);
    const auto wekker = [&] {
        ASSERT_TRUE(scherm.neemWekker(venster::TIMER_NA_DE_BEURT));
        venster::bijTimer(v, venster::TIMER_NA_DE_BEURT);
    };
    wekker();
    EXPECT_EQ(gedaan, std::vector<int>{1});
    EXPECT_EQ(scherm.wekkersInRij(), eenWekker);
    wekker();
    EXPECT_EQ(gedaan, (std::vector<int>{1, 2}));
    EXPECT_TRUE(scherm.wekkersInRij().empty());

    venster::doeNaDeBeurt(v, [&](venster::Venster&) {
        EXPECT_FALSE(scherm.gesloten);
        gedaan.push_back(3);
    });
    venster::bijSluiten(v);
    EXPECT_TRUE(scherm.gesloten);
    EXPECT_EQ(gedaan, (std::vector<int>{1, 2, 3}));
    venster::bijTimer(v, venster::TIMER_NA_DE_BEURT);
    EXPECT_EQ(gedaan.size(), 3u);
}

TEST_F(Sluiten, MetAutoOpslaanWordtZonderVraagOpgeslagen) {
    metInhoud();
    venster::bijSluiten(v);
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_TRUE(scherm.gesloten);
    EXPECT_EQ(tekstVan(*leesVerhaal(verhaalPad(v)), sleutel::Titel), "Iets");
}

TEST_F(Sluiten, ZonderAutoOpslaanVraagtHetEnAnnulerenHoudtHetVensterOpen) {
    zetAutoOpslaan(false);
    metInhoud();
    scherm.antwoorden = {Antwoord::Annuleren};
    venster::bijSluiten(v);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Verhaal opslaan?");
    EXPECT_EQ(scherm.meldingen[0].tekst, "Wil je je verhaal eerst opslaan?");
    EXPECT_EQ(scherm.meldingen[0].soort, venster::Melding::VraagMetAnnuleren);
    EXPECT_FALSE(scherm.gesloten);
    // Cancel and No both leave the disk untouched; they differ in whether the window closes.
    EXPECT_FALSE(systeem::bestaat(verhaalPad(v)));

    scherm.antwoorden = {Antwoord::Nee};
    venster::bijSluiten(v);
    EXPECT_TRUE(scherm.gesloten);
    EXPECT_FALSE(systeem::bestaat(verhaalPad(v)));
}

TEST_F(Sluiten, MisluktOpslaanHoudtHetVensterOpen) {
    metInhoud();
    testhulp::schrijfBestand(verhalen("Bezet.verhaal/x"), "");
    v.verhaal["Pad"] = verhalen("Bezet.verhaal");
    // The window must stay open here, or the typed title would be lost.
    venster::bijSluiten(v);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_TRUE(scherm.meldingen[0].tekst.starts_with("Het verhaal kon niet worden opgeslagen. "));
    EXPECT_FALSE(scherm.gesloten);
}

TEST_F(Sluiten, TijdensSchrijvenEerstDeVraagDaarnaDeAndereTaken) {
    startNepTaak(v.schrijfTaak);
    startNepTaak(v.nakijkTaak);
    // Timer 1 goes with writing and timer 2 with checking: once writing has stopped, only 2 is
    // left.
    scherm.timers = {1, 2};
    // Nee bij de eerste vraag: alles blijft lopen.
    venster::bijSluiten(v);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Stoppen met schrijven?"});
    EXPECT_TRUE(v.schrijfTaak.loopt());
    EXPECT_EQ(stops, 0);
    EXPECT_FALSE(scherm.gesloten);

    // Ja, dan Nee bij het nakijken: schrijven is gestopt, het nakijken loopt door.
    scherm.antwoorden = {Antwoord::Ja, Antwoord::Nee};
    venster::bijSluiten(v);
    EXPECT_EQ(nieuweMeldingen(), (std::vector<std::string>{"Stoppen met schrijven?", "Stoppen?"}));
    EXPECT_FALSE(v.schrijfTaak.loopt());
    // A later No does not undo an earlier Yes: writing stays stopped while checking runs on.
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(v.nakijkTaak.loopt());
    EXPECT_EQ(scherm.timers, std::set<int>{2});
    EXPECT_FALSE(scherm.gesloten);

    // One answer is enough now, since writing no longer runs and its question does not return.
    scherm.antwoorden = {Antwoord::Ja};
    venster::bijSluiten(v);
    EXPECT_FALSE(v.nakijkTaak.loopt());
    EXPECT_EQ(stops, 2);
    EXPECT_TRUE(scherm.timers.empty());
    EXPECT_TRUE(scherm.gesloten);
}

TEST_F(Sluiten, AangepastHoofdstukWordtGevraagdOokZonderAndereWijzigingen) {
    v.verhaal["Hoofdstukken"] = Json::array({{{"Nr", 1}, {"Titel", "Begin"}, {"Tekst", "Oud"}}});
    venster::zetBeginstand(v);
    scherm.teksten[Bediening::HoofdstukTekst] = "Nieuw";
    // Filling teksten reports nothing by itself, so the change is reported by hand; that is what
    // marks the chapter as edited.
    venster::bijGebeurtenis(v, Bediening::HoofdstukTekst, Gebeurtenis::Wijziging);
    scherm.antwoorden = {Antwoord::Ja};
    venster::bijSluiten(v);
    // Yes saves the chapter with a confirmation, and no second question about saving follows.
    EXPECT_EQ(scherm.meldingtitels(),
              (std::vector<std::string>{"Wijzigingen bewaren?", "Opgeslagen"}));
    EXPECT_EQ(
        scherm.meldingen[0].tekst,
        "Je hebt een hoofdstuk op het tabblad Lezen aangepast. Wil je de wijzigingen bewaren?");
    EXPECT_TRUE(scherm.gesloten);
    EXPECT_EQ(leesHoofdstukken(*leesVerhaal(verhaalPad(v)))[0].tekst, "Nieuw");
}

// Een tik van een timer zonder chatverzoek in zijn vak (leeg, of een andere taak) doet niets.
TEST_F(Sluiten, TimersGaanAlleenNaarEenVakMetEenVerzoek) {
    // First with empty task slots, then with a task in controleTaak that is not a chat request. In
    // both cases the ticks must leave everything as it was.
    for (int id : {1, 2, 3, 4}) venster::bijTimer(v, id);
    startNepTaak(v.controleTaak);
    for (int id : {1, 2, 3, 4}) venster::bijTimer(v, id);
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_TRUE(scherm.aankondigingen.empty());
    EXPECT_TRUE(v.controleTaak.loopt());
    EXPECT_EQ(stops, 0);
}

TEST_F(Sluiten, EscapeStoptAlleenTijdensHetSchrijven) {
    EXPECT_FALSE(venster::onderbreekMetEscape(v));
    startNepTaak(v.schrijfTaak);
    EXPECT_TRUE(venster::onderbreekMetEscape(v));
    // Either argument on its own is enough to turn the shortcuts off.
    EXPECT_TRUE(venster::sneltoetsenActief(false, false));
    EXPECT_FALSE(venster::sneltoetsenActief(true, false));
    EXPECT_FALSE(venster::sneltoetsenActief(false, true));
}

using Veldreacties = VensterOpzet;

TEST_F(Veldreacties, AndereSoortZetDeStandaardAantallenEnDeStijl) {
    venster::zetBeginstand(v);
    scherm.teksten[Bediening::StijlVaak] = "eigenlijk";  // getypt op het tabblad Schrijfstijl
    scherm.keuzes[Bediening::Soort] = 4;                 // Column
    // The typed style text still belongs to the old kind. It has to be stored under
    // StijlVerhaalVaak before the fields are filled for Column, or it would be lost or end up with
    // the wrong kind.
    venster::bijGebeurtenis(v, Bediening::Soort, Gebeurtenis::Keuze);
    EXPECT_EQ(tekstVan(v.verhaal, sleutel::Soort), "Column");
    EXPECT_EQ(scherm.teksten[Bediening::AantalHoofdstukken], "1");
    EXPECT_EQ(scherm.teksten[Bediening::WoordenPerHoofdstuk], "700");
    EXPECT_EQ(scherm.keuzes[Bediening::StijlSoort], 1);
    EXPECT_EQ(tekstVan(v.instellingen, "StijlVerhaalVaak"), "eigenlijk");
    EXPECT_EQ(scherm.teksten[Bediening::StijlVaak], "");
}

TEST_F(Veldreacties, TekstDieHetProgrammaZetTeltNietAlsBewerking) {
    v.verhaal["Hoofdstukken"] = Json::array({{{"Nr", 1}, {"Tekst", "a"}}});
    // Acts like a real edit field, which also reports a change when the program sets the text.
    // zetBeginstand must not mark the chapter as edited because of that.
    scherm.naZetTekst = [this](Bediening b) {
        venster::bijGebeurtenis(v, b, Gebeurtenis::Wijziging);
    };
    venster::zetBeginstand(v);
    EXPECT_FALSE(v.hoofdstukAangepast);
    scherm.naZetTekst = nullptr;
    venster::bijGebeurtenis(v, Bediening::HoofdstukTekst, Gebeurtenis::Wijziging);
    EXPECT_TRUE(v.hoofdstukAangepast);
}

TEST_F(Veldreacties, NakijkVinkjesGaanNaarDeInstellingen) {
    scherm.vinkjes[Bediening::NakijkPlot] = false;
    scherm.vinkjes[Bediening::NakijkPersonages] = true;
    scherm.vinkjes[Bediening::NakijkAnalyse] = false;
    // The click is reported for NakijkPlot alone, yet all three boxes are stored.
    venster::bijGebeurtenis(v, Bediening::NakijkPlot, Gebeurtenis::Klik);
    auto bewaard = laadInstellingen();
    EXPECT_EQ(bewaard["NkPlot"], false);
    EXPECT_EQ(bewaard["NkPersonages"], true);
    EXPECT_EQ(bewaard["NkAnalyseMaken"], false);
}

}  // namespace
