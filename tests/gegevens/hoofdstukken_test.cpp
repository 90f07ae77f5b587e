/*
 * Checks how chapters and facts move through a story: adding and removing fact blocks in the story
 * notes, approving a concept, putting the last chapter back, and reading the planned numbers.
 * Approving turns the concept fields into a chapter and appends its facts under a heading with the
 * chapter number. Putting back looks for that same block to undo it, which is why the tests on the
 * blocks come down to exact text.
 */
#include "gegevens/hoofdstukken.h"

#include <gtest/gtest.h>

namespace {

using namespace gegevens;

TEST(Feitenblok, ErbijEnEraf) {
    EXPECT_EQ(metFeitenblok("", 1, "Rik is een vos."), "Na hoofdstuk 1:\r\nRik is een vos.");
    // White space at the end of the existing notes is cut off before one blank line and the new
    // block are added. With empty notes, as above, there is no blank line in front.
    EXPECT_EQ(metFeitenblok("Al bekend. \r\n\r\n", 2, "Nieuw."),
              "Al bekend.\r\n\r\nNa hoofdstuk 2:\r\nNieuw.");

    const std::string drie =
        "Na hoofdstuk 1:\r\nEen.\r\n\r\nNa hoofdstuk 2:\r\nTwee.\r\n\r\nNa hoofdstuk 3:\r\nDrie.";
    // In feiten, nullopt means that no block was found, and an empty string that the heading was
    // there without facts. In the first case the text must come back unchanged.
    struct Geval {
        std::string voor, na;
        std::optional<std::string> feiten;
    };
    const Geval gevallen[] = {
        {drie, "Na hoofdstuk 1:\r\nEen.\r\n\r\nNa hoofdstuk 3:\r\nDrie.", "Twee."},
        {"Begin.\r\n\r\nNa hoofdstuk 2:\r\nTwee.\r\nMeer.\r\n", "Begin.", "Twee.\r\nMeer."},
        {"Na hoofdstuk 2:\r\n", "", ""},
        {"Na hoofdstuk 12:\r\nTwaalf.", "Na hoofdstuk 12:\r\nTwaalf.",
         std::nullopt},                                                // ander nummer
        {"Na hfst 2:\r\nTwee.", "Na hfst 2:\r\nTwee.", std::nullopt},  // kop aangepast
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.voor);
        Feitenblok blok = haalFeitenblokWeg(g.voor, 2);
        EXPECT_EQ(blok.zonder, g.na);
        EXPECT_EQ(blok.feiten, g.feiten);
    }
}

// Leaves the title and the summary of the concept unset, so that approving has to fill them in
// itself.
Verhaal verhaalMetConcept(std::string tekst, std::string feiten, std::string gegevens) {
    Verhaal v = nieuwVerhaal("x.verhaal");
    zetTekstWaarde(v, sleutel::Concept, std::move(tekst));
    zetTekstWaarde(v, sleutel::ConceptFeiten, std::move(feiten));
    zetTekstWaarde(v, sleutel::Verhaalgegevens, std::move(gegevens));
    return v;
}

