/*
 * Covers the timeline from the model's answers to the rows for the writer. Events are first read
 * per part, then numbered from 1 and sent in one extra step that asks for their order and for
 * problems, and finally shown in that order. Those numbers are the link between the steps: the
 * order and the problems both refer to places in the list of events. The tests therefore feed in
 * many wrong numbers and check which ones survive.
 */
#include "controleren/tijdlijn.h"

#include <gtest/gtest.h>

#include "controleren/resultaten.h"

namespace {

using namespace controleren;
using gegevens::Json;
using Nummers = std::vector<std::int64_t>;

// A number may be a JSON integer or a text with spaces around it and a plus sign in front. The
// largest 64-bit value is still accepted and one more gives nothing instead of wrapping round.
// Negative values and 2.0 are refused, although 2.0 is a whole number.
TEST(ControleTijdlijn, Nummers) {
    struct Geval {
        const char* json;
        std::optional<std::int64_t> waarde;
    };
    const Geval gevallen[] = {
        {"3", 3},
        {"\"+12\"", 12},
        {"\" 7 \"", 7},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},
        {"\"99999999999999999999999\"", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"-1", std::nullopt},
        {"2.0", std::nullopt},
        {"\"2a\"", std::nullopt},
        {"\"+\"", std::nullopt},
        {"true", std::nullopt},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.json);
        EXPECT_EQ(leesNummer(Json::parse(g.json)), g.waarde);
    }
}

// Four items give three events, because the one with an empty description is dropped. An event is
// certain unless the answer clearly says no, so "misschien" stays certain; it is a flashback when
// the answer clearly says yes in Dutch or is true, so the English "yes" does not count.
TEST(ControleTijdlijn, GebeurtenissenLezen) {
    std::vector<Gebeurtenis> g;
    ASSERT_TRUE(leesGebeurtenissen(
        R"({"gebeurtenissen":[{"wat":" Mila vindt de sleutel ","wanneer":"die ochtend","zeker":"Nee",)"
        R"("personen":"Mila","terugblik":"Ja","vereist":"de la is open"},{"wat":""},)"
        R"({"wat":"De kist gaat open","zeker":"misschien","terugblik":"yes"},)"
        R"({"wat":"Slot","zeker":false,"terugblik":true}]})",
        "Deel 1", g));
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].wat, "Mila vindt de sleutel");
    EXPECT_FALSE(g[0].zeker);
    EXPECT_TRUE(g[0].terugblik);
    EXPECT_TRUE(g[1].zeker);
    EXPECT_FALSE(g[1].terugblik);
    EXPECT_FALSE(g[2].zeker);
    EXPECT_TRUE(g[2].terugblik);
    EXPECT_EQ(g[2].deel, "Deel 1");
    EXPECT_FALSE(leesGebeurtenissen("geen json", "Deel 2", g));
}

