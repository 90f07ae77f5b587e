/*
 * Covers the search for contradictions from prompt to result rows. Every text part becomes a step
 * that carries the parts before it as context; the model's answer is read as JSON, and its
 * findings are kept or dropped by looking up their quotes in the story text. Accepted findings are
 * collected in one list over several answers, which is also where duplicates are noticed. The rows
 * for the writer are made from that list at the end.
 */
#include "controleren/tegenstrijdigheden.h"

#include <gtest/gtest.h>

#include "controleren/resultaten.h"

namespace {

using namespace controleren;

// The quotes in the tests are looked up here. That Mila is twelve is found just in the summary of
// the first part, and the second part has no summary.
const std::vector<ControleDeel> DELEN{
    {"Hoofdstuk 1 (Begin)", "Mila had blauwe ogen en lachte.", "Mila is twaalf."},
    {"Hoofdstuk 2 (Later)", "Haar bruine ogen keken naar de deur.", ""}};

// Builds one finding as the model would return it. The values are pasted in without escaping, so a
// quotation mark or backslash in an argument would break the JSON.
std::string bevinding(std::string_view onderwerp, std::string_view citaat1,
                      std::string_view citaat2, std::string_view soort = "echt") {
    return R"({"onderwerp":")" + std::string(onderwerp) + R"(","soort":")" + std::string(soort) +
           R"(","bron1":"Hoofdstuk 1","citaat1":")" + std::string(citaat1) +
           R"(","bron2":"Hoofdstuk 2","citaat2":")" + std::string(citaat2) +
           R"(","uitleg":"Twee kleuren."})";
}
// Puts words before and after the JSON, so each test that uses it also checks that the object is
// found inside other text.
std::string antwoord(std::initializer_list<std::string> b) {
    std::string s = R"(Hier is het: {"bevindingen":[)";
    bool eerste = true;
    // The comma operator keeps both actions in the loop without braces: first append the finding,
    // then note that the next one needs a comma before it.
    for (const auto& x : b) s += (eerste ? "" : ",") + x, eerste = false;
    return s + "]} Klaar.";
}