TEST(Hoofdstukken, GoedkeurenGeeftTitelSamenvattingEnFeiten) {
    // The spaces around the concept and the line break after the facts must be gone after
    // approval; the line break inside the concept stays.
    Verhaal v = verhaalMetConcept("  Eerste zin.\nTweede zin. ", " Rik is een vos.\n", "Het bos.");
    EXPECT_EQ(keurConceptGoedInVerhaal(v), 1);
    const auto h = leesHoofdstukken(v);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].nr, 1u);
    EXPECT_EQ(h[0].titel, "Hoofdstuk 1");
    EXPECT_EQ(h[0].tekst, "Eerste zin.\nTweede zin.");
    // Without a summary of its own, a short text serves as the summary in full.
    EXPECT_EQ(h[0].samenvatting, "Eerste zin.\nTweede zin.");
    EXPECT_EQ(tekstVan(v, sleutel::Verhaalgegevens),
              "Het bos.\r\n\r\nNa hoofdstuk 1:\r\nRik is een vos.");
    for (auto s : {sleutel::Concept, sleutel::ConceptTitel, sleutel::ConceptSamenvatting,
                   sleutel::ConceptFeiten})
        EXPECT_EQ(tekstVan(v, s), "") << s;

    // Een lange tekst zonder samenvatting: de eerste 600 tekens, ook als die geen ASCII zijn.
    std::string lang;
    for (int i = 0; i < 700; ++i) lang += "é";
    zetTekstWaarde(v, sleutel::Concept, lang);
    zetTekstWaarde(v, sleutel::ConceptTitel, "Eigen titel");
    EXPECT_EQ(keurConceptGoedInVerhaal(v), 2);
    const auto twee = leesHoofdstukken(v).back();
    EXPECT_EQ(twee.titel, "Eigen titel");
    // The é takes two bytes in UTF-8, so 600 characters are 1200 bytes. Cutting by bytes would
    // give 600 here.
    EXPECT_EQ(twee.samenvatting.size(), 600u * 2);
    EXPECT_EQ(tekstVan(v, sleutel::Verhaalgegevens),
              "Het bos.\r\n\r\nNa hoofdstuk 1:\r\nRik is een vos.");  // geen feiten, geen blok
}

// Terugzetten maakt goedkeuren ongedaan: het concept, zijn titel, samenvatting en feiten komen
// terug en de verhaalgegevens zijn weer wat ze waren.
TEST(Hoofdstukken, TerugzettenNaGoedkeurenGeeftHetConceptTerug) {
    Verhaal v = verhaalMetConcept("Tekst.\nMeer.", "Feit.", "Al bekend.");
    zetTekstWaarde(v, sleutel::ConceptTitel, "Titel");
    zetTekstWaarde(v, sleutel::ConceptSamenvatting, "Kort.");
    // A copy from before the approval, to compare the restored fields with.
    const Verhaal voor = v;
    keurConceptGoedInVerhaal(v);
    EXPECT_EQ(zetLaatsteHoofdstukTerug(v), 1);
    EXPECT_TRUE(leesHoofdstukken(v).empty());
    // The concept comes back with CRLF where it had a single \n. It is therefore checked here and
    // not in the loop below, which demands equality with the copy.
    EXPECT_EQ(tekstVan(v, sleutel::Concept), "Tekst.\r\nMeer.");
    for (auto s : {sleutel::ConceptTitel, sleutel::ConceptSamenvatting, sleutel::ConceptFeiten,
                   sleutel::Verhaalgegevens})
        EXPECT_EQ(tekstVan(v, s), tekstVan(voor, s)) << s;

    // A second call finds no chapter and must leave the restored concept alone.
    EXPECT_EQ(zetLaatsteHoofdstukTerug(v), std::nullopt);  // niets meer terug te zetten
    EXPECT_EQ(tekstVan(v, sleutel::Concept), "Tekst.\r\nMeer.");
}

TEST(Hoofdstukken, AantallenMetHunStandaard) {
    // Zero chapters remains zero when read, but the planned number is at least one. A value of the
    // wrong type, such as "vijf" or null, counts as missing and gives the default of 2 or 900.
    struct Geval {
        const char* json;
        std::int64_t aantal, gepland, woorden;
    } gevallen[] = {
        {R"({})", 2, 2, 900},
        {R"({"AantalHoofdstukken": 7, "WoordenPerHoofdstuk": 1500})", 7, 7, 1500},
        {R"({"AantalHoofdstukken": 0})", 0, 1, 900},
        {R"({"AantalHoofdstukken": "vijf", "WoordenPerHoofdstuk": null})", 2, 2, 900},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.json);
        // Parsed directly instead of through verhaalUitJson, so the defaults must come from the
        // functions that read the numbers.
        const Verhaal v = Json::parse(g.json);
        EXPECT_EQ(aantalHoofdstukken(v), g.aantal);
        EXPECT_EQ(geplandeHoofdstukken(v), g.gepland);
        EXPECT_EQ(woordenPerHoofdstuk(v), g.woorden);
    }
}

}  // namespace
