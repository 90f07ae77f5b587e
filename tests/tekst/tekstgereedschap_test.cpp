/*
 * Tests the text helpers: shortening, splitting into lines, paragraphs, sentences and parts, word
 * checks, and searching with a fragment and context around each match. Most tests are tables of
 * input and exact output. The splitters build on one idea of a line and a sentence, so the tables
 * for those come before the one for verdeelInDelen, which must keep every word while respecting a
 * maximum. The search tests share the helper zoek, and the last test covers the documents folder.
 */
#include "tekst/tekstgereedschap.h"

#include <gtest/gtest.h>

#include "gegevens/mappen.h"
#include "hulp/testmap.h"
#include "systeem/systeem.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace {

using Stukken = std::vector<std::string_view>;

TEST(Kort, SamenvoegenEnInkorten) {
    struct Geval {
        const char* naam;
        std::string in;
        std::size_t n;
        std::string uit;
    };
    // Whitespace is joined before the length is measured, and the three dots come on top of n:
    // with n = 5, "een twee drie" becomes "een t...". A text of exactly n characters gets no dots.
    const Geval gevallen[] = {
        {"past", "  een   twee\tdrie  ", 100, "een twee drie"},
        {"te lang", "  een   twee\tdrie  ", 5, "een t..."},
        {"precies lang genoeg", "een twee", 8, "een twee"},
        {"tekens, geen bytes", "één twee", 3, "één..."},
        {"Unicode-witruimte", "a\u00A0\u3000b\u2028c", 10, "a b c"},
        {"geen witruimte: U+200B", "a\u200Bb", 10, "a\u200Bb"},
        {"leeg", " \r\n ", 3, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(tekst::kort(g.in, g.n), g.uit);
    }
}

TEST(TekstRegels, RegelsEnAlineas) {
    struct Geval {
        const char* naam;
        std::string in;
        Stukken regels, alineas;
    };
    // Lines keep their spaces and may be empty, whereas paragraphs are trimmed and empty ones
    // dropped. A lone CR does not end a line, but it does count as whitespace at the edge, so
    // "a\rb\r" is one line and the paragraph "a\rb".
    const Geval gevallen[] = {
        {"leeg", "", {}, {}},
        {"CR LF en LF", "a\r\nb\nc", {"a", "b", "c"}, {"a", "b", "c"}},
        {"laatste LF geeft geen lege regel", "a\n", {"a"}, {"a"}},
        {"lege regels blijven regels", "a\n\n  b \n\n", {"a", "", "  b ", ""}, {"a", "b"}},
        {"losse CR blijft", "a\rb\r", {"a\rb\r"}, {"a\rb"}},
        {"alleen LF", "\n", {""}, {}},
        {"witruimte bijgesneden", "\u00A0x\u3000\r\n", {"\u00A0x\u3000"}, {"x"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The expected pieces are string views, so the results are views as well. The input sits
        // in the table and outlives them.
        EXPECT_EQ(tekst::tekstRegels(g.in), g.regels);
        EXPECT_EQ(tekst::alineas(g.in), g.alineas);
    }
}

TEST(Zinnen, EindigenBijLeestekenMetWitruimte) {
    struct Geval {
        const char* naam;
        std::string in;
        Stukken uit;
    };
    // A sentence ends at a mark directly followed by whitespace, so a closing quote after the full
    // stop prevents the split. Whatever follows the last split is a sentence too, even when empty:
    // "Een. " gives two pieces and "" gives one, where tekstRegels gives none for empty input.
    const Geval gevallen[] = {
        {"uitroep wel, vraag zonder spatie niet", "Kom! Wat?Nee. Ja", {"Kom!", "Wat?Nee.", "Ja"}},
        {"beletselteken blijft bij de zin", "Nou\u2026 goed", {"Nou\u2026", "goed"}},
        {"eindigt op punt en spatie: lege laatste zin", "Een. ", {"Een.", ""}},
        {"geen einde", "geen leesteken", {"geen leesteken"}},
        {"aanhalingsteken na punt",
         "Hij zei: \u201EKom.\u201D Toen ging hij.",
         {"Hij zei: \u201EKom.\u201D Toen ging hij."}},
        {"alle witruimte overgeslagen", "A.\u00A0\r\n\u3000B", {"A.", "B"}},
        {"U+200B is geen witruimte", "A.\u200BB", {"A.\u200BB"}},
        {"leeg", "", {""}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(tekst::zinnen(g.in), g.uit);
    }
}

TEST(VerdeelInDelen, RegelsEnZinnen) {
    struct Geval {
        const char* naam;
        std::string in;
        std::size_t m;
        std::vector<std::string> uit;
    };
    // Parts are filled greedily. With a maximum of 5, lines of 3 and 3 words do not fit together,
    // but 3 and 2 do. A line that is too long by itself is split into sentences: in the row with
    // maximum 3, "c d. e f g." has 5 words, and "c d." cannot join "a b" because that makes 4.
    const Geval gevallen[] = {
        {"drie regels van 3, 3 en 2 woorden", "a b c\nd e f\ng h", 5, {"a b c", "d e f\ng h"}},
        {"lege regel binnen een deel, niet aan de randen",
         "\n\na b\n\n\nc d\n\n",
         10,
         {"a b\n\n\nc d"}},
        {"lege regel op de grens verdwijnt", "a b c\n\nd e f", 4, {"a b c", "d e f"}},
        {"lange regel in zinnen",
         "Een twee. Drie vier. Vijf zes zeven.",
         4,
         {"Een twee. Drie vier.", "Vijf zes zeven."}},
        {"te lange zin blijft heel",
         "een twee drie vier vijf zes",
         3,
         {"een twee drie vier vijf zes"}},
        {"lange regel na korte", "a b\nc d. e f g.", 3, {"a b", "c d.", "e f g."}},
        {"alleen witruimte", " \r\n\u00A0\n", 5, {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(tekst::verdeelInDelen(g.in, g.m), g.uit);
    }
}

TEST(VerdeelInDelen, GrensVanHetAantalWoorden) {
    // Elk deel houdt zich aan het maximum, behalve een enkele te lange zin.
    std::string t;
    // Zinnen van 4 woorden, regels van 48 woorden.
    for (int i = 0; i < 480; ++i)
        t += i % 48 == 47 ? "woord.\r\n" : i % 4 == 3 ? "woord. " : "woord ";
    // The three limits lead to different cuts: 5 holds one sentence of 4 words, 12 holds three of
    // them, and 50 holds one whole line of 48. None is below 4, so the exception for an overlong
    // sentence does not come into play.
    for (std::size_t m : {5u, 12u, 50u}) {
        SCOPED_TRACE(m);
        std::size_t totaal = 0;
        for (const std::string& deel : tekst::verdeelInDelen(t, m)) {
            EXPECT_LE(tekst::telWoorden(deel), m);
            EXPECT_EQ(deel, std::string(tekst::bijgesneden(deel)));
            totaal += tekst::telWoorden(deel);
        }
        // Equal totals show that no word is lost or repeated at a cut.
        EXPECT_EQ(totaal, tekst::telWoorden(t));
    }
}

TEST(GewoneWoorden, LijstZonderHoofdletters) {
    for (const char* w : {"Daarna", "DAARNA", "daarna", "Hé", "HÉ", "oké", "Ontwikkelingen", "En"})
        EXPECT_TRUE(tekst::isGewoonWoord(w)) << w;
    // Accents matter, so "He" is not "Hé", and the trailing space in "Daarna " shows that the word
    // is not trimmed first.
    for (const char* w : {"Joost", "Anna", "He", "Oke", "", "Daarna "})
        EXPECT_FALSE(tekst::isGewoonWoord(w)) << w;
}

TEST(KleineLetters, VeelgebruikteSchriften) {
    // The last character has no lower case in this function and comes back unchanged.
    EXPECT_EQ(tekst::kleineLetters("ÉÉN Ĳsselmeer ŸÇ ΑΒΓ ДОМ ẞ Ǆ"), "één ĳsselmeer ÿç αβγ дом ß Ǆ");
    EXPECT_EQ(tekst::kleineLetters("a\xFF"
                                   "B"),
              "a\xFF"
              "b");  // ongeldige byte blijft staan
}

TEST(HeelWoord, GrenzenEnLetterlijk) {
    struct Geval {
        const char* naam;
        std::string tekst, woord;
        bool zonderHoofdletters, uit;
    };
    // The word is matched literally but with a word boundary on both sides. After the full stop in
    // "Dr." a boundary needs a letter or digit next, and "Dr. Jansen" has a space there, so the
    // result is false.
    const Geval gevallen[] = {
        {"deel van een woord", "Anna liep", "Ann", true, false},
        {"heel woord", "Ann liep", "Ann", false, true},
        {"hoofdletters tellen", "ann liep", "Ann", false, false},
        {"zonder hoofdletters", "ANN liep", "Ann", true, true},
        {"punt is letterlijk", "naar st.jan toe", "st.jan", false, true},
        {"punt is geen joker", "naar stxjan toe", "st.jan", false, false},
        {"\\b na een punt vraagt een woordteken", "Dr. Jansen", "Dr.", false, false},
        {"plus is geen herhaling", "aab", "a+b", false, false},
        {"plus letterlijk gevonden", "x a+b y", "a+b", false, true},
        {"Unicode-woordgrens", "één café", "caf", true, false},
        {"Unicode zonder hoofdletters", "ÉÉN keer", "één", true, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(tekst::heelWoordKomtVoor(g.tekst, g.woord, g.zonderHoofdletters), g.uit);
    }
}

// Searches for literal text without regard to case. The list is taken by value, so a test can pass
// one that is partly filled and count what comes back, earlier entries included.
std::vector<tekst::Zoektreffer> zoek(std::string_view t, std::string_view woord, bool heel,
                                     std::vector<tekst::Zoektreffer> lijst = {}) {
    auto r = tekst::Regex::maak(tekst::letterlijk(woord), true);
    EXPECT_TRUE(r) << r.error();
    tekst::zoekTreffers(t, *r, heel, lijst, {"Titel", "de tekst", "", "", "/pad"});
    return lijst;
}

TEST(ZoekTreffers, HeleWoordenEnHoofdletters) {
    auto alles = zoek("Anna en ANNA en anna, Ann.", "ann", false);
    ASSERT_EQ(alles.size(), 4u);
    auto heel = zoek("Anna en ANNA en anna, Ann.", "ann", true);
    ASSERT_EQ(heel.size(), 1u);
    EXPECT_EQ(heel[0].titel, "Titel");
    EXPECT_EQ(heel[0].vindplaats, "de tekst");
    EXPECT_EQ(heel[0].pad, "/pad");
    // Een letter buiten ASCII (é, ª) of een cijfer naast de treffer telt ook als woorddeel.
    EXPECT_TRUE(zoek("annaé éann 2ann annª", "ann", true).empty());
    // An underscore does not count as part of a word here, although \b in a pattern would treat it
    // as one.
    EXPECT_EQ(zoek("ann_x (ann) ann!", "ann", true).size(), 3u);
    // Na een overgeslagen treffer gaat het zoeken een teken verder door.
    EXPECT_EQ(zoek("aaa", "aa", true).size(), 0u);
    // Both possible positions of "aa" touch another a, so the whole-word search above finds
    // nothing. Without that demand the first match uses up two letters and one remains.
    EXPECT_EQ(zoek("aaa", "aa", false).size(), 1u);
}

TEST(ZoekTreffers, FragmentEnContext) {
    std::string links(100, 'x'), rechts(400, 'y');
    std::string t = links + "  \t één  \t\r\n treffer \n  " + rechts;
    auto lijst = zoek(t, "TREFFER", false);
    ASSERT_EQ(lijst.size(), 1u);
    // 70 tekens links: 57 x'en en de 13 tekens "  \t één  \t\r\n ", samengevoegd.
    EXPECT_EQ(lijst[0].fragment, std::string(57, 'x') + " één treffer " + std::string(66, 'y'));
    // The context reaches 300 characters to each side, so all 100 x's fit. Here spaces and tabs
    // are joined, but line ends stay.
    EXPECT_EQ(lijst[0].context, links + " één \r\n treffer \n " + std::string(300 - 4, 'y'));
}

TEST(ZoekTreffers, Grenzen) {
    std::string t;
    for (int i = 0; i < 8; ++i) t += "zee ";
    // One text yields at most 5 matches, although 8 are present.
    EXPECT_EQ(zoek(t, "zee", false).size(), 5u);
    std::vector<tekst::Zoektreffer> bijna(498);
    // The list as a whole stops at 500: with 498 entries there is room for two more, and a full
    // list comes back with the same size.
    EXPECT_EQ(zoek(t, "zee", false, bijna).size(), 500u);
    std::vector<tekst::Zoektreffer> vol(500);
    EXPECT_EQ(zoek(t, "zee", false, vol).size(), 500u);
    // Tekens als ? en [ worden letterlijk gezocht.
    EXPECT_EQ(zoek("wat? [ja] wat", "t? [", false).size(), 1u);
    // Ongeldige UTF-8 in de tekst geeft vervangtekens in het fragment, geen fout.
    auto kapot = zoek("a\xC3 zee", "zee", false);
    ASSERT_EQ(kapot.size(), 1u);
    EXPECT_EQ(kapot[0].fragment, "a\uFFFD zee");
}

TEST(DocumentenMap, OuderVanDeVerhalenmap) {
    // The path is derived from USERPROFILE, so the test sets that variable itself and does not
    // depend on the machine it runs on.
    testhulp::Omgeving profiel("USERPROFILE", "/home/schrijver");
    EXPECT_EQ(gegevens::documentenMap(), "/home/schrijver/Documents");
}

}  // namespace
