// Goedkeuren (F7), herschrijven (F6, F9), terugzetten naar het concept en het plan bekijken.
#include "venster/werk/goedkeuren.h"
#include "venster/opdrachtnummers.h"

#include "gegevens/verhaalbestand.h"
#include "schrijver/prompts.h"
#include "venster/lezen.h"
#include "venster/werk/hoofdstuk.h"
#include "venster/werk/werkopzet.h"

namespace {

namespace opdracht = venster::opdracht;

using namespace gegevens;
using testhulp::woorden;
using venster::Antwoord;
using venster::Bediening;

// The command numbers are ints, so the table in WeigeringenVanF6EnF9 can hold F6 or F9 in a field
// and pass it on to opdracht().
constexpr int F6 = opdracht::HerschrijfMetOpmerking, F9 = opdracht::HerschrijfInStijl,
              F7 = opdracht::Goedkeuren, TERUGZETTEN = opdracht::TerugNaarConcept,
              PLAN = opdracht::PlanBekijken;

// Adds two helpers to WerkOpzet. A test fills the fake screen and the story, runs a command with
// opdracht(), and then checks the field on screen, the stored value and often the file, because
// these three can differ.
class Goedkeuren : public testhulp::WerkOpzet {
  protected:
    // Only the text goes into the screen field; title, summary and facts go straight into the
    // story. The empty defaults matter: a second call also wipes what an earlier call left behind.
    void conceptVak(std::string tekst, std::string titel = "", std::string samenvatting = "",
                    std::string feiten = "") {
        scherm.teksten[Bediening::Concept] = std::move(tekst);
        zetTekstWaarde(v.verhaal, sleutel::ConceptTitel, std::move(titel));
        zetTekstWaarde(v.verhaal, sleutel::ConceptSamenvatting, std::move(samenvatting));
        zetTekstWaarde(v.verhaal, sleutel::ConceptFeiten, std::move(feiten));
    }
    // Looks for the reason as a part of each copy's name, so a test need not know what comes
    // before it.
    bool kopieMet(std::string_view reden) {
        for (const std::string& k : kopieen())
            if (k.find(reden) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Goedkeuren, MetFeiten) {
    verhaal("Kort verhaal", 2, 900);
    // Outer spaces must go while the line break inside stays. The facts use a bare \n and end with
    // one, so the test also sees line endings being evened out to \r\n and the last one dropped.
    conceptVak("  Tekst van het hoofdstuk.\r\nTweede regel.  ", "De vos", "Samen.",
               "Rik is een vos.\nHij is rood.\n");
    // A remark belongs to the draft it was written for. It is filled in here so that the check for
    // an empty field below proves something.
    scherm.teksten[Bediening::Opmerking] = "Korter graag.";
    opdracht(F7);

    auto h = leesHoofdstukken(v.verhaal);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].nr, 1u);
    EXPECT_EQ(h[0].titel, "De vos");
    EXPECT_EQ(h[0].tekst, "Tekst van het hoofdstuk.\r\nTweede regel.");
    EXPECT_EQ(h[0].samenvatting, "Samen.");
    // The facts are put under a heading with the chapter number. ConceptTerugzetten relies on that
    // same heading to find the block of one chapter again.
    const std::string gegevens = "Na hoofdstuk 1:\r\nRik is een vos.\r\nHij is rood.";
    EXPECT_EQ(veld(Bediening::Verhaalgegevens), gegevens);
    EXPECT_EQ(opgeslagen(sleutel::Verhaalgegevens), gegevens);
    // If one of these four stayed behind, the next chapter could be approved with the title,
    // summary or facts of this one.
    for (auto s : {sleutel::Concept, sleutel::ConceptTitel, sleutel::ConceptSamenvatting,
                   sleutel::ConceptFeiten})
        EXPECT_EQ(opgeslagen(s), "") << s;
    EXPECT_EQ(veld(Bediening::Concept), "");
    EXPECT_EQ(veld(Bediening::Opmerking), "");

