/*
 * Checks the story as a JSON object: its fixed keys and defaults, the conversion of chapters and
 * characters to records and back, and the exchange with the text fields and choices of the window.
 * Reading is tolerant, so odd types are converted, replaced by a default or skipped. Going either
 * way between story and window, numbers are limited to the same range. The tests start from
 * nieuwVerhaal and overwrite just the keys they are about.
 */
#include "gegevens/verhaal.h"

#include <gtest/gtest.h>

#include "gegevens/velden.h"
#include "gegevens/verhaalbestand.h"

namespace {

using namespace gegevens;

TEST(Verhaal, NieuwVerhaalHeeftDe31SleutelsInVolgorde) {
    Verhaal v = nieuwVerhaal("/m/Verhaal-20261212-045727.verhaal");
    const char* volgorde[] = {"Versie",
                              "Titel",
                              "Beschrijving",
                              "Soort",
                              "AantalHoofdstukken",
                              "WoordenPerHoofdstuk",
                              "EigenSfeer",
                              "Sfeer",
                              "Aantekeningen",
                              "Plan",
                              "Personages",
                              "Hoofdstukken",
                              "Concept",
                              "ConceptTitel",
                              "ConceptSamenvatting",
                              "NakijkTekst",
                              "NakijkNaam",
                              "NakijkVoorstellen",
                              "NakijkDelen",
                              "NakijkSamenvattingen",
                              "NakijkIndex",
                              "NakijkHervat",
                              "NakijkSoort",
                              "Voltooid",
                              "VoltooidOp",
                              "NakijkAnalyse",
                              "NakijkGeaccepteerd",
                              "NakijkAfgewezen",
                              "Verhaalgegevens",
                              "ConceptFeiten",
                              "Pad"};
    // Has to stop the test on a mismatch, because the loop below indexes volgorde without a bound
    // of its own.
    ASSERT_EQ(v.size(), AANTAL_VERHAALSLEUTELS);
    std::size_t i = 0;
    for (const auto& [k, w] : v.items()) EXPECT_EQ(k, volgorde[i++]);
    EXPECT_EQ(v["Soort"], "Kort verhaal");
    EXPECT_EQ(v["AantalHoofdstukken"], 2);
    EXPECT_EQ(v["WoordenPerHoofdstuk"], 900);
    EXPECT_EQ(v["Sfeer"], "Vrolijk");
    EXPECT_EQ(v["NakijkSoort"], "Verhaal");
    EXPECT_EQ(v["Pad"], "/m/Verhaal-20261212-045727.verhaal");
    // Each part is padded with zeros, so 4:57:27 becomes 045727.
    EXPECT_EQ(nieuweVerhaalnaam({2026, 12, 12, 4, 57, 27}), "Verhaal-20261212-045727.verhaal");
}

TEST(Verhaal, RecordlijstenSlaanVreemdeElementenOver) {
    Verhaal v = nieuwVerhaal("");
    // Five elements give four chapters because the text "los" is skipped. The text "2" is read as
    // number 2 and the number 3 as text "3", while true and -3 are no usable chapter numbers and
    // give 0.
    v["Hoofdstukken"] = Json::parse(
        R"([{"Nr":1,"Titel":"Een","Tekst":"a b"},"los",{"Nr":"2","Samenvatting":3},{"Nr":true},{"Nr":-3}])");
    auto h = leesHoofdstukken(v);
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[3].nr, 0u);
    EXPECT_EQ(h[0].titel, "Een");
    EXPECT_EQ(h[1].nr, 2u);
    EXPECT_EQ(h[1].samenvatting, "3");
    EXPECT_EQ(h[2].nr, 0u);

    zetHoofdstukken(v, {{5, "T", "X", "S"}});
    EXPECT_EQ(v["Hoofdstukken"].dump(), R"([{"Nr":5,"Titel":"T","Tekst":"X","Samenvatting":"S"}])");

    // Reading keeps only the known fields. After writing back, Extra is gone, absent fields are
    // present as empty text, and Relaties has moved from the front to its fixed place. The element
    // 7 is dropped.
    v["Personages"] = Json::parse(R"([{"Relaties":"r","Naam":"Anna","Extra":1},7])");
    auto p = leesPersonages(v);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].naam(), "Anna");
    zetPersonages(v, p);
    EXPECT_EQ(v["Personages"][0].dump(),
              R"({"Naam":"Anna","Rol":"","Leeftijd":"","Uiterlijk":"","Stem":"","Karakter":"",)"
              R"("Achtergrond":"","Wensen":"","Relaties":"r","Bijzonderheden":""})");
}

