#include "venster/lezen.h"

#include "gegevens/verhaalbestand.h"
#include "venster/gebeurtenissen.h"
#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "venster/opstart.h"
#include "venster/tabbladen.h"
#include "vensteropzet.h"

namespace {

namespace opdracht = venster::opdracht;

using namespace gegevens;
using venster::Antwoord;
using venster::Bediening;
using venster::Gebeurtenis;

class Lezen : public testhulp::VensterOpzet {
  protected:
    void SetUp() override {
        // The second chapter has a bare '\n', so the tests can see that the field shows it as
        // "\r\n".
        v.verhaal["Hoofdstukken"] =
            Json::array({{{"Nr", 1}, {"Titel", "Begin"}, {"Tekst", "Een"}},
                         {{"Nr", 2}, {"Titel", "Eind"}, {"Tekst", "Twee\nregels"}}});
        // Comes after the chapters are in place, because it fills the list and the field from
        // v.verhaal.
        venster::zetBeginstand(v);
    }
    // The text goes in first: the event names only the control and the kind of change, so the new
    // text has to be in the field already when it is handled.
    void typ(std::string tekst) {
        scherm.teksten[Bediening::HoofdstukTekst] = std::move(tekst);
        venster::bijGebeurtenis(v, Bediening::HoofdstukTekst, Gebeurtenis::Wijziging);
    }
    // Counts from 0, so kies(0) picks chapter 1. As with typ, the choice is set before the event.
    void kies(int i) {
        scherm.keuzes[Bediening::HoofdstukKeuze] = i;
        venster::bijGebeurtenis(v, Bediening::HoofdstukKeuze, Gebeurtenis::Keuze);
    }
    // Reads the file back from disk, so it proves that a text was saved and not merely changed in
    // memory. The story must have been saved before, because the result of leesVerhaal is used
    // without a check.
    std::string opgeslagenTekst(std::size_t i) {
        return leesHoofdstukken(*leesVerhaal(verhaalPad(v)))[i].tekst;
    }
};

TEST_F(Lezen, ToontHetLaatsteHoofdstukEnDeStatus) {
    EXPECT_EQ(scherm.lijsten[Bediening::HoofdstukKeuze],
              (std::vector<std::string>{"Hoofdstuk 1: Begin", "Hoofdstuk 2: Eind"}));
    EXPECT_EQ(scherm.keuzes[Bediening::HoofdstukKeuze], 1);
    EXPECT_EQ(scherm.teksten[Bediening::HoofdstukTekst], "Twee\r\nregels");
    EXPECT_EQ(scherm.teksten[Bediening::SchrijfStatus],
              "Je hebt 2 van de 2 hoofdstukken goedgekeurd.");
    kies(0);
    EXPECT_EQ(scherm.teksten[Bediening::HoofdstukTekst], "Een");
}

TEST_F(Lezen, BewarenVervangtDeTekstMaaktEenKopieEnMeldtHet) {
    typ("Twee\r\nverbeterd");
    venster::voerOpdrachtUit(v, opdracht::HoofdstukWijzigingBewaren);
    EXPECT_EQ(scherm.meldingtitels(), std::vector<std::string>{"Opgeslagen"});
    EXPECT_EQ(scherm.meldingen[0].tekst, "De wijzigingen in hoofdstuk 2 zijn opgeslagen.");
    // The line break is saved as it stands in the field: "\r\n", although the chapter started with
    // a bare '\n'.
    EXPECT_EQ(opgeslagenTekst(1), "Twee\r\nverbeterd");
    EXPECT_FALSE(v.hoofdstukAangepast);
    // The name of the copy ends in the chapter number as the user sees it, 2 for index 1. What
    // stands before it is left open.
    auto k = kopieen();
    EXPECT_TRUE(std::any_of(k.begin(), k.end(), [](const std::string& pad) {
        return pad.ends_with("__hoofdstuk-2-aangepast.verhaal");
    }));
}

TEST_F(Lezen, ZonderHoofdstukGeenBewaren) {
    v.verhaal["Hoofdstukken"] = Json::array();
    // Needed again because SetUp has already filled the screen with two chapters.
    venster::zetBeginstand(v);
    EXPECT_EQ(scherm.teksten[Bediening::SchrijfStatus],
              "Je hebt nog geen hoofdstukken goedgekeurd.");
    typ("iets");
    // Without a chapter there is nothing the typed text could belong to, so it does not count as a
    // change.
    EXPECT_FALSE(v.hoofdstukAangepast);
    venster::voerOpdrachtUit(v, opdracht::HoofdstukWijzigingBewaren);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Geen hoofdstuk");
    EXPECT_EQ(scherm.meldingen[0].tekst, "Er is nog geen goedgekeurd hoofdstuk om aan te passen.");
}

TEST_F(Lezen, AnderHoofdstukKiezenNaBewerken) {
    struct Geval {
        Antwoord antwoord;
        int getoond;          // het hoofdstuk dat daarna gekozen en getoond is
        const char* tekst;    // de tekst in het veld
        const char* bewaard;  // de tekst van hoofdstuk 2 op schijf, of leeg
    } gevallen[] = {
        {Antwoord::Annuleren, 1, "Bewerkt", ""},
        {Antwoord::Nee, 0, "Een", ""},
        {Antwoord::Ja, 0, "Een", "Bewerkt"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(static_cast<int>(g.antwoord));
        // The cases share one fixture. Forgetting the shown chapter makes SetUp begin again with
        // chapter 2 and its own text, not with what the previous case left, such as the unsaved
        // "Bewerkt" after Annuleren.
        v.getoondHoofdstuk.reset();
        SetUp();
        scherm.meldingen.clear();
        typ("Bewerkt");
        // Set before kies, because the question is asked and answered while the event is handled.
        scherm.antwoorden = {g.antwoord};
        kies(0);
        ASSERT_FALSE(scherm.meldingen.empty());
        EXPECT_EQ(scherm.meldingen[0].titel, "Wijzigingen bewaren?");
        EXPECT_EQ(scherm.meldingen[0].soort, venster::Melding::VraagMetAnnuleren);
        // kies has already put the choice on 0. After Annuleren the program must therefore set it
        // back to 1 itself, or the list and the text would show different chapters.
        EXPECT_EQ(scherm.keuzes[Bediening::HoofdstukKeuze], g.getoond);
        EXPECT_EQ(scherm.teksten[Bediening::HoofdstukTekst], g.tekst);
        if (*g.bewaard) {
            EXPECT_EQ(opgeslagenTekst(1), g.bewaard);
        }
    }
}

TEST_F(Lezen, TerugNaarHetTabbladHoudtBewerkteTekst) {
    typ("Nog niet bewaard");
    // Tab 5 holds the chapter text; tab 0 only serves to leave it.
    venster::toonTabblad(v, 0, true);
    venster::toonTabblad(v, 5, true);
    EXPECT_EQ(scherm.teksten[Bediening::HoofdstukTekst], "Nog niet bewaard");
    EXPECT_TRUE(v.hoofdstukAangepast);
}

// Een hoofdstuk van duizenden woorden opnieuw in het vak zetten laat het venster wachten: het
// tabblad tonen zet de tekst alleen als het gekozen hoofdstuk of zijn tekst veranderde.
TEST_F(Lezen, TonenZetDeTekstAlleenAlsIetsVeranderde) {
    int gezet = 0;
    scherm.naZetTekst = [&](Bediening b) { gezet += b == Bediening::HoofdstukTekst; };
    auto toonLezen = [&] {
        venster::toonTabblad(v, 0, true);
        venster::toonTabblad(v, 5, true);
    };
    toonLezen();
    toonLezen();
    EXPECT_EQ(gezet, 0);
    EXPECT_EQ(scherm.teksten[Bediening::HoofdstukTekst], "Twee\r\nregels");
    EXPECT_EQ(scherm.keuzes[Bediening::HoofdstukKeuze], 1);

    // Een andere tekst in het verhaal (een teruggezette kopie, een samenvatting) komt wel.
    v.verhaal["Hoofdstukken"][1]["Tekst"] = "Twee\nnieuw";
    toonLezen();
    EXPECT_EQ(gezet, 1);
    EXPECT_EQ(scherm.teksten[Bediening::HoofdstukTekst], "Twee\r\nnieuw");
    v.verhaal["Hoofdstukken"][1]["Titel"] = "Slot";
    toonLezen();
    EXPECT_EQ(scherm.lijsten[Bediening::HoofdstukKeuze],
              (std::vector<std::string>{"Hoofdstuk 1: Begin", "Hoofdstuk 2: Slot"}));
    EXPECT_EQ(scherm.keuzes[Bediening::HoofdstukKeuze], 1);
    EXPECT_EQ(gezet, 1);

    // Een ander hoofdstuk kiezen zet zijn tekst en de cursor vooraan. Is de tekst gelijk aan wat
    // er stond, dan gaat alleen de cursor naar voren.
    v.verhaal["Hoofdstukken"][0]["Tekst"] = "Twee\nnieuw";
    scherm.selecties[Bediening::HoofdstukTekst] = {7, 7};  // waar de lezer was
    kies(0);
    EXPECT_EQ(gezet, 1);
    EXPECT_EQ(scherm.selecties[Bediening::HoofdstukTekst],
              (std::pair<std::size_t, std::size_t>{0, 0}));
    EXPECT_EQ(scherm.teksten[Bediening::HoofdstukTekst], "Twee\r\nnieuw");
    kies(1);
    v.verhaal["Hoofdstukken"][0]["Tekst"] = "Een";
    kies(0);
    EXPECT_EQ(gezet, 2);
    EXPECT_EQ(scherm.teksten[Bediening::HoofdstukTekst], "Een");
}

// Wat de gebruiker in het vak typte, gaat nooit verloren door het tonen van het tabblad, en wat
// hij bewaarde, hoeft niet opnieuw in het vak. Zonder hoofdstuk maakt tonen het vak weer leeg.
TEST_F(Lezen, GetypteTekstNaTonenEnBewaren) {
    int gezet = 0;
    // typ writes straight into scherm.teksten and does not pass this hook, so only refills by the
    // program are counted.
    scherm.naZetTekst = [&](Bediening b) { gezet += b == Bediening::HoofdstukTekst; };
    typ("Twee\r\nbijna");
    typ("Twee\r\nregels");  // terug naar wat er stond, maar met de hand
    venster::toonTabblad(v, 5, true);
    // The flag follows the typing and not a comparison: the text equals the chapter again, yet it
    // still counts as changed.
    EXPECT_TRUE(v.hoofdstukAangepast);
    typ("Twee\r\nverbeterd");
    venster::toonTabblad(v, 0, true);
    venster::toonTabblad(v, 5, true);
    EXPECT_EQ(scherm.teksten[Bediening::HoofdstukTekst], "Twee\r\nverbeterd");
    venster::voerOpdrachtUit(v, opdracht::HoofdstukWijzigingBewaren);
    EXPECT_EQ(opgeslagenTekst(1), "Twee\r\nverbeterd");
    venster::toonTabblad(v, 0, true);
    venster::toonTabblad(v, 5, true);
    // Zero over the whole path of typing, switching tabs and saving. After saving, the chapter
    // holds exactly what the field shows, so showing the tab finds no difference.
    EXPECT_EQ(gezet, 0);
    EXPECT_EQ(scherm.teksten[Bediening::HoofdstukTekst], "Twee\r\nverbeterd");
    EXPECT_FALSE(v.hoofdstukAangepast);

    v.verhaal["Hoofdstukken"] = Json::array();
    venster::toonTabblad(v, 5, true);
    typ("iets");
    // "iets" was typed without a chapter and is not protected as a change, so showing the tab
    // clears it again.
    venster::toonTabblad(v, 5, true);
    EXPECT_EQ(scherm.teksten[Bediening::HoofdstukTekst], "");
}

TEST_F(Lezen, EenAnderVerhaalVraagtEerstNaarBewerkteTekst) {
    std::string ander = schrijfVerhaal("Ander.verhaal", R"({"Titel": "Ander"})");
    typ("Bewerkt");
    scherm.antwoorden = {Antwoord::Ja};
    scherm.bestanden = {ander};
    venster::voerOpdrachtUit(v, opdracht::VerhaalOpenen);
    naDeBeurt();
    EXPECT_EQ(scherm.meldingtitels(),
              (std::vector<std::string>{"Wijzigingen bewaren?", "Opgeslagen"}));
    EXPECT_EQ(tekstVan(v.verhaal, sleutel::Titel), "Ander");
    EXPECT_EQ(leesHoofdstukken(*leesVerhaal(verhalen("Mijn verhaal.verhaal")))[1].tekst, "Bewerkt");
}

TEST_F(Lezen, KopierenVanHetHoofdstuk) {
    venster::voerOpdrachtUit(v, opdracht::HoofdstukKopieren);
    EXPECT_EQ(scherm.klembord, std::vector<std::string>{"Twee\r\nregels"});
    EXPECT_EQ(scherm.meldingen.back().tekst, "Het hoofdstuk staat op het klembord.");
    scherm.meldingen.clear();
    // Changes only the field and not v.verhaal: the command copies what is in the field, and with
    // nothing but white space it neither copies nor reports.
    scherm.teksten[Bediening::HoofdstukTekst] = " \r\n ";
    venster::voerOpdrachtUit(v, opdracht::HoofdstukKopieren);
    EXPECT_TRUE(scherm.meldingen.empty());
    // Still the one copy from the first half.
    EXPECT_EQ(scherm.klembord.size(), 1u);
}

}  // namespace