    EXPECT_EQ(status(), "Hoofdstuk 1 is goedgekeurd. Je kunt nu hoofdstuk 2 laten schrijven.");
    EXPECT_TRUE(scherm.aankondigingen.empty());
    EXPECT_EQ(scherm.focussen.back().first, Bediening::SchrijfKnop);
    EXPECT_EQ(veld(Bediening::SchrijfKnop), "Schrijf hoofdstuk 2 van 2 (F5)");
    EXPECT_EQ(scherm.lijsten[Bediening::HoofdstukKeuze],
              std::vector<std::string>{"Hoofdstuk 1: De vos"});
    EXPECT_EQ(scherm.keuzes[Bediening::HoofdstukKeuze], 0);
    // The copy's name carries the number of the chapter just approved, not that of the next one.
    EXPECT_TRUE(kopieMet("__hoofdstuk-1-goedgekeurd.verhaal"));
    // Reads the story back from disk, because a chapter that only exists in memory would pass the
    // checks above as well.
    auto bewaard = leesVerhaal(verhaalPad(v));
    ASSERT_TRUE(bewaard);
    EXPECT_EQ(leesHoofdstukken(*bewaard).size(), 1u);
    EXPECT_NE(logboek().find("Hoofdstuk 1 goedgekeurd."), std::string::npos);
    EXPECT_TRUE(scherm.meldingen.empty());
}

// Zonder titel, samenvatting en feiten; het laatste hoofdstuk maakt het verhaal af.
TEST_F(Goedkeuren, ZonderFeitenHetLaatsteHoofdstuk) {
    verhaal("Kort verhaal", 3, 900);
    goedgekeurd(2);
    scherm.teksten[Bediening::Verhaalgegevens] = "Al bekend.  ";
    const std::string lang(700, 'x');
    conceptVak(lang);
    scherm.antwoorden = {Antwoord::Nee};
    opdracht(F7);
    // De melding dat het verhaal af is, komt in de volgende beurt.
    EXPECT_TRUE(nieuweMeldingen().empty());
    naDeBeurt();
    auto h = leesHoofdstukken(v.verhaal);
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[2].titel, "Hoofdstuk 3");
    EXPECT_EQ(h[2].samenvatting, std::string(600, 'x'));
    EXPECT_EQ(opgeslagen(sleutel::Verhaalgegevens), "Al bekend.  ");
    EXPECT_EQ(status(), "Alle 3 hoofdstukken zijn goedgekeurd. Je verhaal is af!");
    EXPECT_EQ(nieuweMeldingen(), (std::vector<std::string>{"Verhaal af", "Op voltooid zetten?"}));
    EXPECT_FALSE(venster::isVoltooid(v));
    EXPECT_EQ(scherm.focussen.back().first, Bediening::Titel);
    EXPECT_EQ(veld(Bediening::SchrijfKnop), "Alle hoofdstukken zijn geschreven");
}

TEST_F(Goedkeuren, WeigeringenVanF7) {
    // The fake task only keeps the slot occupied, which is enough to make F7 believe that writing
    // is going on.
    startNepTaak(v.schrijfTaak);
    conceptVak("Tekst.");
    opdracht(F7);
    EXPECT_TRUE(scherm.meldingen.empty());  // tijdens het schrijven: niets, ook geen melding
    // The slot must be empty again, or the next two refusals would end silently at the same check.
    v.schrijfTaak.leeg();
    // A draft of only spaces and line breaks counts as no draft.
    conceptVak(" \r\n ");
    opdracht(F7);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Nog geen concept"});
    // With real text in the field, the completed story is the only reason left to refuse.
    conceptVak("Tekst.");
    v.verhaal["Voltooid"] = true;
    opdracht(F7);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Verhaal voltooid"});
    EXPECT_TRUE(leesHoofdstukken(v.verhaal).empty());
}

