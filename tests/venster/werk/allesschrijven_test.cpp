// Schrijf alles (Ctrl+F5) met plan en hoofdstukken tot het verhaal af is, en stoppen (F8,
// Escape, het venster sluiten) in elke fase: wat blijft er bewaard.
#include "venster/werk/allesschrijven.h"
#include "venster/opdrachtnummers.h"

#include "gegevens/verhaalbestand.h"
#include "schrijver/antwoord.h"
#include "schrijver/systeemprompts.h"
#include "venster/werk/werkopzet.h"

namespace {

namespace opdracht = venster::opdracht;

using namespace gegevens;
using testhulp::Hoofdstukantwoord;
using testhulp::woorden;
using venster::Antwoord;
using venster::Bediening;
using venster::Fase;

constexpr int F5 = opdracht::SchrijfVolgende, F6 = opdracht::HerschrijfMetOpmerking,
              STOP = opdracht::StopSchrijven, ALLES = opdracht::SchrijfAlles;

using SchrijfAlles = testhulp::WerkOpzet;

TEST_F(SchrijfAlles, PlanEnDrieHoofdstukkenTotHetVerhaalAfIs) {
    verhaal("Sprookje", 3, 500);
    const std::string plan =
        "1. **Hoofdstuk 1: De vos** - hij zoekt.\n- Hoofdstuk 2: Het bos\n- Hoofdstuk 3: Thuis\n";
    antwoord(plan);
    for (int i = 1; i <= 3; ++i)
        antwoord(Hoofdstukantwoord{"Deel " + std::to_string(i), "", woorden(60),
                                   "Samen " + std::to_string(i), "Feit " + std::to_string(i) + ".",
                                   ""}
                     .alsTekst());
    scherm.antwoorden = {Antwoord::Ja, Antwoord::Ja};
    opdracht(ALLES);
    ASSERT_FALSE(scherm.meldingen.empty());
    EXPECT_EQ(scherm.meldingen[0].titel, "Schrijf alles");
    EXPECT_EQ(
        scherm.meldingen[0].tekst,
        "Ik schrijf nu eerst een hoofdstukplan en daarna hoofdstuk 1 tot en met 3 achter elkaar, "
        "elk ongeveer 500 woorden.\r\n\r\nElk hoofdstuk keur ik zelf goed en sla ik op. Na elk "
        "hoofdstuk hoor je hoe ver ik ben. Dit kan lang duren: een boek kan uren kosten.\r\n\r\n"
        "Stoppen kan altijd met F8 of Escape. Wat al klaar is, blijft bewaard.\r\n\r\nWil je "
        "beginnen?");
    ASSERT_NE(taak(), nullptr);
    EXPECT_EQ(taak()->fase, Fase::Plan);
    EXPECT_EQ(taak()->verwacht, 100);
    EXPECT_EQ(veld(Bediening::SchrijfKnop), "Bezig met Schrijf alles...");
    EXPECT_EQ(
        status(),
        "Ik maak eerst een hoofdstukplan voor 3 hoofdstukken. Daarna schrijf ik de hoofdstukken.");
    EXPECT_EQ(scherm.focussen.back().first, Bediening::StopKnop);

    stap();
    EXPECT_EQ(opgeslagen(sleutel::Plan), schrijver::leesPlan(plan));
    EXPECT_NE(
        std::find(scherm.aankondigingen.begin(), scherm.aankondigingen.end(),
                  "Het hoofdstukplan is klaar. Je kunt het later bekijken via het menu Verhaal, "
                  "Plan. Ik begin aan hoofdstuk 1."),
        scherm.aankondigingen.end());
    EXPECT_EQ(taak()->fase, Fase::Hoofdstuk);
    schrijfTotKlaar();
    naDeBeurt();

    auto vragen = chatvragen();
    ASSERT_EQ(vragen.size(), 4u);
    EXPECT_EQ(vragen[0].numPredict, 800);
    EXPECT_EQ(vragen[0].temperatuur, 0.7);
    EXPECT_EQ(vragen[0].systeem, schrijver::SCHRIJVER_SYSTEEM);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(vragen[i].numPredict, 2250) << i;  // met plan

    auto h = leesHoofdstukken(v.verhaal);
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[2].titel, "Deel 3");
    EXPECT_EQ(opgeslagen(sleutel::Verhaalgegevens),
              "Na hoofdstuk 1:\r\nFeit 1.\r\n\r\nNa hoofdstuk 2:\r\nFeit 2.\r\n\r\nNa hoofdstuk "
              "3:\r\nFeit 3.");
    EXPECT_EQ(veld(Bediening::Concept), "");
    EXPECT_FALSE(v.schrijfAllesActief);
    EXPECT_EQ(scherm.geluiden, 3);
    // Geen melding per hoofdstuk: alleen de vraag vooraf en het einde.
    EXPECT_EQ(scherm.meldingtitels(),
              (std::vector<std::string>{"Schrijf alles", "Verhaal af", "Op voltooid zetten?",
                                        "Verhaal voltooid"}));
    EXPECT_TRUE(venster::isVoltooid(v));
    EXPECT_NE(std::find(scherm.aankondigingen.begin(), scherm.aankondigingen.end(),
                        "Hoofdstuk 1 van 3 is klaar: 60 woorden, het doel was ongeveer 500. Ik "
                        "begin aan hoofdstuk 2."),
              scherm.aankondigingen.end());
    EXPECT_EQ(status(),
              "Hoofdstuk 3 van 3 is klaar: 60 woorden, het doel was ongeveer 500. Alle "
              "hoofdstukken zijn geschreven en goedgekeurd. Je verhaal is af!");
    EXPECT_EQ(scherm.venstertitel, "Inktvonk (voltooid)");
    EXPECT_EQ(kopieen().size(), 5u);  // drie goedgekeurd, voltooid, en de eerste keer opgeslagen
    auto bewaard = leesVerhaal(verhaalPad(v));
    ASSERT_TRUE(bewaard);
    EXPECT_EQ(leesHoofdstukken(*bewaard).size(), 3u);
}

