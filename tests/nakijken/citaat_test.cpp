/*
 * Tests how a quote from the model is traced back to a place in the user's text, and the helpers
 * that decide whether a replacement is acceptable. zoekOrigineel gives a half-open byte range and
 * can prefer one part of the text; deelBereik and deelVanPositie translate between parts and
 * positions in both directions. beschermdeWoorden prepares the list that Bescherming uses to see
 * whether a protected word gets lost. woordafstand counts changed words up to a limit.
 */
#include "nakijken/citaat.h"

#include <gtest/gtest.h>

#include "tekst/tekstgereedschap.h"
#include "tekst/woorden.h"

namespace {

using namespace nakijken;

// Turns the range back into the text it covers, so a failing case shows words instead of
// positions. The marker <niet> keeps a miss apart from an empty hit.
std::string gevonden(std::string_view tekst, std::string_view citaat, Bereik voorkeur = {}) {
    auto b = zoekOrigineel(tekst, citaat, voorkeur);
    return b ? std::string(tekst.substr(b->begin, b->eind - b->begin)) : "<niet>";
}

TEST(Citaat, ZoekOrigineel) {
    struct Geval {
        const char* naam;
        std::string tekst, citaat, uit;
    };
    // The result is the passage as it stands in the text, so with its own curly quotes or line
    // end, even when the quote was written with straight quotes or a single space. A word boundary
    // is needed only where the quote begins or ends with a word character: Hij word may not match
    // in Hij wordt, but huis. may end on its full stop.
    const Geval gevallen[] = {
        {"letterlijk", "Hij liep naar huis.", "liep naar", "liep naar"},
        {"bijgesneden citaat", "Hij liep naar huis.", "  liep  ", "liep"},
        {"leeg citaat", "Hij liep.", "   ", "<niet>"},
        {"rechte aanhalingstekens vinden gekrulde", "Ze zei „Kom hier” en ging.",
         "zei \"Kom hier\"", "zei „Kom hier”"},
        {"enkele aanhalingstekens", "Het is ‘raar’ zo.", "'raar'", "‘raar’"},
        {"één spatie vindt een regeleinde", "Hij liep\r\nnaar huis.", "liep naar", "liep\r\nnaar"},
        {"niet midden in een woord", "Hij wordt altijd boos.", "Hij word", "<niet>"},
        {"woordgrens ook voor het citaat", "Opa liep. pa liep ook.", "pa liep", "pa liep"},
        {"leesteken aan de rand mag", "Ja, huis.", "huis.", "huis."},
        {"tekens van het patroon zijn letterlijk", "Kost (ca.) 5 euro.", "(ca.) 5", "(ca.) 5"},
        {"niet gevonden", "Hij liep naar huis.", "Zij liep", "<niet>"},
        {"letters met accent als woordteken", "café’s en caféé", "café", "café"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(gevonden(g.tekst, g.citaat), g.uit);
    }
}

TEST(Citaat, EerstInHetEigenDeelDanDeHeleTekst) {
    const std::string t = "Hij word boos. Daarna niets. Hij word boos.";
    // The second Hij word starts at 29 and is 8 bytes long, hence 29 to 37. Without a preference
    // the first one wins, at 0 to 8.
    const Bereik tweede{29, t.size()};
    EXPECT_EQ(zoekOrigineel(t, "Hij word", tweede), (Bereik{29, 37}));
    EXPECT_EQ(zoekOrigineel(t, "Daarna", tweede), (Bereik{15, 21}));  // terugval
    EXPECT_EQ(zoekOrigineel(t, "Hij word"), (Bereik{0, 8}));
    // The variant with Binnen stays inside the given range and does not fall back to the whole
    // text.
    EXPECT_EQ(zoekOrigineelBinnen(t, "Daarna", tweede), std::nullopt);
}

TEST(Citaat, DeelBereikVolgtDeWoordenVanDeDelen) {
    std::string t;
    for (int a = 0; a < 6; ++a) {
        // Each paragraph has 5 sentences of 4 words, so 20 words against a part size of 17: a part
        // cannot hold a whole paragraph. The double spaces test white space at the seams.
        for (int z = 0; z < 5; ++z)
            t += "Zin " + std::to_string(a) + "." + std::to_string(z) + " gaat door.  ";
        t += "\r\n\r\n";
    }
    const auto delen = tekst::verdeelInDelen(t, 17);
    ASSERT_GT(delen.size(), 3u);
    std::size_t vorigEind = 0;
    for (std::size_t k = 0; k < delen.size(); ++k) {
        SCOPED_TRACE(k);
        Bereik b = deelBereik(t, delen, k);
        std::string_view stuk = std::string_view(t).substr(b.begin, b.eind - b.begin);
        // White space is merged on both sides, because only the words of a part have to agree with
        // the source. The checks below require that the ranges do not overlap and that their first
        // and last byte lead back to the same part.
        EXPECT_EQ(tekst::samengevoegdeWitruimte(stuk), tekst::samengevoegdeWitruimte(delen[k]));
        EXPECT_GE(b.begin, vorigEind);
        EXPECT_EQ(deelVanPositie(t, delen, b.begin), k);
        EXPECT_EQ(deelVanPositie(t, delen, b.eind - 1), k);
        vorigEind = b.eind;
    }
    EXPECT_EQ(deelBereik(t, delen, delen.size()), Bereik{});
}

TEST(Citaat, BeschermdeWoorden) {
    // CR LF in de woordenlijst geeft lege stukken: die tellen niet, anders raakt elk voorstel
    // een "leeg woord".
    auto woorden = beschermdeWoorden("Zeg nou zelf, ok;\r\nTja", "Velmora\r\n\r\nBAH,  ");
    // The first six words are built in. From the input, everything is put in lower case, the
    // two-letter ok is dropped and BAH is not added a second time.
    EXPECT_EQ(woorden, (std::vector<std::string>{"ahum", "ehm", "bah", "hè", "nou ja",
                                                 "ein-de-lijk", "zeg nou zelf", "tja", "velmora"}));
    Bescherming b(woorden);
    // A replacement touches a protected word when that word stood in the original and is missing
    // or changed afterwards. Losing Ehm counts, adding a full stop does not.
    EXPECT_TRUE(b.raakt("Ehm, ik weet het niet", "Ik weet het niet"));
    EXPECT_FALSE(b.raakt("Ehm, ik weet het niet", "Ehm, ik weet het niet."));
    EXPECT_FALSE(b.raakt("Hemd aan", "Hemden aan"));  // ehm midden in een woord
    EXPECT_TRUE(b.raakt("In Velmora", "In Velmoora"));
    EXPECT_FALSE(b.raakt("Hij liep", "Hij liep."));
    Bescherming metLeeg({"", "bah"});
    EXPECT_FALSE(metLeeg.raakt("Hij liep", "Hij liep."));
}

TEST(Citaat, Woordafstand) {
    EXPECT_EQ(woordafstand("a b c", "a b c", 3), 0u);
    EXPECT_EQ(woordafstand("Hij word boos", "Hij wordt boos", 3), 1u);
    // One word is replaced (b by x) and one is added (e), which makes 2.
    EXPECT_EQ(woordafstand("a b c d", "a x c d e", 3), 2u);
    EXPECT_EQ(woordafstand("a", "b c d e f", 3), 4u);  // boven de grens: grens + 1
    EXPECT_EQ(woordafstand("een  twee\ndrie", "een twee drie", 0), 0u);
    // The order is reversed, so far more than 4 words differ and the result stays at 4 + 1 = 5.
    EXPECT_EQ(woordafstand("a b c d e f g h", "h g f e d c b a", 4), 5u);
}

}  // namespace