TEST_F(Goedkeuren, WeigeringenVanF6EnF9) {
    // One refusal per row. An empty tekst means that only the title of the message is compared.
    struct Geval {
        const char* naam;
        // The setup is a function that runs when its row has its turn. Run while the table is
        // built, the setups would overwrite each other.
        std::function<void()> opzet;
        int opdracht;
        std::string titel, tekst;
    };
    const std::string geduld =
        "Er wordt al een hoofdstuk geschreven. Wacht even, of stop het met F8.";
    // The order of the rows counts, because they share one story and one set of settings. The last
    // row stores a style text that stays, so the row with the empty style has to come before it.
    const Geval gevallen[] = {
        {"F6 tijdens schrijven", [&] { startNepTaak(v.schrijfTaak); }, F6, "Even geduld", geduld},
        {"F9 tijdens schrijven", [&] { startNepTaak(v.schrijfTaak); }, F9, "Even geduld", geduld},
        {"F6 zonder concept", [&] { conceptVak("  "); }, F6, "Nog geen concept",
         "Er is nog geen concept. Laat eerst een hoofdstuk schrijven met F5."},
        {"F9 zonder concept", [&] { conceptVak(""); }, F9, "Nog geen tekst",
         "Er is nog geen tekst om te herschrijven. Laat eerst een hoofdstuk schrijven met F5, of "
         "plak zelf een tekst in het vak van het concept."},
        {"F9 met een lege stijl", [&] { conceptVak("Tekst."); }, F9,
         "Eerst je schrijfstijl invullen",
         "Vul eerst je schrijfstijl in op het tabblad Schrijfstijl. Plak een stuk tekst van jezelf "
         "en "
         "zet het vinkje Schrijf in mijn eigen stijl aan. Daarna kun je hier herschrijven."},
        {"F9 met de stijl uit",
         [&] {
             conceptVak("Tekst.");
             zetTekstWaarde(v.instellingen, stijlSleutel(0, 0), "Korte zinnen.");
             // There is a style text now, but it is switched off. That gives the same message
             // title as having no style at all.
             zetWaarde(v.instellingen, instelling::StijlGebruiken, false);
         },
         F9, "Eerst je schrijfstijl invullen", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        g.opzet();
        opdracht(g.opdracht);
        // Exactly one message, and an ASSERT because the lines below read element 0.
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].titel, g.titel);
        if (!g.tekst.empty()) {
            EXPECT_EQ(scherm.meldingen[0].tekst, g.tekst);
        }
        scherm.meldingen.clear();
        // Harmless for rows without a fake task. After the first two rows it is needed, or the
        // next row would get the message about waiting.
        v.schrijfTaak.leeg();
    }
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(3, true));
    // None of the refusals may have reached the server.
    EXPECT_TRUE(chatvragen().empty());
}

// F9 herschrijft in één antwoord met de vaste opmerking; het doel is de lengte van het concept.
TEST_F(Goedkeuren, HerschrijvenInDeEigenStijl) {
    verhaal("Manuscript voor een boek", 2, 2000);
    zetTekstWaarde(v.instellingen, stijlSleutel(0, 0), "Korte zinnen.");
    // The number of words in the old draft, and the goal the task should then work with.
    struct Geval {
        int woorden;
        std::int64_t doel;
    };
    // With 600 words the draft's own length is the goal, so verwacht is 600 + 120 + 50 = 770. A
    // draft of 40 words is too short for that and the goal falls back to the 2000 passed to
    // verhaal(), giving 2170. The status line still names 40 in that case.
    for (Geval g : {Geval{600, 600}, Geval{40, 2000}}) {
        SCOPED_TRACE(g.woorden);
        // Forgets the request of the previous round, so that exactly one question can be expected
        // each time.
        server.wis();
        conceptVak(woorden(g.woorden, "oud"));
        scherm.teksten[Bediening::Opmerking] = " Meer dialoog. ";
        antwoord(woorden(500, "nieuw"));
        opdracht(F9);
        // Has to stop the test on null, since the next lines read through the pointer.
        ASSERT_NE(taak(), nullptr);
        EXPECT_FALSE(taak()->gegevens);
        EXPECT_TRUE(taak()->herschrijven);
        EXPECT_EQ(taak()->verwacht, g.doel + 120 + 25 * 2);
        stap();
        auto vragen = chatvragen();
        ASSERT_EQ(vragen.size(), 1u);
        // The typed remark does not replace the fixed one but is added after it, without its outer
        // spaces.
        EXPECT_NE(vragen[0].gebruiker.find(std::string(schrijver::STIJL_HERSCHRIJF_OPMERKING) +
                                           " Extra opmerking van de schrijver: Meer dialoog."),
                  std::string::npos);
        EXPECT_EQ(veld(Bediening::Concept), woorden(500, "nieuw"));
        // Het doel in de melding is de lengte van de tekst die herschreven werd.
        EXPECT_NE(status().find("het doel was ongeveer " + std::to_string(g.woorden) + " woorden"),
                  std::string::npos);
    }
    EXPECT_NE(logboek().find("(herschrijven: true, in delen: false)"), std::string::npos);
}

