/*
 * Checks the repair and checking of UTF-8, the way to UTF-16 and back, the whitespace set,
 * trimming and word counting. Fixed cases stand in tables whose names SCOPED_TRACE puts in a
 * failure message. The last test builds random byte strings and compares the trimming with a slow
 * forward scan written out in the test itself.
 */
#include "tekst/utf8.h"

#include <gtest/gtest.h>

#include "tekst/woorden.h"

namespace {

TEST(Utf8, OngeldigeReeksenWordenVervangingstekens) {
    struct Geval {
        const char* naam;
        std::string in, uit;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // The number of replacement characters follows how far a sequence could still be valid: E2 82
    // is a good start that breaks off and gives one, while C0 can't start anything and ED can't be
    // followed by A0, so there each byte gives its own.
    const Geval gevallen[] = {
        {"geldig blijft gelijk", "Grüße één", "Grüße één"},
        {"losse vervolgbyte",
         "a\x80"
         "b",
         "a" + fffd + "b"},
        {"afgebroken reeks aan het eind", "ab\xE2\x82", "ab" + fffd},
        {"overlange vorm", "\xC0\xAF", fffd + fffd},
        {"surrogaat in UTF-8", "\xED\xA0\x80", fffd + fffd + fffd},
        {"boven U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"echt vervangingsteken blijft", fffd, fffd},
        {"vier bytes geldig", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(tekst::maakGeldigUtf8(g.in), g.uit);
        EXPECT_EQ(tekst::isGeldigUtf8(g.in), g.in == g.uit);
    }
}

TEST(Utf8, HeenEnTerugNaarUtf16) {
    // 19 characters of one unit each plus two units for the emoji give the 21 below.
    const std::string s = "Één verhaal, Grüße \xF0\x9F\x98\x80";
    std::u16string u = tekst::naarUtf16(s);
    EXPECT_EQ(u.size(), 21u);  // de emoji is een surrogaatpaar
    EXPECT_EQ(tekst::vanUtf16(u), s);
    EXPECT_EQ(tekst::vanUtf16(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(Witruimte, PreciesDeUnicodeVerzameling) {
    for (char32_t c : {U'\t', U'\n', U'\v', U'\f', U'\r', U' ', U'\u0085', U'\u00A0', U'\u1680',
                       U'\u2000', U'\u200A', U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000'})
        EXPECT_TRUE(tekst::isWitruimte(c)) << static_cast<unsigned>(c);
    for (char32_t c : {U'a', U'\u200B', U'\u180E', U'\uFEFF', U'\u0000', U'\u001F'})
        EXPECT_FALSE(tekst::isWitruimte(c)) << static_cast<unsigned>(c);
}

TEST(Witruimte, BijsnijdenEnWoordenTellen) {
    struct Geval {
        const char* naam;
        std::string in, bijgesneden;
        std::size_t woorden;
    };
    const Geval gevallen[] = {
        {"leeg", "", "", 0},
        {"alleen wit", " \t\r\n", "", 0},
        {"gewoon", "  twee woorden ", "twee woorden", 2},
        {"harde spatie scheidt", "\u00A0a\u00A0b\u00A0", "a\u00A0b", 2},
        {"ideografische spatie scheidt", "\u3000x\u3000y", "x\u3000y", 2},
        {"nulbreedte-spatie niet", "a\u200Bb", "a\u200Bb", 1},
        {"regels", "een\r\ntwee\r\n\r\ndrie", "een\r\ntwee\r\n\r\ndrie", 3},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(tekst::bijgesneden(g.in), g.bijgesneden);
        EXPECT_EQ(tekst::telWoorden(g.in), g.woorden);
    }
}

// Bijsnijden leest van achteren af; op willekeurige bytes (ook ongeldige reeksen en witruimte van
// meer bytes aan het eind) moet dat precies hetzelfde geven als alles van voren af lezen.
TEST(Witruimte, BijsnijdenVanAchterenGelijkAanVanVoren) {
    const std::string stukken[] = {" ", "\t",   "\r\n", "a",    "\u00A0", "\u3000",       "\u2028",
                                   "é", "\xE2", "\x80", "\xA8", "\xF0",   "\xEF\xBF\xBD", "\xC3"};
    std::uint32_t zaad = 12345;
    // Unsigned arithmetic may wrap here, and the fixed seed gives the same series on each run. The
    // upper half is used because the low bits of such a generator repeat quickly.
    auto volgende = [&](std::uint32_t n) {
        zaad = zaad * 1103515245u + 12345u;
        return (zaad >> 16) % n;
    };
    for (int ronde = 0; ronde < 20000; ++ronde) {
        std::string in;
        // Zero to seven pieces are glued together. Loose bytes can meet to form a real character:
        // E2, 80 and A8 in a row are U+2028, which must then be trimmed at an edge.
        for (std::uint32_t k = volgende(8); k > 0; --k) in += stukken[volgende(std::size(stukken))];
        std::size_t begin = 0;
        while (begin < in.size()) {
            std::size_t i = begin;
            if (!tekst::isWitruimte(tekst::leesTeken(in, i))) break;
            begin = i;
        }
        // Starting at begin makes a text of whitespace alone come out empty. After that eind moves
        // past each character that isn't whitespace, so whitespace in the middle stays.
        std::size_t eind = begin;
        for (std::size_t i = begin; i < in.size();)
            if (!tekst::isWitruimte(tekst::leesTeken(in, i))) eind = i;
        ASSERT_EQ(tekst::bijgesneden(in), std::string_view(in).substr(begin, eind - begin))
            << testing::PrintToString(in);
    }
}

}  // namespace
