/*
 * Pins the arithmetic behind writing in parts: whether a text is split, how many tokens an answer
 * may take, how many words are still lacking and whether one more part follows. The functions
 * under test get plain values and return a result, so the tests share no state and may run in any
 * order. Many cases come in pairs on both sides of a boundary, where a shifted comparison shows
 * first.
 */
#include "schrijver/delen.h"

#include <gtest/gtest.h>

namespace {

using namespace schrijver;

TEST(Delen, InDelenEnLosseStukken) {
    struct Geval {
        const char* soort;
        std::int64_t woorden;
        bool uit;
    };
    // Splitting starts above 1000 words: 1000 stays whole, 1001 is divided. Column, Brief, Gedicht
    // and Radiotekst stay whole at 3000 or 5000 words, and a negative count is simply short.
    const Geval gevallen[] = {
        {"Kort verhaal", 1000, false},
        {"Novelle", 1001, true},
        {"Column", 3000, false},
        {"Brief", 5000, false},
        {"Gedicht", 5000, false},
        {"Radiotekst", 5000, false},
        {"Radio", 5000, true},
        {"iets anders", 1001, true},
        {"Manuscript voor een boek", -5, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.soort);
        EXPECT_EQ(inDelen(g.soort, g.woorden), g.uit);
    }
}

TEST(Delen, NoemtBoek) {
    for (const char* t : {"Een Roman over zee", "mijn BOEK.", "(manuscript)", "boek"})
        EXPECT_TRUE(noemtBoek(t)) << t;
    // Only a whole word counts, in upper or lower case. A hyphen ends a word, so e-boek matches,
    // but in e-boek2 the digit belongs to the word.
    for (const char* t : {"romantisch en boeken", "boekje", "e-boek2", "", "bóek"})
        EXPECT_FALSE(noemtBoek(t)) << t;
    // Letters buiten ASCII en cijfers horen bij het woord.
    EXPECT_FALSE(noemtBoek("éboek"));
    EXPECT_FALSE(noemtBoek("boek3"));
    EXPECT_TRUE(noemtBoek("e-boek"));
}

TEST(Delen, AntwoordGrenzen) {
    // The limit is words times 2.5 plus 1000: 900 gives 2250 + 1000 = 3250. In parts, 4000 words
    // count as 900. The last argument adds 600, still within the ceiling of 8000.
    EXPECT_EQ(eersteAntwoordGrens(900, false, false), 3250);
    EXPECT_EQ(eersteAntwoordGrens(900, false, true), 3850);
    EXPECT_EQ(eersteAntwoordGrens(4000, true, false), 3250);
    EXPECT_EQ(eersteAntwoordGrens(4000, true, true), 3850);
    EXPECT_EQ(eersteAntwoordGrens(0, false, false), 1000);
    EXPECT_EQ(eersteAntwoordGrens(-100, false, false), 1000);
    EXPECT_EQ(eersteAntwoordGrens(2801, false, false), 8000);
    EXPECT_EQ(eersteAntwoordGrens(3000, false, true), 8000);  // min(8000, 7400) + 600
    EXPECT_EQ(eersteAntwoordGrens(INT64_MAX, false, false), 8000);
    EXPECT_EQ(eersteAntwoordGrens(101, false, false), 1252);  // 252,5 afgekapt
    // A follow-up first brings the shortage within 150 to 900 words and then uses the same sum:
    // 100 becomes 150, so 375 + 1000 = 1375.
    EXPECT_EQ(vervolgAntwoordGrens(2500), 3250);
    EXPECT_EQ(vervolgAntwoordGrens(100), 1375);
    EXPECT_EQ(vervolgAntwoordGrens(0), 1375);
    EXPECT_EQ(vervolgAntwoordGrens(499), 2247);
    EXPECT_EQ(woordenVanVervolg(2500), 900);
    EXPECT_EQ(woordenVanVervolg(100), 150);
    EXPECT_EQ(ontbrekendeWoorden(1800, 2000), 0);
    EXPECT_EQ(ontbrekendeWoorden(1800, 700), 1100);
    // A plain subtraction would overflow here, which is undefined for signed integers.
    EXPECT_EQ(ontbrekendeWoorden(INT64_MAX, -5), INT64_MAX);
}

TEST(Delen, NogEenDeel) {
    struct Geval {
        const char* naam;
        DeelStand stand;
        bool uit;
    };
    // The values are new words, part number, words so far, goal, cut off, in parts. The highest
    // part number fits goal / 900 rounded down plus 2: 1800 gives 4, 600 gives 2. That limit, or a
    // later part under 60 words, stops even a cut-off text; reaching 90 percent does not.
    const Geval gevallen[] = {
        {"geen nieuwe woorden", {0, 1, 500, 1800, true, true}, false},
        {"1800: na deel 4 niet meer", {300, 4, 1000, 1800, true, true}, false},
        {"1800: deel 3 mag verder", {300, 3, 1000, 1800, false, true}, true},
        {"600: na deel 2 niet meer", {300, 2, 400, 600, true, false}, false},
        {"600 niet in delen: alleen afgekapt", {300, 1, 300, 600, true, false}, true},
        {"600 niet in delen, niet afgekapt", {300, 1, 300, 600, false, false}, false},
        {"kort tweede deel stopt", {59, 2, 600, 1800, false, true}, false},
        {"kort en afgekapt stopt ook", {59, 2, 600, 1800, true, true}, false},
        {"60 woorden is niet kort", {60, 2, 600, 1800, false, true}, true},
        {"eerste deel is nooit kort", {10, 1, 10, 1800, false, true}, true},
        {"90 procent bereikt", {900, 2, 1620, 1800, false, true}, false},
        {"net onder 90 procent", {900, 2, 1619, 1800, false, true}, true},
        {"90 procent maar afgekapt", {900, 2, 1700, 1800, true, true}, true},
        {"5400: deel 7 mag verder", {900, 7, 3000, 5400, false, true}, true},
        {"5400: na deel 8 niet meer", {900, 8, 3000, 5400, true, true}, false},
        {"4500: grens 7", {900, 7, 3000, 4500, true, true}, false},
        {"enorm doel rekent niet over", {900, 3, 3000, INT64_MAX, false, true}, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(nogEenDeel(g.stand), g.uit);
    }
}

}  // namespace
