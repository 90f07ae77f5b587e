/*
 * Guards the messages, the report and the bookkeeping of a check run, for both contradictions and
 * the timeline. A run is made with its steps and parts, each model answer is processed into it and
 * moves it one step on, and the texts are then derived from what the run holds. Most tests skip
 * the answers and fill the run's lists by hand, so that each sentence of a message can be tied to
 * one value.
 */
#include "controleren/resultaten.h"

#include <gtest/gtest.h>

#include "controleren/tijdlijn.h"

namespace {

using namespace controleren;

// A run without steps or parts; the title is the one that the report and its file name must show.
ControleRun run(std::string_view soort) {
    return nieuweRun(soort, {}, {}, "Mila en de kist");
}

TEST(ControleResultaten, EindberichtTegenstrijdigheden) {
    ControleRun r = run(SOORT_TEGENSTRIJDIGHEDEN);
    EXPECT_EQ(eindbericht(r),
              "De controle is klaar. Ik heb geen tegenstrijdigheden gevonden. Let op: een model op "
              "je eigen computer kan dingen missen.");
    // The new elements are default findings, which count as real. Switching one off therefore
    // gives 2 real ones and 1 that may be deliberate.
    r.bevindingen.resize(3);
    r.bevindingen[2].echt = false;
    r.mislukt = 1;
    EXPECT_EQ(eindbericht(r),
              "De controle is klaar. Ik heb 3 mogelijke tegenstrijdigheden gevonden: 2 echte en 1 "
              "die misschien bewust zijn veranderd. Er is niets aangepast. Jij bepaalt wat je "
              "ermee doet. Let op: 1 stap of stappen kon ik niet goed lezen.");
}

TEST(ControleResultaten, EindberichtTijdlijn) {
    ControleRun r = run(SOORT_TIJDLIJN);
    r.gebeurtenissen.resize(1);
    EXPECT_EQ(eindbericht(r),
              "De tijdlijn is klaar. Er staan 1 gebeurtenissen in. Er is niets in je verhaal "
              "aangepast.");
    // From here the order matters: three events with an empty order add the warning that the order
    // could not be checked, while the single event above did not. Filling the order below removes
    // that warning.
    r.gebeurtenissen.resize(3);
    r.problemen.resize(2);
    EXPECT_EQ(eindbericht(r),
              "De tijdlijn is klaar. Er staan 3 gebeurtenissen in en 2 meldingen over de volgorde. "
              "Er is niets in je verhaal aangepast. De volgorde kon niet worden gecontroleerd. De "
              "gebeurtenissen staan in de volgorde van het verhaal.");
    r.volgorde = {1, 2, 3};
    EXPECT_EQ(eindbericht(r).find("kon niet"), std::string::npos);
}

// Adding the step changes the run, so the second call on the same run must return false and leave
// one step in the list. The kind counts too: a contradictions run gets no such step, even with
// five events.
TEST(ControleResultaten, VolgordestapAlleenBijTweeGebeurtenissenEnEenKeer) {
    ControleRun r = run(SOORT_TIJDLIJN);
    r.gebeurtenissen.resize(1);
    EXPECT_FALSE(voegVolgordeStapToe(r));
    r.gebeurtenissen.resize(2);
    EXPECT_TRUE(voegVolgordeStapToe(r));
    EXPECT_FALSE(voegVolgordeStapToe(r));
    EXPECT_EQ(r.stappen.size(), 1u);
    ControleRun t = run(SOORT_TEGENSTRIJDIGHEDEN);
    t.gebeurtenissen.resize(5);
    EXPECT_FALSE(voegVolgordeStapToe(t));
}

TEST(ControleResultaten, RapportNoemtHetGecontroleerdeVerhaal) {
    ControleRun r = run(SOORT_TIJDLIJN);
    // The explanation holds an empty line on purpose: the report indents every line of it by three
    // spaces, so that one becomes three spaces and a line end.
    r.regels = {{"1. die ochtend: Mila (Deel 1)", "Gebeurtenis: Mila\r\n\r\nRegel drie"}};
    EXPECT_EQ(maakRapport(r, {2026, 3, 4, 5, 6, 7}),
              "TIJDLIJN VAN HET VERHAAL\r\nGemaakt op 2026-03-04 05:06:07 voor het verhaal: Mila "
              "en de kist\r\nEr is niets in je verhaal aangepast.\r\n\r\n1. die ochtend: Mila "
              "(Deel 1)\r\n   Gebeurtenis: Mila\r\n   \r\n   Regel drie\r\n");
    // Tussen twee resultaten één lege regel; het rapport eindigt op één CR LF.
    ControleRun twee = r;
    twee.regels.push_back({"2. later", "Gebeurtenis: Bo"});
    EXPECT_TRUE(maakRapport(twee, {2026, 3, 4, 5, 6, 7})
                    .ends_with("   Regel drie\r\n\r\n2. later\r\n   Gebeurtenis: Bo\r\n"));
    EXPECT_EQ(rapportBestandsnaam(r), "Tijdlijn van het verhaal Mila en de kist.txt");
    EXPECT_EQ(run(SOORT_TEGENSTRIJDIGHEDEN).rapportTitel, "Controle op tegenstrijdigheden");
    // The message counts the result rows. The second row went into the copy, so this run still has
    // 1.
    EXPECT_EQ(stopbericht(r),
              "De controle is gestopt. Je ziet de resultaten die al klaar waren: 1.");
}

TEST(ControleResultaten, VerwerkAntwoordTeltMislukteStappen) {
    // One part gives one step, so a single answer brings the run to its end.
    std::vector<ControleDeel> delen{{"Deel 1", "Mila had blauwe ogen.", ""}};
    ControleRun r = nieuweRun(SOORT_TIJDLIJN, tijdlijnStappen(delen), delen, "x");
    verwerkAntwoord(r, "geen json");
    // An unreadable answer still moves the run on; it is counted as failed instead of being asked
    // again or blocking the rest.
    EXPECT_EQ(r.stapIndex, 1u);
    EXPECT_EQ(r.mislukt, 1u);
    // Een antwoord na de laatste stap verandert niets.
    verwerkAntwoord(r, R"({"gebeurtenissen":[{"wat":"x"}]})");
    // The late answer was valid JSON with an event in it, so it is ignored because no step is
    // left, not because it could not be read.
    EXPECT_EQ(r.stapIndex, 1u);
    EXPECT_TRUE(r.gebeurtenissen.empty());
}

}  // namespace
