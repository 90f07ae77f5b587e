/*
 * Checks the Regex wrapper on UTF-8 text: counting, finding and replacing, error messages,
 * escaping of literal text, and the store of compiled patterns behind bewaardeRegex. A pattern
 * goes through Regex::maak or the store, and the result is then applied to one or more texts.
 */
#include "tekst/regex.h"

#include <gtest/gtest.h>

namespace {

using tekst::Regex;

TEST(Regex, TellenEnVervangen) {
    struct Geval {
        const char* naam;
        std::string patroon;
        bool zonderHoofdletters;
        std::string tekst;
        std::size_t aantal;
        std::string vervangen;  // elke treffer door "#"
    };
    // Matches do not overlap: "aa" in "aaaaa" is found at 0 and 2, and the last a remains. An
    // empty match counts too, so "x*" in "ab" matches before a, before b and at the end, giving
    // "#a#b#".
    const Geval gevallen[] = {
        {"woordgrens met Unicode", "\\bik\\b", true, "Ik, ik en IK; kijk", 3, "#, # en #; kijk"},
        {"é hoort bij het woord", "\\bcaf\\b", false, "café caf", 1, "café #"},
        {"\\s kent U+00A0 en U+3000", "a\\sb", false, "a\u00A0b a\u3000b a\u200Bb", 2,
         "# # a\u200Bb"},
        {"geen overlap", "aa", false, "aaaaa", 2, "##a"},
        {"lege treffers", "x*", false, "ab", 3, "#a#b#"},
        {"Unicode-hoofdletters", "één", true, "ÉÉN Één", 2, "# #"},
        {"geen treffer", "zee", false, "meer", 0, "meer"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto r = Regex::maak(g.patroon, g.zonderHoofdletters);
        ASSERT_TRUE(r) << r.error();
        EXPECT_EQ(r->tel(g.tekst), g.aantal);
        EXPECT_EQ(r->komtVoor(g.tekst), g.aantal > 0);
        EXPECT_EQ(r->vervangAlle(g.tekst, "#"), g.vervangen);
    }
}

TEST(Regex, OngeldigPatroonGeeftNederlandseFout) {
    auto r = Regex::maak("(a");
    ASSERT_FALSE(r);
    // Searching backwards from position 0 can only succeed at the start, so this tests the prefix.
    EXPECT_EQ(r.error().rfind("Het zoekpatroon is ongeldig: ", 0), 0u) << r.error();
    EXPECT_NE(r.error().find("(bij teken 2)"), std::string::npos) << r.error();
    EXPECT_FALSE(tekst::bewaardeRegex("[").has_value());
}

TEST(Regex, LetterlijkOntsnapt) {
    const std::string lastig = "a.b*c?(d)[e]{f}|g^h$i\\j+k-l#m/n é";
    // The anchors force the escaped text to match from start to end. The variant with X in place
    // of the first dot must fail, which proves that the dot lost its special meaning.
    auto r = Regex::maak("^" + tekst::letterlijk(lastig) + "$");
    ASSERT_TRUE(r) << r.error();
    EXPECT_TRUE(r->komtVoor(lastig));
    EXPECT_FALSE(r->komtVoor("aXb*c?(d)[e]{f}|g^h$i\\j+k-l#m/n é"));
    EXPECT_EQ(tekst::letterlijk("a1 é"), "a1 é");
}

TEST(Regex, OngeldigeUtf8InDeTekst) {
    auto r = Regex::maak("b");
    ASSERT_TRUE(r);
    // Wordt doorzocht als kopie met vervangtekens; geen fout en geen crash.
    EXPECT_EQ(r->tel("a\xC3"
                     "b\xFF"
                     "b"),
              2u);
    // The literal is split because a hex escape would swallow the b as another digit. The two
    // bytes of the broken character become one U+FFFD of three bytes, so b moves from offset 2 to
    // 3, and positions refer to z.tekst().
    tekst::Zoektocht z(*r,
                       "\xE2\x82"
                       "b");
    EXPECT_EQ(z.tekst(),
              "\uFFFD"
              "b");
    auto t = z.zoek(1);  // midden in het vervangteken: schuift door naar het volgende teken
    ASSERT_TRUE(t);
    EXPECT_EQ(t->begin, 3u);
}

TEST(Regex, VoorraadGeeftHetzelfdePatroon) {
    // The case flag has to be part of the key: if c received the entry made for a, it would find
    // "ZEE".
    auto a = tekst::bewaardeRegex("\\bzee\\b", true);
    auto b = tekst::bewaardeRegex("\\bzee\\b", true);
    auto c = tekst::bewaardeRegex("\\bzee\\b", false);
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(b->komtVoor("ZEE"));
    EXPECT_FALSE(c->komtVoor("ZEE"));
    // Meer patronen dan de voorraad houdt: alles blijft bruikbaar.
    for (int i = 0; i < 600; ++i)
        EXPECT_TRUE(
            tekst::bewaardeRegex("w" + std::to_string(i))->komtVoor("w" + std::to_string(i)));
}

}  // namespace
