/*
 * Covers the bookkeeping of a round: which steps follow the part-by-part check, how far the bar is
 * and what the status line says. The options and the kind of text decide the steps, and the same
 * choice sets the total that the bar divides by.
 */
#include "nakijken/staat.h"

#include <gtest/gtest.h>

#include "nakijken/berichten.h"

namespace {

using namespace nakijken;

TEST(NakijkStaat, WelkeStappenLopen) {
    struct Geval {
        NakijkOpties opties;
        std::vector<int> stappen;  // na stap 0
    };
    // The switches count only where the kind allows the step: with everything on, a Column still
    // gets just step 3 and a Brief nothing after step 0.
    const Geval gevallen[] = {
        {{"Verhaal", true, true, true}, {1, 2, 3}}, {{"Verhaal", false, true, false}, {2}},
        {{"Column", true, true, true}, {3}},        {{"Brief", true, true, true}, {}},
        {{"Gedicht", true, true, true}, {}},        {{"Radiotekst", false, false, true}, {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.opties.soort);
        std::vector<int> stappen;
        // Each answer is fed back in as the current step, so volgendeStap must move forward and
        // end with an empty result, or this loop would not stop.
        for (auto s = volgendeStap(0, g.opties); s; s = volgendeStap(*s, g.opties))
            stappen.push_back(*s);
        EXPECT_EQ(stappen, g.stappen);
        EXPECT_TRUE(stapAan(0, g.opties));
    }
    EXPECT_EQ(faseCode("bijbel"), 2);
    EXPECT_EQ(faseCode("Bijbel"), std::nullopt);
}

TEST(NakijkStaat, BalkEnStatus) {
    NakijkStaat staat = nieuweRonde("", "");
    staat.delen = {"a", "b", "c", "d"};
    staat.deelIndex = 2;
    const NakijkOpties alles{"Verhaal", true, true, true};
    // The total is 4 parts plus 3 later steps. 2 of 7 is 28.57 percent, and the fraction is
    // dropped.
    EXPECT_EQ(voortgangBijStap(0, staat, alles, false), 28);  // 2 van 7
    EXPECT_EQ(voortgangBijStap(1, staat, alles, false), 57);
    EXPECT_EQ(voortgangBijStap(3, staat, alles, false), 85);
    EXPECT_EQ(voortgangBijStap(3, staat, {"Column", true, true, true}, false), 80);  // 4 van 5
    EXPECT_EQ(voortgangBijStap(0, NakijkStaat{}, alles, false), 0);                  // totaal 3
    staat.deelIndex = 99;  // nooit voorbij
    // A Brief has no later steps, so the total is 4; index 99 is held at 4 and gives 100.
    EXPECT_EQ(voortgangBijStap(0, staat, {"Brief"}, false), 100);
    EXPECT_EQ(voortgangBijStap(2, staat, alles, true), 0);  // nog geen delen

    staat.deelIndex = 2;
    EXPECT_EQ(stapStatus(0, staat, false, 7),
              "Deel 3 van 4 wordt nagekeken. Het duurt nu 7 seconden. Tot nu toe 0 voorstellen.");
    // Without a division into parts the label has no counter; with two parts and index 1 it
    // becomes part 2 of 2.
    EXPECT_EQ(stapLabel(2, staat, false), "De stap personages en verhaalgegevens invullen");
    staat.bijbelDelen = {"x", "y"};
    staat.bijbelIndex = 1;
    EXPECT_EQ(stapLabel(2, staat, false),
              "De stap personages en verhaalgegevens invullen (deel 2 van 2)");
    EXPECT_EQ(stapStatus(2, staat, true, 3),
              "Ik haal de personages uit je verhaal (deel 2 van 2). Het duurt nu 3 seconden.");
}

TEST(NakijkStaat, NieuweRondeHoudtAlleenDeNaam) {
    std::string tekst;
    for (int i = 0; i < 451; ++i) tekst += "Zin.\r\n";
    NakijkStaat staat = nieuweRonde(tekst, "Brief aan oma");
    // 451 lines of one word each no longer fit in one part.
    EXPECT_EQ(staat.delen.size(), 2u);
    EXPECT_EQ(staat.bestandsnaam, "Brief aan oma");
    EXPECT_EQ(staat.tekst, tekst);
    EXPECT_TRUE(staat.voorstellen.empty() && staat.fase.empty() && staat.deelIndex == 0);
}

}  // namespace