TEST(ControleTegenstrijdigheden, WelkeBevindingenBlijven) {
    struct Geval {
        const char* naam;
        std::string json;
        std::size_t blijft;
    };
    // A finding stays when its subject and both quotes are filled and at least one quote is found
    // in the text of a part. Whole words must match: "lauwe ogen" is inside "blauwe ogen" and
    // "uine ogen" inside "bruine ogen", but neither counts.
    const Geval gevallen[] = {
        {"beide citaten gevonden", bevinding("ogen", "blauwe ogen", "bruine ogen"), 1},
        {"alleen het tweede citaat gevonden", bevinding("ogen", "groene ogen", "bruine ogen"), 1},
        {"leeg tweede citaat", bevinding("ogen", "blauwe ogen", ""), 0},
        {"leeg onderwerp", bevinding("", "blauwe ogen", "bruine ogen"), 0},
        {"verzonnen citaten", bevinding("ogen", "paarse ogen", "gele ogen"), 0},
        // Het staat alleen in de samenvatting: daar kan de schrijver het niet terugvinden.
        {"alleen in een samenvatting", bevinding("leeftijd", "Mila is twaalf", "is twaalf"), 0},
        {"geen woordgrens", bevinding("ogen", "lauwe ogen", "uine ogen"), 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A new list for each case, because reading adds to the list it is given and earlier
        // findings would spoil the count.
        std::vector<Bevinding> b;
        EXPECT_TRUE(leesTegenstrijdigheden(antwoord({g.json}), "Hoofdstuk 2 (Later)", DELEN, b));
        EXPECT_EQ(b.size(), g.blijft);
    }
}

TEST(ControleTegenstrijdigheden, VindplaatsSoortEnDubbeleOverDelen) {
    std::vector<Bevinding> b;
    ASSERT_TRUE(leesTegenstrijdigheden(
        antwoord({bevinding("Ogen", "blauwe ogen", "bruine ogen", "Mogelijk bewust"),
                  bevinding("deur", "keken naar de deur", "verzonnen", "")}),
        "Hoofdstuk 2 (Later)", DELEN, b));
    // The same finding again, from another part, with other capitals and now marked as real. It is
    // recognised as a duplicate, so the list stays at two and the first version keeps its part and
    // its kind.
    ASSERT_TRUE(leesTegenstrijdigheden(antwoord({bevinding("OGEN", "Blauwe ogen", "BRUINE OGEN")}),
                                       "Het concept", DELEN, b));
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].deel, "Hoofdstuk 2 (Later)");
    EXPECT_FALSE(b[0].echt);
    EXPECT_EQ(b[0].vindplaats1, "Hoofdstuk 1 (Begin)");
    EXPECT_EQ(b[0].vindplaats2, "Hoofdstuk 2 (Later)");
    // An empty kind counts as real, and the quote that was not found leaves its location empty.
    EXPECT_TRUE(b[1].echt);
    EXPECT_TRUE(b[1].vindplaats2.empty());

    // Echt eerst, doorgenummerd; de uitleg zegt waar elk citaat staat.
    auto regels = tegenstrijdigheidRegels(b);
    ASSERT_EQ(regels.size(), 2u);
    EXPECT_EQ(regels[0].regel, "1. Echte tegenstrijdigheid: deur (Hoofdstuk 2 (Later))");
    EXPECT_EQ(regels[1].regel, "2. Mogelijk bewust veranderd: Ogen (Hoofdstuk 2 (Later))");
    // "Eerst" and "Daarna of ook" repeat the source that the model named, while the last lines
    // give the part in which the program itself found each quote.
    EXPECT_EQ(regels[1].uitleg,
              "Soort: Mogelijk bewust veranderd\r\nOnderwerp: Ogen\r\nEerst: Hoofdstuk 1: "
              "\"blauwe ogen\"\r\nDaarna of ook: Hoofdstuk 2: \"bruine ogen\"\r\nWaarom dit "
              "opvalt: Twee kleuren.\r\nGevonden bij: Hoofdstuk 2 (Later)\r\nHet eerste citaat "
              "staat in: Hoofdstuk 1 (Begin)\r\nHet tweede citaat staat in: Hoofdstuk 2 "
              "(Later)\r\n\r\nEr is niets aangepast. Jij bepaalt wat je ermee doet.");
    EXPECT_NE(regels[0].uitleg.find("Het tweede citaat staat niet letterlijk in je verhaal."),
              std::string::npos);
}

// False means that there was no JSON to read. JSON with a wrong type for the list, or with
// unusable items in it, counts as read and gives no findings, so such a step is not a failure.
TEST(ControleTegenstrijdigheden, RommeligAntwoord) {
    std::vector<Bevinding> b;
    EXPECT_FALSE(leesTegenstrijdigheden("Ik weet het niet.", "x", DELEN, b));
    EXPECT_TRUE(leesTegenstrijdigheden(R"({"bevindingen":"geen"})", "x", DELEN, b));
    EXPECT_TRUE(
        leesTegenstrijdigheden(R"({"bevindingen":[1,null,{"onderwerp":5}]})", "x", DELEN, b));
    EXPECT_TRUE(b.empty());
}

TEST(ControleTegenstrijdigheden, EenStapPerDeelMetDeEerdereDelen) {
    gegevens::Verhaal verhaal = gegevens::nieuwVerhaal("");
    auto stappen = tegenstrijdighedenStappen(verhaal, DELEN);
    ASSERT_EQ(stappen.size(), 2u);
    EXPECT_EQ(stappen[1].label, "Hoofdstuk 2 (Later)");
    EXPECT_EQ(stappen[1].limiet, 1800);
    EXPECT_EQ(stappen[1].systeem, TEGENSTRIJDIGHEDEN_SYSTEEM);
    // The number of earlier parts equals the position of the step: the second step gets 1 and the
    // first gets 0, which leaves the bare heading checked below.
    EXPECT_EQ(
        schrijver::samengesteld(stappen[1].prompt),
        bouwGegevens(verhaal, DELEN, 1) +
            "TEKSTDEEL: Hoofdstuk 2 (Later)\n<<<\nHaar bruine ogen keken naar de "
            "deur.\n>>>\nZoek tegenstrijdigheden in dit tekstdeel. Antwoord alleen met JSON.");
    EXPECT_EQ(schrijver::samengesteld(stappen[0].prompt).rfind("GEGEVENS\r\n\r\nTEKSTDEEL", 0), 0u);
}

}  // namespace