// Starts each test with two of three chapters approved and an empty draft field, the state in
// which the last chapter can go back.
class ConceptTerugzetten : public Goedkeuren {
  protected:
    void SetUp() override {
        Goedkeuren::SetUp();
        verhaal("Kort verhaal", 3, 900);
        // The second chapter has a bare \n, so the tests can see that the draft field gets \r\n.
        zetHoofdstukken(v.verhaal, {{1, "Een", "Tekst een.", "S1"},
                                    {2, "Twee", "Regel een.\nRegel twee.", "S2"}});
        // An introduction and one block per chapter, divided by blank lines. Only the last block
        // belongs to chapter 2 and may leave the notes.
        scherm.teksten[Bediening::Verhaalgegevens] =
            "Begin.\r\n\r\nNa hoofdstuk 1:\r\nEen.\r\n\r\nNa hoofdstuk 2:\r\nTwee.";
        // A leftover fact that must be replaced by the facts of the chapter. If it survived,
        // approving again would put it in the notes.
        zetTekstWaarde(v.verhaal, sleutel::ConceptFeiten, "Oud feit.");
    }
};

TEST_F(ConceptTerugzetten, LaatsteHoofdstukWordtHetConcept) {
    scherm.antwoorden = {Antwoord::Ja};
    opdracht(TERUGZETTEN);
    ASSERT_FALSE(scherm.meldingen.empty());
    EXPECT_EQ(scherm.meldingen[0].titel, "Terugzetten naar concept?");
    EXPECT_EQ(scherm.meldingen[0].tekst,
              "Hoofdstuk 2: Twee gaat terug naar het concept, zodat je het opnieuw kunt laten "
              "schrijven of aanpassen. Eerst maak ik een reservekopie. Doorgaan?");
    EXPECT_EQ(leesHoofdstukken(v.verhaal).size(), 1u);
    EXPECT_EQ(veld(Bediening::Concept), "Regel een.\r\nRegel twee.");
    EXPECT_EQ(opgeslagen(sleutel::Concept), "Regel een.\r\nRegel twee.");
    EXPECT_EQ(opgeslagen(sleutel::ConceptTitel), "Twee");
    EXPECT_EQ(opgeslagen(sleutel::ConceptSamenvatting), "S2");
    // De feiten van het hoofdstuk gaan mee terug, zodat opnieuw goedkeuren ze terugzet.
    EXPECT_EQ(opgeslagen(sleutel::ConceptFeiten), "Twee.");
    // The blank line before the removed block goes too. Otherwise each round of taking back and
    // approving would leave an extra gap.
    EXPECT_EQ(veld(Bediening::Verhaalgegevens), "Begin.\r\n\r\nNa hoofdstuk 1:\r\nEen.");
    EXPECT_EQ(opgeslagen(sleutel::Verhaalgegevens), "Begin.\r\n\r\nNa hoofdstuk 1:\r\nEen.");
    EXPECT_TRUE(kopieMet("__voor-terugzetten-hoofdstuk-2.verhaal"));
    EXPECT_EQ(status(), "Hoofdstuk 2 staat weer als concept klaar.");
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(4, false));
    EXPECT_EQ(scherm.focussen.back(), std::make_pair(Bediening::Concept, true));
    EXPECT_EQ(scherm.lijsten[Bediening::HoofdstukKeuze],
              std::vector<std::string>{"Hoofdstuk 1: Een"});
    EXPECT_EQ(veld(Bediening::SchrijfKnop),
              "Keur eerst het concept goed of laat het opnieuw schrijven");
    auto bewaard = leesVerhaal(verhaalPad(v));
    ASSERT_TRUE(bewaard);
    EXPECT_EQ(leesHoofdstukken(*bewaard).size(), 1u);

    // Meteen weer goedkeuren geeft hetzelfde verhaal terug.
    opdracht(F7);
    auto h = leesHoofdstukken(v.verhaal);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[1].titel, "Twee");
    EXPECT_EQ(h[1].samenvatting, "S2");
    // Equal to the notes from SetUp down to the line breaks, so going back and approving again
    // adds and loses nothing.
    EXPECT_EQ(opgeslagen(sleutel::Verhaalgegevens),
              "Begin.\r\n\r\nNa hoofdstuk 1:\r\nEen.\r\n\r\nNa hoofdstuk 2:\r\nTwee.");
}

// Wat de schrijver op het tabblad Lezen aanpaste, gaat niet stilletjes verloren.
TEST_F(ConceptTerugzetten, VraagtNaarAanpassingenOpLezen) {
    venster::vulHoofdstukkeuze(v);
    scherm.teksten[Bediening::HoofdstukTekst] = "Regel een, verbeterd.";
    // Set by hand, because the test puts the text in the field directly instead of typing it.
    v.hoofdstukAangepast = true;
    // The first Ja confirms taking the chapter back, the second keeps the changes made on the
    // reading tab.
    scherm.antwoorden = {Antwoord::Ja, Antwoord::Ja};
    opdracht(TERUGZETTEN);
    EXPECT_EQ(scherm.meldingtitels()[1], "Wijzigingen bewaren?");
    // The edited text becomes the draft, not the two lines stored in the chapter.
    EXPECT_EQ(veld(Bediening::Concept), "Regel een, verbeterd.");
}