// Een leeg plan begint toch aan het eerste hoofdstuk, dat dan om het plan vraagt en het meebrengt.
TEST_F(SchrijfAlles, LeegPlanBegintToch) {
    verhaal("Sprookje", 2, 500);
    // Once the thinking block is dropped only blank lines are left, so this answer counts as no
    // plan at all.
    antwoord("<think>Eens kijken.</think>\n \n");
    // The last field carries the plan that comes along with chapter 1. The next answer is bare
    // text without any headings, and that too is accepted as a chapter.
    antwoord(Hoofdstukantwoord{"", "", woorden(60), "", "", "Hoofdstuk 1: begin\nHoofdstuk 2: eind"}
                 .alsTekst());
    antwoord(woorden(70));
    scherm.antwoorden = {Antwoord::Ja};
    opdracht(ALLES);
    stap();
    EXPECT_NE(
        std::find(scherm.aankondigingen.begin(), scherm.aankondigingen.end(),
                  "Het hoofdstukplan is niet gelukt. Ik begin toch aan hoofdstuk 1; het plan komt "
                  "dan bij dat hoofdstuk."),
        scherm.aankondigingen.end());
    EXPECT_NE(logboek().find("Schrijf alles: het model gaf geen hoofdstukplan."),
              std::string::npos);
    EXPECT_EQ(opgeslagen(sleutel::Plan), "");
    schrijfTotKlaar();
    EXPECT_EQ(leesHoofdstukken(v.verhaal).size(), 2u);
    EXPECT_NE(opgeslagen(sleutel::Plan), "");
    auto vragen = chatvragen();
    ASSERT_EQ(vragen.size(), 3u);
    // Asking for the plan as well raises the answer limit by 600: 2250 + 600 = 2850. Chapter 2
    // already has the plan and is back at 2250.
    EXPECT_EQ(vragen[1].numPredict, 2850);  // zonder plan vraagt het eerste hoofdstuk er een bij
    EXPECT_EQ(vragen[2].numPredict, 2250);
}

TEST_F(SchrijfAlles, DeStartvraag) {
    verhaal("Sprookje", 5, 500);
    struct Geval {
        int klaar;
        bool plan;
        std::string begin;
    };
    // The range starts after the last approved chapter. With 1 of 5 approved it runs from 2 to 5;
    // with 4 of 5 approved only chapter 5 is left, and the sentence then names a single chapter
    // instead of a range.
    const Geval gevallen[] = {
        {1, false,
         "Ik schrijf nu eerst een hoofdstukplan en daarna hoofdstuk 2 tot en met 5 achter elkaar, "
         "elk ongeveer 500 woorden."},
        {1, true,
         "Ik schrijf nu hoofdstuk 2 tot en met 5 achter elkaar, elk ongeveer 500 woorden."},
        {4, false, "Ik schrijf nu eerst een hoofdstukplan en daarna hoofdstuk 5, elk ongeveer"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.begin);
        goedgekeurd(g.klaar);
        // The cases share one story, so the plan has to be set to empty explicitly; otherwise the
        // plan of the second case would still be there in the third.
        zetTekstWaarde(v.verhaal, sleutel::Plan, g.plan ? "Hoofdstuk 1: x" : "");
        opdracht(ALLES);  // Nee
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_TRUE(scherm.meldingen[0].tekst.starts_with(g.begin)) << scherm.meldingen[0].tekst;
        scherm.meldingen.clear();
    }
    // Een verhaal van één hoofdstuk krijgt nooit een plan; zonder automatisch opslaan zegt de
    // vraag niets over opslaan.
    verhaal("Column", 1, 700);
    goedgekeurd(0);
    zetAutoOpslaan(false);
    opdracht(ALLES);
    EXPECT_TRUE(scherm.meldingen[0].tekst.starts_with(
        "Ik schrijf nu hoofdstuk 1, elk ongeveer 700 woorden.\r\n\r\n"
        "Elk hoofdstuk keur ik zelf goed. Na elk"));
    scherm.meldingen.clear();
    goedgekeurd(1);
    opdracht(ALLES);
    EXPECT_EQ(scherm.meldingtitels(), std::vector<std::string>{"Alles is geschreven"});
    EXPECT_TRUE(chatvragen().empty());
    EXPECT_FALSE(v.schrijfAllesActief);
}