TEST(Verhaal, WeergaveTitelEnInhoud) {
    Verhaal v = nieuwVerhaal("");
    // An empty title and one of only spaces both fall back to the default; any other title is
    // shown without the spaces around it.
    EXPECT_EQ(weergaveTitel(v), "Mijn verhaal");
    v["Titel"] = "   ";
    EXPECT_EQ(weergaveTitel(v), "Mijn verhaal");
    v["Titel"] = "  De vuurtoren ";
    EXPECT_EQ(weergaveTitel(v), "De vuurtoren");

    Verhaal leeg = nieuwVerhaal("");
    EXPECT_FALSE(heeftInhoud(leeg));
    // White space and line ends do not count as content, but one character entry does, even when
    // it is an empty object.
    leeg["Aantekeningen"] = " \r\n ";
    EXPECT_FALSE(heeftInhoud(leeg));
    leeg["Personages"] = Json::array({Json::object()});
    EXPECT_TRUE(heeftInhoud(leeg));
    Verhaal metConcept = nieuwVerhaal("");
    metConcept["Concept"] = "x";
    EXPECT_TRUE(heeftInhoud(metConcept));
}

TEST(Verhaal, SoortenEnStijlsoorten) {
    // An unknown kind such as "Roman" gets index 0, the same as "Sprookje", so 0 does not prove
    // that the kind was recognised.
    EXPECT_EQ(stijlSoortIndex("Sprookje"), 0);
    EXPECT_EQ(stijlSoortIndex("Column"), 1);
    EXPECT_EQ(stijlSoortIndex("Radiotekst"), 4);
    EXPECT_EQ(stijlSoortIndex("Radio"), 4);
    EXPECT_EQ(stijlSoortIndex("Roman"), 0);
}

// Vensterveld en verhaal: de regels voor getallen, soort en sfeer.
TEST(Velden, VanVensterNaarVerhaal) {
    struct Geval {
        const char *aantal, *woorden;
        int verwachtAantal, verwachtWoorden;
    };
    // Chapters are limited to 1 through 60 and words to 50 through 4000, so "0" becomes 1, "99"
    // becomes 60 and "20" words become 50. Input that is not a number gives the defaults 2 and 900
    // and is not clamped.
    const Geval gevallen[] = {
        {"12", "20", 12, 50},     {"", "abc", 2, 900},  {"0", "5000", 1, 4000},
        {"99", " 300 ", 60, 300}, {"-4", "+70", 1, 70},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.aantal) + " / " + g.woorden);
        Verhaal v = nieuwVerhaal("");
        v["Soort"] = "Roman";
        VerhaalVelden f;
        f.aantalHoofdstukken = g.aantal;
        f.woordenPerHoofdstuk = g.woorden;
        veldenNaarVerhaal(f, v);
        EXPECT_EQ(v["AantalHoofdstukken"], g.verwachtAantal);
        EXPECT_EQ(v["WoordenPerHoofdstuk"], g.verwachtWoorden);
        EXPECT_EQ(v["Soort"], "Roman");  // niets gekozen: de opgeslagen soort blijft
    }
    Verhaal v = nieuwVerhaal("");
    VerhaalVelden f;
    // The choices are positions counted from zero in the lists of kinds and moods, so changing the
    // order of those lists changes what gets stored.
    f.soort = 3;
    f.sfeer = 2;
    f.eigenSfeer = true;
    // The line ends of the draft must reach the story unchanged, as CR LF.
    f.conceptTekst = "regel\r\nregel";
    veldenNaarVerhaal(f, v);
    EXPECT_EQ(v["Soort"], "Manuscript voor een boek");
    EXPECT_EQ(v["Sfeer"], "Romantisch");
    EXPECT_EQ(v["EigenSfeer"], true);
    EXPECT_EQ(v["Concept"], "regel\r\nregel");
}

TEST(Velden, VanVerhaalNaarVenster) {
    struct Geval {
        const char* aantal;
        const char* getoond;
    };
    // The left side is JSON source, so both texts and numbers occur. "12a" cannot be read and
    // shows the default 2, 7.9 is cut to 7, and 0 and 99 are pulled to the limits 1 and 60 before
    // they are shown.
    const Geval gevallen[] = {{"\" 12 \"", "12"}, {"\"12a\"", "2"}, {"\"\"", "2"},
                              {"0", "1"},         {"99", "60"},     {"7.9", "7"}};
    for (const Geval& g : gevallen) {
        Verhaal v = nieuwVerhaal("");
        v["AantalHoofdstukken"] = Json::parse(g.aantal);
        EXPECT_EQ(verhaalNaarVelden(v).aantalHoofdstukken, g.getoond) << g.aantal;
    }
    Verhaal v = nieuwVerhaal("");
    // Neither value is in the lists of the window, so both choices fall back to the first entry.
    v["Soort"] = "Roman";
    v["Sfeer"] = "Boos";
    v["EigenSfeer"] = "Ja";
    VerhaalVelden f = verhaalNaarVelden(v);
    EXPECT_EQ(f.soort, 0);
    EXPECT_EQ(f.sfeer, 0);
    EXPECT_TRUE(f.eigenSfeer);
    // Follows the same rule as waarheidVan: the text "Ja" is true, but a number with a fraction is
    // false even though it is not zero.
    v["EigenSfeer"] = 0.5;
    EXPECT_FALSE(verhaalNaarVelden(v).eigenSfeer);
}

}  // namespace
