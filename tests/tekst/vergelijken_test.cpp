/*
 * Checks the comparison of two texts at three levels: the whole report, the difference within one
 * paragraph and the step script underneath. The report tests fix the exact Dutch text with CRLF
 * between lines, so a change in one word or blank line of it fails here. The limit tests sit just
 * on both sides of the largest table, where a sequence of n items takes n + 1 rows or columns. The
 * last test compares the word counts in the head of the report with a count over the full text, on
 * random input.
 */
#include "tekst/vergelijken.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "tekst/woorden.h"

namespace {

using tekst::Stap;
using tekst::Wijziging;

// Joins with CRLF between the lines and none after the last. The flag, rather than a test on an
// empty uit, keeps the separator when the first line is itself empty. An empty entry in the middle
// gives a blank line: "A", "", "B" becomes A, CRLF, CRLF, B.
std::string regels(std::initializer_list<std::string_view> r) {
    std::string uit;
    bool eerste = true;
    for (std::string_view regel : r) {
        if (!eerste) uit += "\r\n";
        eerste = false;
        uit += regel;
    }
    return uit;
}

// Alinea's "{voorvoegsel}1" tot en met "{voorvoegsel}{n}", elk op een eigen regel.
std::string genummerd(std::string_view voorvoegsel, int n) {
    std::string uit;
    for (int i = 1; i <= n; ++i) uit += std::string(voorvoegsel) + std::to_string(i) + "\n";
    return uit;
}

// Een alinea van n verschillende woorden.
std::string woorden(std::string_view voorvoegsel, int n) {
    std::string uit;
    for (int i = 1; i <= n; ++i) uit += std::string(voorvoegsel) + std::to_string(i) + " ";
    return uit;
}

TEST(Vergelijken, Verslagen) {
    struct Geval {
        const char* naam;
        std::string oud, nieuw, verslag;
    };
    // For X, Y against Y, X keeping either letter is equally good; removal goes first, so the old
    // X goes and Y stays. When one paragraph makes way for two, the first pair counts as changed
    // and the surplus as added. Doubled spaces between words make a paragraph changed, yet the
    // quotes show single spaces and Verschil stays empty. Lines of whitespace alone aren't
    // paragraphs, and whitespace at the edges of a paragraph doesn't count.
    const Geval gevallen[] = {
        {"gelijke teksten", "Een twee.\nDrie vier.", "Een twee.\nDrie vier.",
         regels({"VERGELIJKING VAN TWEE TEKSTEN",
                 "Oorspronkelijke tekst (versie 1): oud, 4 woorden, 2 alinea's.",
                 "Nieuwe tekst (versie 2): nieuw, 4 woorden, 2 alinea's.",
                 "De twee teksten zijn precies gelijk.",
                 "Er is niets in je bestanden aangepast."})},
        {"alleen lege regels en spaties aan de randen verschillen", "Een twee.\n\nDrie vier.\n",
         "  Een twee.\r\n\r\n\r\n\tDrie vier.\u00A0 ",
         regels({"VERGELIJKING VAN TWEE TEKSTEN",
                 "Oorspronkelijke tekst (versie 1): oud, 4 woorden, 2 alinea's.",
                 "Nieuwe tekst (versie 2): nieuw, 4 woorden, 2 alinea's.",
                 "De twee teksten zijn precies gelijk.",
                 "Er is niets in je bestanden aangepast."})},
        {"X Y tegen Y X: weghalen gaat voor bij gelijke stand", "X\nY", "Y\nX",
         regels({"VERGELIJKING VAN TWEE TEKSTEN",
                 "Oorspronkelijke tekst (versie 1): oud, 2 woorden, 2 alinea's.",
                 "Nieuwe tekst (versie 2): nieuw, 2 woorden, 2 alinea's.",
                 "Er zijn 0 alinea's veranderd, 1 toegevoegd en 1 weggehaald.", "",
                 "Weggehaald, oude alinea 1: \"X\"", "", "Toegevoegd als nieuwe alinea 2: \"X\"",
                 "", "Er is niets in je bestanden aangepast."})},
        {"een alinea door twee vervangen", "Begin.\nDe oude zin hier.\nEinde.",
         "Begin.\nDe nieuwe zin hier.\nEen extra zin.\nEinde.",
         regels({"VERGELIJKING VAN TWEE TEKSTEN",
                 "Oorspronkelijke tekst (versie 1): oud, 6 woorden, 3 alinea's.",
                 "Nieuwe tekst (versie 2): nieuw, 9 woorden, 4 alinea's.",
                 "Er zijn 1 alinea's veranderd, 1 toegevoegd en 0 weggehaald.", "",
                 "Veranderd (oude alinea 2, nieuwe alinea 2):", "   Oud: \"De oude zin hier.\"",
                 "   Nieuw: \"De nieuwe zin hier.\"",
                 "   Verschil: \"oude\" is veranderd in \"nieuwe\"", "",
                 "Toegevoegd als nieuwe alinea 3: \"Een extra zin.\"", "",
                 "Er is niets in je bestanden aangepast."})},
        {"alleen de spaties tussen de woorden verschillen", "Een  twee drie.", "Een twee drie.",
         regels({"VERGELIJKING VAN TWEE TEKSTEN",
                 "Oorspronkelijke tekst (versie 1): oud, 3 woorden, 1 alinea's.",
                 "Nieuwe tekst (versie 2): nieuw, 3 woorden, 1 alinea's.",
                 "Er zijn 1 alinea's veranderd, 0 toegevoegd en 0 weggehaald.", "",
                 "Veranderd (oude alinea 1, nieuwe alinea 1):", "   Oud: \"Een twee drie.\"",
                 "   Nieuw: \"Een twee drie.\"", "   Verschil: ", "",
                 "Er is niets in je bestanden aangepast."})},
        {"weggehaald midden in de tekst", "A\nB\nC", "A\nC",
         regels({"VERGELIJKING VAN TWEE TEKSTEN",
                 "Oorspronkelijke tekst (versie 1): oud, 3 woorden, 3 alinea's.",
                 "Nieuwe tekst (versie 2): nieuw, 2 woorden, 2 alinea's.",
                 "Er zijn 0 alinea's veranderd, 0 toegevoegd en 1 weggehaald.", "",
                 "Weggehaald, oude alinea 2: \"B\"", "",
                 "Er is niets in je bestanden aangepast."})},
        {"twee lege teksten", "", " \r\n",
         regels({"VERGELIJKING VAN TWEE TEKSTEN",
                 "Oorspronkelijke tekst (versie 1): oud, 0 woorden, 0 alinea's.",
                 "Nieuwe tekst (versie 2): nieuw, 0 woorden, 0 alinea's.",
                 "De twee teksten zijn precies gelijk.",
                 "Er is niets in je bestanden aangepast."})},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(tekst::maakVergelijking(g.oud, g.nieuw, "oud", "nieuw"), g.verslag);
    }
}

TEST(Vergelijken, LangeAlineasWordenIngekortInHetVerslag) {
    // Nine words of 7 bytes with their space and nineteen of 8 make 215, so the cut at 220 falls
    // after "woord" of the 29th word: the shortening doesn't look for the end of a word.
    const std::string lang = woorden("woord", 100);  // 100 woorden van 6 tot 8 tekens
    const std::string verslag = tekst::maakVergelijking("kort\n" + lang, "kort", "a", "b");
    std::size_t pos = verslag.find("Weggehaald, oude alinea 2: \"");
    ASSERT_NE(pos, std::string::npos) << verslag;
    // The label searched for is 28 bytes long, so begin is the first byte of the quoted text.
    std::size_t begin = pos + 28, eind = verslag.find("\"\r\n", begin);
    ASSERT_NE(eind, std::string::npos);
    EXPECT_EQ(verslag.substr(begin, eind - begin), lang.substr(0, 220) + "...");
}

TEST(Vergelijken, WoordVerschil) {
    struct Geval {
        const char* naam;
        std::string oud, nieuw, verschil;
    };
    // An equal word ends a block, and blocks are joined with a semicolon: the shared c keeps b to
    // x apart from d to y. Words within a block are put back with single spaces, and a difference
    // in whitespace alone gives an empty string.
    const Geval gevallen[] = {
        {"één woord in een lange zin",
         "Toen de avond viel liep de oude kat langzaam over het natte dak van de schuur naar huis.",
         "Toen de avond viel liep de oude hond langzaam over het natte dak van de schuur naar "
         "huis.",
         "\"kat\" is veranderd in \"hond\""},
        {"weggehaald", "a b c", "a c", "weggehaald: \"b\""},
        {"erbij", "a c", "a b c", "erbij: \"b\""},
        {"meer woorden tegelijk", "de grote boze wolf", "de kleine lieve wolf",
         "\"grote boze\" is veranderd in \"kleine lieve\""},
        {"twee blokken, weghalen eerst bij gelijke stand", "a b c d", "a x c y",
         "\"b\" is veranderd in \"x\"; \"d\" is veranderd in \"y\""},
        {"woorden zijn gescheiden door Unicode-witruimte", "een\u00A0twee", "een\u2003drie",
         "\"twee\" is veranderd in \"drie\""},
        {"alleen witruimte verschilt", "een  twee", "een twee", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(tekst::woordVerschil(g.oud, g.nieuw), g.verschil);
    }
}

TEST(Vergelijken, WoordGrens) {
    // 601 × 501 cellen is meer dan 250 000; 500 × 500 past precies.
    EXPECT_EQ(tekst::woordVerschil(woorden("oud", 600), woorden("nieuw", 500)),
              "De alinea is te lang om woord voor woord te vergelijken.");
    // With 499 words on each side the table has 500 × 500 = 250 000 cells, exactly the limit. No
    // word is shared, so the result is one block that starts with the old words.
    std::string verschil = tekst::woordVerschil(woorden("oud", 499), woorden("nieuw", 499));
    EXPECT_TRUE(verschil.starts_with("\"oud1 oud2 ")) << verschil.substr(0, 80);
    // Gelijke woorden vooraan en achteraan tellen niet mee voor de grens.
    const std::string rand = woorden("rand", 2000);
    // Uncut, this would take 4002 × 4002 cells, some 16 million. Once the 2000 shared words on
    // both sides are set aside, one word against one is left, which takes 2 × 2 cells.
    EXPECT_EQ(tekst::woordVerschil(rand + "kat " + rand, rand + "hond " + rand),
              "\"kat\" is veranderd in \"hond\"");

    const std::string verslag =
        tekst::maakVergelijking(woorden("oud", 600), woorden("nieuw", 500), "a", "b");
    EXPECT_NE(verslag.find("\r\n   Verschil: De alinea is te lang om woord voor woord te "
                           "vergelijken.\r\n"),
              std::string::npos);
}

TEST(Vergelijken, AlineaGrens) {
    // 1225 × 1225 cellen is meer dan 1 500 000: het verslag stopt na de kop.
    EXPECT_EQ(tekst::maakVergelijking(genummerd("a", 1224), genummerd("b", 1224), "oud", "nieuw"),
              regels({"VERGELIJKING VAN TWEE TEKSTEN",
                      "Oorspronkelijke tekst (versie 1): oud, 1224 woorden, 1224 alinea's.",
                      "Nieuwe tekst (versie 2): nieuw, 1224 woorden, 1224 alinea's.",
                      "De teksten verschillen te veel om te vergelijken. Vergelijk ze per "
                      "hoofdstuk."}));
    // 1224 × 1224 past nog.
    std::string verslag =
        tekst::maakVergelijking(genummerd("a", 1223), genummerd("b", 1223), "", "");
    // No paragraph is shared, so the 1223 removed and 1223 added ones form one block and are
    // paired off one to one as changed.
    EXPECT_NE(
        verslag.find("\r\nEr zijn 1223 alinea's veranderd, 0 toegevoegd en 0 weggehaald.\r\n"),
        std::string::npos);
    // Een lang boek met één veranderde alinea in het midden: de gelijke randen gaan opzij.
    const std::string voor = genummerd("voor", 3000), na = genummerd("na", 3000);
    // Positions in the report count from the start of the full text, even with the 3000 shared
    // paragraphs in front set aside, so the changed one is 3001.
    verslag = tekst::maakVergelijking(voor + "De kat sliep.\n" + na, voor + "De hond sliep.\n" + na,
                                      "", "");
    EXPECT_NE(verslag.find("Veranderd (oude alinea 3001, nieuwe alinea 3001):\r\n"),
              std::string::npos);
    EXPECT_NE(verslag.find("   Verschil: \"kat\" is veranderd in \"hond\"\r\n"), std::string::npos);
}

TEST(Vergelijken, TabelgrenzenZonderOverloop) {
    // pastInTabel takes the item counts without the extra row and column: 1223 gives 1224 × 1224 =
    // 1 498 176 cells, and M - 1 against 0 gives M × 1, which just fits.
    constexpr std::uint64_t M = tekst::MAX_ALINEACELLEN;
    EXPECT_TRUE(tekst::pastInTabel(0, 0, M));
    EXPECT_TRUE(tekst::pastInTabel(1223, 1223, M));
    EXPECT_FALSE(tekst::pastInTabel(1224, 1224, M));
    EXPECT_TRUE(tekst::pastInTabel(M - 1, 0, M));
    EXPECT_FALSE(tekst::pastInTabel(M, 0, M));
    EXPECT_TRUE(tekst::pastInTabel(499, 499, tekst::MAX_WOORDCELLEN));
    EXPECT_FALSE(tekst::pastInTabel(499, 500, tekst::MAX_WOORDCELLEN));
    // 2^32 × 2^32 is 2^64: in 64 bits zou het product 0 worden.
    EXPECT_FALSE(tekst::pastInTabel(UINT32_MAX, UINT32_MAX, M));
    // Here adding the extra row or column would itself wrap to 0 in 64 bits, so a table far too
    // large would look empty.
    EXPECT_FALSE(tekst::pastInTabel(0, UINT64_MAX, M));
    EXPECT_FALSE(tekst::pastInTabel(UINT64_MAX, 0, M));
}

TEST(Vergelijken, ScriptMetPlaatsen) {
    using Reeks = std::vector<std::string_view>;
    // Each change holds the text, its place in the old and in the new sequence, counted from 0,
    // and the step. Weg moves the old place on, Erbij the new one and Gelijk both. The last X
    // therefore stands at old place 2, just past the end.
    auto script = tekst::verschilScript(Reeks{"X", "Y"}, Reeks{"Y", "X"}, 100);
    ASSERT_TRUE(script);
    EXPECT_EQ(*script,
              (std::vector<Wijziging>{
                  {"X", 0, 0, Stap::Weg}, {"Y", 1, 0, Stap::Gelijk}, {"X", 2, 1, Stap::Erbij}}));
    // The equal Y ends the first block, so the removed X and the added X aren't paired as a
    // change.
    auto bl = tekst::blokken(*script);
    ASSERT_EQ(bl.size(), 2u);
    EXPECT_EQ(bl[0].weg.size(), 1u);
    EXPECT_TRUE(bl[0].erbij.empty());
    EXPECT_TRUE(bl[1].weg.empty());
    EXPECT_EQ(bl[1].erbij.size(), 1u);

    // Randen: het gedeelde begin en eind overlappen niet als de ene reeks in de andere zit.
    script = tekst::verschilScript(Reeks{"a", "a"}, Reeks{"a", "a", "a"}, 2);
    // The limit of 2 is enough because both old items go to the shared start: 0 against 1 is left,
    // which takes 1 × 2 cells. The full table would be 3 × 4.
    ASSERT_TRUE(script);
    EXPECT_EQ(*script,
              (std::vector<Wijziging>{
                  {"a", 0, 0, Stap::Gelijk}, {"a", 1, 1, Stap::Gelijk}, {"a", 2, 2, Stap::Erbij}}));
    // Nothing is shared, so 2 against 2 takes 3 × 3 = 9 cells: a limit of 8 gives no script and 9
    // does.
    EXPECT_FALSE(tekst::verschilScript(Reeks{"a", "b"}, Reeks{"c", "d"}, 8));
    EXPECT_TRUE(tekst::verschilScript(Reeks{"a", "b"}, Reeks{"c", "d"}, 9));
}

// De kopregels tellen de woorden per alinea en de gelijke alinea's aan beide kanten één keer;
// dat moet hetzelfde geven als de woorden van de hele tekst tellen. Willekeurige teksten met
// elke soort witruimte, regels van alleen witruimte, een losse CR en ongeldige bytes.
TEST(Vergelijken, WoordenInDeKopregelsZoalsDeHeleTekst) {
    const char* const stukken[] = {"woord", "één",    " ",      "\t",     "\r\n", "\n",
                                   "\r",    "\u00A0", "\u2028", "\u3000", "\xC3", "x\xE2\x80"};
    std::mt19937 r(6);
    auto willekeurig = [&](std::string basis) {
        for (std::size_t n = r() % 40; n > 0; --n) basis += stukken[r() % std::size(stukken)];
        return basis;
    };
    for (int i = 0; i < 300; ++i) {
        // The shared part at both ends gives the comparison something to set aside. Pieces stick
        // together without a separator, so the shared part can end halfway through a word and the
        // equal edges need not be whole paragraphs.
        const std::string gedeeld = willekeurig(""), oud = gedeeld + willekeurig("") + gedeeld,
                          nieuw = gedeeld + willekeurig("") + gedeeld;
        const std::string verslag = tekst::maakVergelijking(oud, nieuw, "a", "b");
        const std::string verwacht =
            ": a, " + std::to_string(tekst::telWoorden(oud)) + " woorden, ";
        const std::string verwachtNieuw =
            ": b, " + std::to_string(tekst::telWoorden(nieuw)) + " woorden, ";
        EXPECT_NE(verslag.find(verwacht), std::string::npos) << verslag;
        EXPECT_NE(verslag.find(verwachtNieuw), std::string::npos) << verslag;
    }
}

}  // namespace
