/*
 * Checks how a self-test option is picked from the command line, and what opening a story file
 * reports and saves. The search works on a plain argument list. The opening tests go through real
 * files: a story is written to a temporary directory, proefOpen reads it, saves a copy under the
 * output name and puts a report beside it with .txt added.
 */
#include "main/opdrachtregel.h"

#include <gtest/gtest.h>

#include "gegevens/verhaalbestand.h"
#include "hulp/testmap.h"
#include "systeem/systeem.h"

namespace {

using hoofd::Argumenten;
using testhulp::leesBestand;
using testhulp::schrijfBestand;

TEST(Opdrachtregel, ZoekvolgordeVanDeZelftests) {
    struct Geval {
        Argumenten args;
        std::optional<std::string> optie;
        Argumenten parameters;
    };
    // A fixed order of options decides, not their place on the command line: --proef-update wins
    // although --proef-ollama comes first. Parameters are what follows the chosen option, and a
    // repeat of that option stays among them. Names must match whole and in the same case.
    const Geval gevallen[] = {
        {{"prog"}, std::nullopt, {}},
        {{"prog", "verhaal.verhaal"}, std::nullopt, {}},
        {{"--proef-open", "x"}, std::nullopt, {}},  // element 0 is het programma
        {{"prog", "--proef-ollama", "o.txt", "--proef-update"}, "--proef-update", {}},
        {{"prog", "--proef-update", "--installeer"}, "--proef-update", {"--installeer"}},
        {{"prog", "a", "--proef-open", "s", "b", "--proef-open", "c"},
         "--proef-open",
         {"s", "b", "--proef-open", "c"}},
        {{"prog", "--proef-delen", "d.txt", "600", "--proef-nakijken"}, "--proef-nakijken", {}},
        {{"prog", "--PROEF-OPEN", "--proef-openx"}, std::nullopt, {}},
    };
    for (const Geval& g : gevallen) {
        auto k = hoofd::zoekProef(g.args);
        // ASSERT rather than EXPECT, because the lines below dereference both optionals.
        ASSERT_EQ(k.has_value(), g.optie.has_value());
        if (!k) continue;
        EXPECT_EQ(k->optie, *g.optie);
        EXPECT_EQ(k->parameters, g.parameters);
    }
    hoofd::ProefKeuze k{"--proef-update", {}};
    EXPECT_EQ(hoofd::parameter(k, 0, "update.txt"), "update.txt");
}

TEST(Opdrachtregel, ZelftestDieErNogNietIsMeldtDatEerlijk) {
    testhulp::TestMap map;
    Argumenten args{"prog", "--proef-nakijken", map / "o.txt"};
    EXPECT_EQ(hoofd::voerProefUit(*hoofd::zoekProef(args), args), 1);
    EXPECT_EQ(leesBestand(map / "o.txt").substr(0, 6), "FOUT: ");
}

class ProefOpen : public testing::Test {
  protected:
    testhulp::TestMap map;
};

TEST_F(ProefOpen, GoedVerhaal) {
    // The 3 among the characters is no object and is not counted, so 2 remain. The no-break space
    // separates words: 3 in the first chapter plus 3 in the second gives 6. The unknown field
    // Nieuw is kept and makes 32 fields instead of 31.
    schrijfBestand(map / "in.verhaal", R"({"Titel": " Zee ", "Soort": "Novelle",
        "Personages": [{"Naam": "Anna"}, {"Naam": "Bo"}, 3],
        "Hoofdstukken": [{"Nr": 1, "Tekst": "Het regende.\r\nHard."}, {"Nr": 2, "Tekst": "Drie\u00a0woorden hier"}],
        "Nieuw": true})");
    EXPECT_EQ(hoofd::proefOpen(map / "in.verhaal", map / "uit"), 0);
    EXPECT_EQ(leesBestand(map / "uit.txt"),
              "Titel: Zee\r\nSoort: Novelle\r\nPersonages: 2\r\nHoofdstukken: 2\r\n"
              "Woorden: 6\r\nVelden: 32\r\n");
    auto bewaard = gegevens::leesVerhaal(map / "uit");
    ASSERT_TRUE(bewaard) << bewaard.error();
    EXPECT_EQ((*bewaard)["Nieuw"], true);
    EXPECT_EQ(leesBestand(map / "uit").substr(0, 3), "\xEF\xBB\xBF");
}

TEST_F(ProefOpen, AlleenTitel) {
    schrijfBestand(map / "t.verhaal", R"({"Titel": "X"})");
    EXPECT_EQ(hoofd::proefOpen(map / "t.verhaal", map / "uit"), 0);
    EXPECT_EQ(leesBestand(map / "uit.txt"),
              "Titel: X\r\nSoort: Kort verhaal\r\nPersonages: 0\r\nHoofdstukken: 0\r\n"
              "Woorden: 0\r\nVelden: 31\r\n");
    EXPECT_EQ(gegevens::leesVerhaal(map / "uit")->size(), 31u);
}

TEST_F(ProefOpen, OnleesbaarVerhaalBewaartNiets) {
    struct Geval {
        const char *inhoud, *rapport;
    };
    const Geval gevallen[] = {
        {"[]", "FOUT: dit is geen verhaalbestand"},
        {"geen json",
         "FOUT: syntax error while parsing value - invalid literal; last read: 'g' at line 1 "
         "column 1"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.inhoud);
        schrijfBestand(map / "s.verhaal", g.inhoud);
        EXPECT_EQ(hoofd::proefOpen(map / "s.verhaal", map / "uit"), 1);
        EXPECT_EQ(leesBestand(map / "uit.txt"), g.rapport);
        // Neither the story nor its temporary file may be left behind after a failed read.
        EXPECT_FALSE(systeem::bestaat(map / "uit"));
        EXPECT_FALSE(systeem::bestaat(map / "uit.tijdelijk"));
    }
}

}  // namespace