// Een concept bij Ctrl+F5: met Ja wordt het eerst goedgekeurd, met Nee begint er niets.
TEST_F(SchrijfAlles, EenConceptWordtEerstGoedgekeurd) {
    verhaal("Sprookje", 3, 500);
    metPlan();
    scherm.teksten[Bediening::Concept] = "Mijn concept.";
    // With no answer queued the concept question gets No. nieuweMeldingen also empties the list,
    // so the indexes further down count from the second attempt.
    opdracht(ALLES);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Er staat al een concept"});
    EXPECT_TRUE(leesHoofdstukken(v.verhaal).empty());
    // Yes approves the concept, No then refuses the start question. The approval stands even so:
    // chapter 1 is in the story and the question already begins at chapter 2.
    scherm.antwoorden = {Antwoord::Ja, Antwoord::Nee};
    opdracht(ALLES);
    EXPECT_EQ(
        scherm.meldingen[0].tekst,
        "Er staat al een concept van hoofdstuk 1. Wil je dat concept goedkeuren en daarna verder "
        "schrijven? Kies Nee als je het concept eerst zelf wilt lezen.");
    ASSERT_EQ(leesHoofdstukken(v.verhaal).size(), 1u);
    EXPECT_TRUE(scherm.meldingen[1].tekst.starts_with("Ik schrijf nu hoofdstuk 2 tot en met 3"));
    EXPECT_FALSE(v.schrijfTaak.loopt());
}

TEST_F(SchrijfAlles, StoppenMetEscapeEnLaterVerder) {
    verhaal("Sprookje", 3, 500);
    metPlan();
    antwoord(Hoofdstukantwoord{"Een", "", woorden(60), "", "", ""}.alsTekst());
    // Chapter 2 stalls after 20 of its 300 words. Waiting for those words before Escape makes sure
    // that there really is unfinished text when the stop comes.
    hangendAntwoord(woorden(300), 20);
    scherm.antwoorden = {Antwoord::Ja};
    opdracht(ALLES);
    stap();
    ASSERT_EQ(leesHoofdstukken(v.verhaal).size(), 1u);
    wachtOpWoorden(20);
    EXPECT_TRUE(venster::onderbreekMetEscape(v));
    EXPECT_FALSE(v.schrijfTaak.loopt());
    EXPECT_FALSE(v.schrijfAllesActief);
    const std::string gestopt =
        "Schrijf alles is gestopt. Er zijn nu 1 hoofdstukken goedgekeurd; die "
        "blijven bewaard. Met Ctrl+F5 ga je later verder.";
    ASSERT_NE(melding("Gestopt"), nullptr);
    EXPECT_EQ(melding("Gestopt")->tekst, gestopt);
    EXPECT_EQ(status(), gestopt);
    // The 20 words of the unfinished chapter are dropped. Chapter 1 stays approved, so the button
    // offers chapter 2 again from its beginning.
    EXPECT_EQ(veld(Bediening::Concept), "");
    EXPECT_EQ(veld(Bediening::SchrijfKnop), "Schrijf hoofdstuk 2 van 3 (F5)");
    EXPECT_EQ(scherm.focussen.back().first, Bediening::SchrijfKnop);
    EXPECT_FALSE(venster::onderbreekMetEscape(v));  // zonder schrijftaak gaat Escape gewoon door

    scherm.meldingen.clear();
    opdracht(ALLES);  // Nee
    EXPECT_TRUE(scherm.meldingen[0].tekst.starts_with(
        "Ik schrijf nu hoofdstuk 2 tot en met 3 achter elkaar"));
}

// Stoppen in elke fase: alleen een hoofdstuk in delen dat al een deel heeft, houdt zijn tekst.
struct StopGeval {
    const char* naam;
    int stopBij;  // het hoeveelste verzoek blijft hangen (0 is het eerste)
    bool herschrijven;
    bool sluiten;                 // het venster sluiten in plaats van F8
    std::size_t bewaardeWoorden;  // 0: niets bewaard
    std::size_t binnen;           // zoveel woorden van het hangende antwoord zijn er al
};

