/*
 * Tests saving a checking round in the story's JSON and loading it again, including files with odd
 * values. staatNaarVerhaal writes the state together with the phase to resume, and staatUitVerhaal
 * rebuilds it and brings every number into a usable range. standNaLaden then derives the
 * percentage and the message for the user from the loaded state and the chosen options.
 */
#include "nakijken/opslag.h"

#include <gtest/gtest.h>

namespace {

using namespace nakijken;
using gegevens::Json;
namespace s = gegevens::sleutel;

TEST(Opslag, HeenEnTerug) {
    NakijkStaat staat = nieuweRonde("Eén twee drie.", "brief");
    staat.samenvattingen = {"kort"};
    staat.voorstellen = {{"Spelling", "Eén", "Een", "", "", "", 0},
                         {"Tip", "", "", "", "", "Lees", BASIS_TIP + 1}};
    staat.deelIndex = 1;
    staat.analyse = "RAPPORT";
    staat.geaccepteerd = 3;
    staat.afgewezen = 2;
    gegevens::Verhaal v = gegevens::nieuwVerhaal("");
    staatNaarVerhaal(staat, "algemeen", v);
    // The text goes in through a call of its own, under its own key, and staatUitVerhaal picks it
    // up from there.
    gegevens::zetTekstWaarde(v, s::NakijkTekst, staat.tekst);

    // Going through dump and parse shows that the values survive as text, including the accent in
    // Eén.
    NakijkStaat terug = staatUitVerhaal(Json::parse(v.dump()));
    EXPECT_EQ(terug.tekst, staat.tekst);
    EXPECT_EQ(terug.bestandsnaam, "brief");
    EXPECT_EQ(terug.delen, staat.delen);
    EXPECT_EQ(terug.samenvattingen, staat.samenvattingen);
    EXPECT_EQ(terug.voorstellen, staat.voorstellen);
    EXPECT_EQ(terug.fase, "algemeen");
    EXPECT_EQ(terug.deelIndex, 1u);
    EXPECT_EQ(terug.analyse, "RAPPORT");
    EXPECT_EQ(terug.geaccepteerd, 3);
    EXPECT_EQ(terug.afgewezen, 2);
    // The counter comes back above the number 1 already used by the stored tip, so feedback added
    // later does not get the same place in the order.
    EXPECT_EQ(terug.volgnummer, 100);
    EXPECT_FALSE(terug.heeftVoorstellen);  // er is nog een fase
}

TEST(Opslag, VreemdBestand) {
    struct Geval {
        const char* naam;
        const char* json;
        std::size_t deelIndex;
        std::string fase;
        std::size_t voorstellen;
        std::int64_t geaccepteerd;
    };
    // The index is held between 0 and the number of parts, so the largest 64-bit value becomes 2
    // with two parts and -4 becomes 0. A number written as text is accepted, but a counter with
    // veel in it becomes 0. Of the four proposals the two objects remain, even the empty one; the
    // number and the string are dropped.
    const Geval gevallen[] = {
        {"deelnummer voorbij het eind wordt het aantal delen",
         R"({"NakijkDelen":["a","b"],"NakijkIndex":9223372036854775807,"NakijkHervat":"delen"})", 2,
         "delen", 0, 0},
        {"negatief deelnummer en negatieve teller",
         R"({"NakijkDelen":["a"],"NakijkIndex":-4,)"
         R"("NakijkGeaccepteerd":-3})",
         0, "", 0, 0},
        {"deelnummer als tekst", R"({"NakijkDelen":["a","b"],"NakijkIndex":"1"})", 1, "", 0, 0},
        {"fase zonder delen vervalt", R"({"NakijkHervat":"delen","NakijkIndex":3})", 0, "", 0, 0},
        {"onbekende fase blijft", R"({"NakijkDelen":["a"],"NakijkHervat":"raar"})", 0, "raar", 0,
         0},
        {"onleesbare voorstellen vallen weg",
         R"({"NakijkVoorstellen":[1,{"Soort":"Tip","Tip":"x"},"y",{}],"NakijkGeaccepteerd":"veel"})",
         0, "", 2, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NakijkStaat staat = staatUitVerhaal(Json::parse(g.json));
        EXPECT_EQ(staat.deelIndex, g.deelIndex);
        EXPECT_EQ(staat.fase, g.fase);
        EXPECT_EQ(staat.voorstellen.size(), g.voorstellen);
        EXPECT_EQ(staat.geaccepteerd, g.geaccepteerd);
        EXPECT_LE(standNaLaden(staat, {}).procent, 100);
    }
}

TEST(Opslag, StandNaLaden) {
    // These options add three steps after the parts, so five parts give 8 steps in all.
    NakijkOpties verhaal{"Verhaal", true, true, true};
    NakijkStaat staat;
    EXPECT_EQ(standNaLaden(staat, verhaal), (Stand{0, "Je verhaal is nog niet nagekeken."}));
    staat.voorstellen = {{"Tip"}, {"Tip"}};
    // Without a phase to resume the round counts as finished, hence 100 with the proposals ready.
    EXPECT_EQ(standNaLaden(staat, verhaal), (Stand{100, "Er staan 2 voorstellen klaar."}));
    staat.delen = {"a", "b", "c", "d", "e"};
    staat.fase = "algemeen";
    const std::string nietAf =
        "Het nakijken is nog niet af. Er staan 2 voorstellen klaar. Kies Doorgaan met nakijken om "
        "verder te gaan.";
    EXPECT_EQ(standNaLaden(staat, verhaal), (Stand{62, nietAf}));  // 5 van 8
    staat.fase = "verder";
    // In this phase 7 of the 8 steps are done. 87,5 is cut off to 87, just as 62,5 became 62.
    EXPECT_EQ(standNaLaden(staat, verhaal), (Stand{87, nietAf}));
    staat.fase = "zomaar";
    // An unknown phase gives no usable step, so the percentage falls back to 0, but the message
    // still offers to continue.
    EXPECT_EQ(standNaLaden(staat, verhaal), (Stand{0, nietAf}));
}

}  // namespace