TEST(ControleTijdlijn, VolgordeLezen) {
    struct Geval {
        const char* naam;
        const char* json;
        Nummers volgorde;
    };
    // With four events, [3,3,0,7,"2"] works out as follows: 3 is taken, the second 3 is a
    // duplicate, 0 and 7 are out of range, and "2" is read as a number. The missing 1 and 4 are
    // then added in their own order, which gives 3, 2, 1, 4.
    const Geval gevallen[] = {
        {"dubbel, nul, te groot en tekst", R"({"volgorde":[3,3,0,7,"2"]})", {3, 2, 1, 4}},
        {"ontbrekende achteraan", R"({"volgorde":[4]})", {4, 1, 2, 3}},
        {"te groot voor 64 bits", R"({"volgorde":[99999999999999999999,2,1,3,4]})", {2, 1, 3, 4}},
        // Zonder een bruikbaar nummer is de volgorde niet gecontroleerd.
        {"leeg object", "{}", {}},
        {"geen lijst", R"({"volgorde":"3,1,2"})", {}},
        {"alleen onbruikbare nummers", R"({"volgorde":[0,9,"x"]})", {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        VolgordeAntwoord a = leesVolgorde(g.json, 4);
        EXPECT_TRUE(a.gelezen);
        EXPECT_EQ(a.volgorde, g.volgorde);
    }
    EXPECT_FALSE(leesVolgorde("kapot", 4).gelezen);
}

TEST(ControleTijdlijn, ProblemenLezen) {
    // In a problem the numbers keep their order and their duplicates, unlike in the order of
    // events; 5 and the value too large for 64 bits drop out, and "+2" is read as 2. The last
    // problem has no text and is left out, so three of the four remain.
    VolgordeAntwoord a = leesVolgorde(
        R"({"volgorde":[1,2,3],"problemen":[{"soort":"Fout","tekst":"Sleutel na kist","nummers":[3,1,3,5,"+2",18446744073709551616]},)"
        R"({"soort":"onzeker","tekst":"Weet niet"},{"soort":"","tekst":"Leeg"},{"soort":"fout"}]})",
        3);
    ASSERT_EQ(a.problemen.size(), 3u);
    EXPECT_EQ(a.problemen[0].nummers, (Nummers{3, 1, 3, 2}));
    EXPECT_TRUE(a.problemen[0].fout);
    EXPECT_FALSE(a.problemen[1].fout);
    EXPECT_FALSE(a.problemen[2].fout);
}

TEST(ControleTijdlijn, VolgordestapNoemtDeEerste120) {
    // Ten events more than the prompt takes. The rest are identical on purpose, so that the number
    // in front is what tells them apart.
    std::vector<Gebeurtenis> g(130, Gebeurtenis{"Deel 1", "iets", "", "", "", true, false});
    // The people are filled in here but do not appear in the expected line; part, description,
    // time, certainty, flashback and what is needed first do.
    g[0] = {
        "Hoofdstuk 1 (A)", "Mila vindt de sleutel", "die ochtend", "Mila", "de la", false, true};
    g[1].wanneer = "later";
    ControleStap s = volgordeStap(g);
    const std::string p = schrijver::samengesteld(s.prompt);
    EXPECT_EQ(s.label, "Volgorde controleren");
    EXPECT_EQ(p.rfind("GEBEURTENISSEN\n1. [Hoofdstuk 1 (A)] Mila vindt de sleutel (wanneer: die "
                      "ochtend; onzeker; terugblik; heeft eerst nodig: de la)\n2. [Deel 1] iets "
                      "(wanneer: later; zeker)\n3. ",
                      0),
              0u);
    // The line break in front ties the match to the start of a line, so a number elsewhere in the
    // text cannot satisfy it.
    EXPECT_NE(p.find("\n120. [Deel 1]"), std::string::npos);
    EXPECT_EQ(p.find("\n121. "), std::string::npos);
    EXPECT_TRUE(
        p.ends_with(")\nZet de nummers in de volgorde van de verhaaltijd en meld "
                    "problemen. Antwoord alleen met JSON."));
}

TEST(ControleTijdlijn, RegelsInVerhaaltijdMetProblemen) {
    const std::vector<Gebeurtenis> g{
        {"Hoofdstuk 2 (B)", "De kist gaat open", "", "", "de sleutel", true, false},
        {"Hoofdstuk 1 (A)", "Mila vindt de sleutel", "tien jaar eerder", "Mila", "", false, true}};
    // The order {2, 1} holds places in the list counted from 1, so the second event becomes row 1
    // and the rows are numbered afresh. The numbers {1, 2} of the problem also point into the list
    // and not to the new rows. Two events and two problems give four rows, with the problems at
    // the end.
    auto r =
        tijdlijnRegels(g, {2, 1}, {{std::string(120, 'x'), {1, 2}, true}, {"Kort", {}, false}});
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].regel, "1. Onzeker: tien jaar eerder: Mila vindt de sleutel (Hoofdstuk 1 (A))");
    EXPECT_EQ(r[0].uitleg,
              "Gebeurtenis: Mila vindt de sleutel\r\nWanneer: tien jaar eerder\r\nWaar in het "
              "verhaal: Hoofdstuk 1 (A)\r\nPersonen: Mila\r\nHet tijdstip of de volgorde is "
              "onzeker.\r\nDit is een terugblik.");
    // An event without a time is shown as "tijd onbekend", and its empty list of people leaves out
    // that line in the explanation.
    EXPECT_EQ(r[1].regel, "2. tijd onbekend: De kist gaat open (Hoofdstuk 2 (B))");
    EXPECT_EQ(r[1].uitleg,
              "Gebeurtenis: De kist gaat open\r\nWanneer: tijd onbekend\r\nWaar in het verhaal: "
              "Hoofdstuk 2 (B)\r\nHet tijdstip is zeker.\r\nHier is eerst voor nodig: de sleutel");
    EXPECT_EQ(r[2].regel.rfind("Let op, mogelijke fout in de tijdlijn: xxx", 0), 0u);
    EXPECT_NE(r[2].uitleg.find("\r\nGaat over: \"De kist gaat open\" (Hoofdstuk 2 (B)) en \"Mila "
                               "vindt de sleutel\" (Hoofdstuk 1 (A))\r\n\r\nEr is niets"),
              std::string::npos);
    // This problem names no events, so the line that says what it is about is missing.
    EXPECT_EQ(r[3].uitleg,
              "Let op, onzeker: Kort\r\n\r\nEr is niets aangepast. Jij bepaalt wat je ermee doet.");
    // Zonder volgorde: in de vertelde volgorde.
    EXPECT_EQ(tijdlijnRegels(g, {}, {})[0].regel,
              "1. tijd onbekend: De kist gaat open (Hoofdstuk 2 (B))");
}

}  // namespace