TEST_F(ConceptTerugzetten, Weigeringen) {
    // No answer is queued, and the fake screen then answers Nee. The chapters stay as they were.
    opdracht(TERUGZETTEN);  // Nee
    EXPECT_EQ(leesHoofdstukken(v.verhaal).size(), 2u);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Terugzetten naar concept?"});

    scherm.teksten[Bediening::Concept] = "Nog een concept.";
    opdracht(TERUGZETTEN);
    EXPECT_EQ(melding("Er staat al een concept")->tekst,
              "Er staat al een concept klaar. Keur dat eerst goed of maak het vak leeg.");
    // The draft from the previous step is still there, yet the message is about writing: that
    // check comes before the one for a draft.
    startNepTaak(v.schrijfTaak);
    opdracht(TERUGZETTEN);
    EXPECT_EQ(melding("Even geduld")->tekst,
              "Er wordt nu geschreven. Wacht tot het klaar is, of stop het met F8.");
    v.schrijfTaak.leeg();
    // Clears the earlier reasons to refuse, so that the missing chapter is the only one left.
    scherm.teksten[Bediening::Concept] = "";
    zetHoofdstukken(v.verhaal, {});
    opdracht(TERUGZETTEN);
    EXPECT_EQ(melding("Geen hoofdstuk")->tekst, "Er is nog geen goedgekeurd hoofdstuk.");
    // There are still no chapters, so this also shows that a completed story is noticed before an
    // empty list.
    v.verhaal["Voltooid"] = true;
    opdracht(TERUGZETTEN);
    EXPECT_NE(melding("Verhaal voltooid"), nullptr);
    // The backup is made only after a Ja, so neither the Nee nor any refusal leaves a file behind.
    EXPECT_TRUE(kopieen().empty());
}

TEST_F(Goedkeuren, PlanBekijkenEnAanpassen) {
    zetTekstWaarde(v.verhaal, sleutel::Plan, "Hoofdstuk 1: oud");
    opdracht(PLAN);  // sluiten: niets verandert
    ASSERT_EQ(scherm.tekstvensters.size(), 1u);
    // A copy and not a reference, because the next PLAN adds a window to the list while the button
    // id from this one is still needed.
    const venster::Tekstvenster t = scherm.tekstvensters[0];
    EXPECT_EQ(t.titel, "Hoofdstukplan");
    EXPECT_EQ(
        t.label,
        "Het hoofdstukplan: een regel per hoofdstuk. Je kunt het aanpassen. Kies daarna Bewaren.");
    EXPECT_EQ(t.tekst, "Hoofdstuk 1: oud");
    EXPECT_TRUE(t.bewerkbaar);
    ASSERT_EQ(t.knoppen.size(), 2u);
    EXPECT_EQ(t.knoppen[0].tekst, "Bewaren");
    EXPECT_EQ(t.knoppen[1].tekst, "Annuleren");
    EXPECT_EQ(t.knoppen[1].id, venster::KNOP_SLUITEN);
    EXPECT_EQ(opgeslagen(sleutel::Plan), "Hoofdstuk 1: oud");

    // The answer consists of the chosen button and the text as edited. Only the outer spaces and
    // the last line break are removed; the break between the two lines stays.
    scherm.tekstantwoorden = {{t.knoppen[0].id, "  Hoofdstuk 1: nieuw\r\nHoofdstuk 2: meer \r\n"}};
    opdracht(PLAN);
    EXPECT_EQ(opgeslagen(sleutel::Plan), "Hoofdstuk 1: nieuw\r\nHoofdstuk 2: meer");
    auto bewaard = leesVerhaal(verhaalPad(v));
    ASSERT_TRUE(bewaard);
    EXPECT_EQ(tekstVan(*bewaard, sleutel::Plan), "Hoofdstuk 1: nieuw\r\nHoofdstuk 2: meer");

    // Saving a blank text is allowed and empties the plan.
    scherm.tekstantwoorden = {{t.knoppen[0].id, " \r\n "}};
    opdracht(PLAN);
    EXPECT_EQ(opgeslagen(sleutel::Plan), "");
}

}  // namespace