class Stoppen : public testhulp::WerkOpzet, public testing::WithParamInterface<StopGeval> {};

// Runs once for each row of the table below. A row decides which request stalls, how much of it
// has come in and how the stop is done; how much text must remain follows from that.
TEST_P(Stoppen, BewaartWatKan) {
    const StopGeval& g = GetParam();
    // A chapter of 1800 words is written in parts, so there are moments at which some parts are
    // complete and another is still coming in.
    verhaal("Manuscript voor een boek", 2, 1800);
    metPlan();
    const std::string oud = "Het oude concept.";
    if (g.herschrijven) scherm.teksten[Bediening::Concept] = oud;
    // Drie delen (900, 700 en 40 woorden) en een samenvatting.
    const std::string antwoorden[] = {
        Hoofdstukantwoord{"Titel", "", woorden(900), "", "", ""}.alsTekst(), woorden(700, "b"),
        woorden(40, "c"), "===SAMENVATTING===\nKort.\n"};
    // The requests get full answers except the one at stopBij, which sends 30 words and then
    // stalls. Answers queued after it are not reached.
    for (int i = 0; i < 4; ++i) {
        if (i == g.stopBij)
            hangendAntwoord(antwoorden[i], 30);
        else
            antwoord(antwoorden[i]);
    }
    opdracht(g.herschrijven ? F6 : F5);
    // Each step completes one earlier request. For stopBij 1 a single step takes in the first 900
    // words, after which the second part is the one that stalls.
    for (int i = 0; i < g.stopBij; ++i) stap();
    ASSERT_TRUE(v.schrijfTaak.loopt());
    wachtOpWoorden(g.binnen);
    if (g.sluiten) {
        scherm.antwoorden = {Antwoord::Ja};
        venster::bijSluiten(v);
        EXPECT_TRUE(scherm.gesloten);
        EXPECT_EQ(scherm.meldingtitels(), std::vector<std::string>{"Stoppen met schrijven?"});
    } else {
        opdracht(STOP);
        std::string tekst = "Het schrijven is gestopt.";
        if (g.bewaardeWoorden)
            tekst += " Wat er van het hoofdstuk al geschreven was (" +
                     std::to_string(g.bewaardeWoorden) + " woorden), staat als concept klaar.";
        ASSERT_NE(melding("Gestopt"), nullptr);
        EXPECT_EQ(melding("Gestopt")->tekst, tekst);
    }
    EXPECT_FALSE(v.schrijfTaak.loopt());
    EXPECT_TRUE(scherm.timers.empty());
    EXPECT_EQ(scherm.venstertitel, "Inktvonk");
    // The server may notice a broken connection a little later than the window does, so the test
    // waits for it; checking at once would depend on chance.
    EXPECT_TRUE(testhulp::wachtTot([&] { return server.openVerbindingen() == 0; }));
    const std::string inConcept = veld(Bediening::Concept);
    if (g.bewaardeWoorden) {
        // Whole parts count together with what has arrived of the current one: 900 + 30 = 930. In
        // the summary phase the text is complete, 900 + 700 + 40 = 1640, and the summary words
        // that came in are not counted.
        EXPECT_EQ(tekst::telWoorden(inConcept), g.bewaardeWoorden);
        EXPECT_EQ(opgeslagen(sleutel::ConceptTitel), "Titel");
        auto bewaard = leesVerhaal(verhaalPad(v));
        ASSERT_TRUE(bewaard);
        EXPECT_EQ(tekst::telWoorden(tekstVan(*bewaard, sleutel::Concept)), g.bewaardeWoorden);
    } else {
        // Before the first part is complete nothing is kept, even with 30 words in. When
        // rewriting, the old concept stays, also when the new version already has a complete first
        // part.
        EXPECT_EQ(inConcept, g.herschrijven ? oud : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Fasen, Stoppen,
                         testing::Values(StopGeval{"eerste deel", 0, false, false, 0, 30},
                                         StopGeval{"tweede deel", 1, false, false, 930, 30},
                                         StopGeval{"samenvatting", 3, false, false, 1640, 2},
                                         StopGeval{"herschrijven", 1, true, false, 0, 30},
                                         StopGeval{"sluiten in het tweede deel", 1, false, true,
                                                   930, 30}),
                         [](const testing::TestParamInfo<StopGeval>& i) {
                             std::string naam;
                             // GoogleTest does not accept spaces in the name of a parameterised
                             // test.
                             for (char c : std::string(i.param.naam)) naam += c == ' ' ? '_' : c;
                             return naam;
                         });

}  // namespace
