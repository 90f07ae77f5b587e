/*
 * Checks taking the first or last n words of a text and splitting it into words, with Unicode
 * whitespace as the border between words. The last test does the same on a large text, where the
 * outcome can be worked out from the length of the repeated piece.
 */
#include "tekst/woorden.h"

#include <gtest/gtest.h>

namespace {

TEST(Woorden, EersteEnLaatsteWoorden) {
    struct Geval {
        const char* naam;
        std::string in;
        std::size_t n;
        std::string eerste, laatste;
    };
    // eersteWoorden keeps the whitespace in front and gives a text of at most n words back
    // unchanged, which is why whitespace alone survives with n = 0. laatsteWoorden trims both ends
    // even when no word is dropped.
    const Geval gevallen[] = {
        {"minder woorden: ongewijzigd", " a b \r\n", 3, " a b \r\n", "a b"},
        {"precies n woorden: ongewijzigd", "\ta b\n", 2, "\ta b\n", "a b"},
        {"knippen", " een twee  drie vier ", 2, " een twee", "drie vier"},
        {"harde spatie en U+3000 scheiden", "a\u00A0b\u3000c", 1, "a", "c"},
        {"U+200B scheidt niet", "a\u200Bb c", 1, "a\u200Bb", "c"},
        {"nul woorden", "a b", 0, "", ""},
        {"lege tekst", "", 2, "", ""},
        {"alleen witruimte", " \u2028 ", 0, " \u2028 ", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(tekst::eersteWoorden(g.in, g.n), g.eerste);
        EXPECT_EQ(tekst::laatsteWoorden(g.in, g.n), g.laatste);
    }
}

TEST(Woorden, WoordenVan) {
    using Stukken = std::vector<std::string_view>;
    using namespace std::string_view_literals;
    EXPECT_EQ(tekst::woordenVan(" een  twee\tdrie\r\n"sv), (Stukken{"een", "twee", "drie"}));
    EXPECT_EQ(tekst::woordenVan("a\u00A0b\u200Bc"sv), (Stukken{"a", "b\u200Bc"}));
    EXPECT_EQ(tekst::woordenVan("eind"sv), (Stukken{"eind"}));
    EXPECT_TRUE(tekst::woordenVan(" \u3000 "sv).empty());
}

TEST(Woorden, GroteTekst) {
    std::string t;
    for (int i = 0; i < 100000; ++i) t += "woord\u00A0";
    EXPECT_EQ(tekst::telWoorden(t), 100000u);
    EXPECT_EQ(tekst::telWoorden(tekst::eersteWoorden(t, 700)), 700u);
    // Each piece is 5 bytes for the word and 2 for U+00A0, so this is 4898 bytes.
    EXPECT_EQ(tekst::laatsteWoorden(t, 700).size(), 700 * 7u - 2);  // zonder de laatste U+00A0
}

}  // namespace
