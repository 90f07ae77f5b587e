/*
 * Checks how the model's answers about characters and facts end up in the story and in the library
 * of characters. The answers come in one per part and are gathered in the state; after the last
 * part a marked block is written into the story notes, beside the writer's own text. What was
 * already filled in takes precedence over what the model says, and names are matched loosely so
 * that one character is not added twice.
 */
#include "nakijken/verhaalgegevens.h"

#include <gtest/gtest.h>

namespace {

using namespace nakijken;
using gegevens::Json;
using gegevens::Personage;

// Field 0 is the name, 1 the role and 2 the age, the order the checks below rely on.
Personage personage(std::string naam, std::string rol = "", std::string leeftijd = "") {
    Personage p;
    p.velden[0] = std::move(naam);
    p.velden[1] = std::move(rol);
    p.velden[2] = std::move(leeftijd);
    return p;
}

std::string gegevensVan(const gegevens::Verhaal& v) {
    return gegevens::tekstVan(v, gegevens::sleutel::Verhaalgegevens);
}

TEST(Verhaalgegevens, ZoekPersonage) {
    const std::vector<Personage> lijst{personage("  "), personage("Anna de Vries"),
                                       personage("ÉMILE"), personage("Anna")};
    // Two names match when they are equal or when one continues the other after a space, in either
    // direction and regardless of case. The first match wins, so index 1 comes before the exact
    // "Anna" at 3. "Ann" stops in the middle of a word and matches nothing, and the blank name at
    // index 0 is skipped.
    EXPECT_EQ(zoekPersonage(lijst, "anna"), 1u);  // Anna de Vries begint met "anna "
    EXPECT_EQ(zoekPersonage(lijst, "Anna de Vries Jansen"), 1u);
    EXPECT_EQ(zoekPersonage(lijst, " émile "), 2u);
    EXPECT_EQ(zoekPersonage(lijst, "Ann"), std::nullopt);
    EXPECT_EQ(zoekPersonage(lijst, ""), std::nullopt);
}

TEST(Verhaalgegevens, HetBlokTussenZijnMarkeringen) {
    const std::string blok = std::string(BLOK_BEGIN) + "\r\nSfeer: x\r\n" + std::string(BLOK_EINDE);
    const std::string oud =
        std::string(BLOK_BEGIN) + "\r\nSfeer: oud\r\n" + std::string(BLOK_EINDE);
    struct Geval {
        const char* naam;
        std::string voor, na;
    };
    // A complete block is replaced where it stands; without one the new block goes below, after an
    // empty line. When a marker has been deleted, the pair that still belongs together must be
    // found: with two begin markers and one end marker, the block starts at the last begin.
    // Starting at the first would erase "Eigen", a line the writer typed. For the same reason a
    // loose end marker before the block is left alone.
    const Geval gevallen[] = {
        {"leeg", "  \r\n", blok},
        {"eigen regel blijft erboven", "Mijn regel", "Mijn regel\r\n\r\n" + blok},
        {"bestaand blok vervangen", "Boven\r\n" + oud + "\r\nOnder",
         "Boven\r\n" + blok + "\r\nOnder"},
        {"eind voor begin: geen blok", std::string(BLOK_EINDE) + " x " + std::string(BLOK_BEGIN),
         std::string(BLOK_EINDE) + " x " + std::string(BLOK_BEGIN) + "\r\n\r\n" + blok},
        {"beginmarkering weggehaald, blok van de vorige keer erachter",
         "Eigen\r\nSfeer: oud\r\n" + std::string(BLOK_EINDE) + "\r\n\r\n" + oud,
         "Eigen\r\nSfeer: oud\r\n" + std::string(BLOK_EINDE) + "\r\n\r\n" + blok},
        {"eindmarkering weggehaald, blok van de vorige keer erachter",
         std::string(BLOK_BEGIN) + "\r\nSfeer: oud\r\nEigen\r\n\r\n" + oud,
         std::string(BLOK_BEGIN) + "\r\nSfeer: oud\r\nEigen\r\n\r\n" + blok},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(metBlok(g.voor, blok), g.na);
        // Een tweede ronde maakt er nooit een tweede blok bij.
        EXPECT_EQ(metBlok(metBlok(g.voor, oud), blok), g.na);
    }
}

TEST(Verhaalgegevens, TweeDelenSamenNaarVerhaalEnBibliotheek) {
    gegevens::Verhaal verhaal = gegevens::nieuwVerhaal("");
    gegevens::zetPersonages(verhaal, {personage("Anna", "heldin")});
    gegevens::zetTekstWaarde(verhaal, gegevens::sleutel::Verhaalgegevens, "Eigen punt.");
    // The library writes the name in capitals and without a role, so it must be recognised as the
    // same Bram and filled in instead of added again.
    std::vector<Personage> bibliotheek{personage("BRAM", "", "")};

    NakijkStaat staat = nieuweRonde("", "");
    staat.bijbelDelen = {"deel 1", "deel 2", "deel 3"};
    // The answer is untidy on purpose. The number 7 is kept as a fact but true is not, a single
    // string is accepted where a list is expected, and a character without a name or one that is
    // not an object is skipped.
    const std::string deel1 =
        R"({"soort":"sprookje","sfeer":"","feiten":["Anna woont in Gent", 7, true],
        "open_draden":"Waar is de sleutel?","samenvatting":"Anna vindt een sleutel.",
        "personages":[{"naam":"anna","leeftijd":"12","rol":"schurk"},{"naam":"Bram","rol":"broer"},
                      {"naam":"","rol":"niemand"},"Kees"]})";
    // The kind was already known, so "novelle" is ignored, but the mood was still empty and is
    // filled. The repeated fact is dropped, the blank summary is skipped, and "Bram de Wit"
    // continues the name Bram, so it adds to the same character.
    const std::string deel2 = R"({"soort":"novelle","sfeer":"spannend",
        "feiten":["Anna woont in Gent"],"samenvatting":" ",
        "personages":[{"naam":"Bram de Wit","leeftijd":"14","stem":"zacht"}]})";

    EXPECT_FALSE(leesVerhaalgegevens(deel1, staat, verhaal, bibliotheek).klaar);
    // An unreadable answer counts as failed and still uses up its part. Otherwise the third call
    // would not be the last one and the round would not finish.
    EXPECT_FALSE(leesVerhaalgegevens("geen json", staat, verhaal, bibliotheek).klaar);
    Bijbelstand slot = leesVerhaalgegevens(deel2, staat, verhaal, bibliotheek);
    EXPECT_TRUE(slot.klaar);
    EXPECT_TRUE(slot.bibliotheekVeranderd);
    EXPECT_EQ(staat.mislukt, 1);

    auto personages = gegevens::leesPersonages(verhaal);
    ASSERT_EQ(personages.size(), 2u);
    EXPECT_EQ(personages[0].velden[1], "heldin");  // wat de schrijver typte blijft
    EXPECT_EQ(personages[0].velden[2], "12");
    EXPECT_EQ(personages[1].velden[2], "14");  // Bram in deel 1 gemaakt, in deel 2 aangevuld
    // Bram was made in this round, so he is listed as filled in, and the age added later does not
    // also put him among the supplemented ones.
    EXPECT_EQ(staat.ingevuld, (std::vector<std::string>{"Bram"}));
    EXPECT_EQ(staat.aangevuld, (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(staat.bewaard, (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(staat.bibliotheekAangevuld, (std::vector<std::string>{"Bram"}));
    ASSERT_EQ(bibliotheek.size(), 2u);
    EXPECT_EQ(bibliotheek[0].velden[1], "broer");
    // The library gets the writer's "heldin", not the "schurk" from the model.
    EXPECT_EQ(bibliotheek[1].velden[1], "heldin");

    EXPECT_EQ(gegevensVan(verhaal),
              "Eigen punt.\r\n\r\n" + std::string(BLOK_BEGIN) +
                  "\r\nSoort verhaal: sprookje\r\nSfeer: spannend\r\nWat er tot nu toe gebeurt: "
                  "Anna vindt een sleutel.\r\nVaststaande feiten:\r\n- Anna woont in Gent\r\n- "
                  "7\r\nNog niet opgelost:\r\n- Waar is de sleutel?\r\n" +
                  std::string(BLOK_EINDE));
    EXPECT_TRUE(staat.heeftVerhaalgegevens);
}

TEST(Verhaalgegevens, GrenzenEnEenLeegBlok) {
    NakijkStaat staat;
    for (int i = 0; i < 40; ++i) staat.feiten.push_back("f" + std::to_string(i));
    for (int i = 0; i < 10; ++i) staat.openDraden.push_back("d" + std::to_string(i));
    auto regels = blokRegels(staat);
    // Begin and end marker, a heading with 25 of the 40 facts, and a heading with 8 of the 10 open
    // threads: 37 lines.
    EXPECT_EQ(regels.size(), 2u + 1 + 25 + 1 + 8);
    EXPECT_EQ(regels[26], "- f24");

    gegevens::Verhaal verhaal = gegevens::nieuwVerhaal("");
    gegevens::zetTekstWaarde(verhaal, gegevens::sleutel::Verhaalgegevens, "Zo.");
    std::vector<Personage> bibliotheek;
    NakijkStaat leeg;
    leeg.bijbelDelen = {"een"};
    // A character without a name yields nothing to store. The round is finished, but no empty
    // block is added and the writer's notes stay as they were.
    auto stand =
        leesVerhaalgegevens(R"({"personages":[{"rol":"naamloos"}]})", leeg, verhaal, bibliotheek);
    EXPECT_TRUE(stand.klaar);
    EXPECT_FALSE(stand.bibliotheekVeranderd);
    EXPECT_FALSE(leeg.heeftVerhaalgegevens);
    EXPECT_EQ(gegevensVan(verhaal), "Zo.");
    EXPECT_TRUE(gegevens::leesPersonages(verhaal).empty());
}

TEST(Verhaalgegevens, BeginBijbelMaaktDelenEnLegeLijsten) {
    std::string tekst;
    for (int i = 0; i < 1000; ++i) tekst += "Een zin. ";
    NakijkStaat staat = nieuweRonde(tekst, "");
    staat.feiten = {"oud"};
    staat.ingevuld = {"Oud"};
    // Results of an earlier round must go first, or old facts would be mixed into the new block.
    // The 2000 words are divided into two parts.
    beginBijbel(staat);
    EXPECT_EQ(staat.bijbelDelen.size(), 2u);
    EXPECT_TRUE(staat.feiten.empty());
    EXPECT_TRUE(staat.ingevuld.empty());
}

}  // namespace
