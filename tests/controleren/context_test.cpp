/*
 * Pins down how a story and its text parts become the data block that goes into a check's prompt.
 * Parts come from the chapters plus the concept, or from the writer's own text; characters, notes,
 * facts and earlier parts are then joined into one text with CR LF line ends. The results are
 * compared exactly, so a changed heading, word limit or line end fails here. Each test starts with
 * a new, empty story from the fixture.
 */
#include "controleren/context.h"

#include <gtest/gtest.h>

#include "schrijver/budget.h"

namespace {

using namespace controleren;
using gegevens::Hoofdstuk;

// Numbers the words, so woorden(3, "a") gives "a1 a2 a3" and a text cut one word too early or too
// late differs from the expected one.
std::string woorden(int n, std::string_view stam = "w") {
    std::string s;
    for (int i = 1; i <= n; ++i) s += (i > 1 ? " " : "") + std::string(stam) + std::to_string(i);
    return s;
}

class ControleContext : public testing::Test {
  protected:
    gegevens::Verhaal verhaal = gegevens::nieuwVerhaal("");
    void hoofdstukken(std::vector<Hoofdstuk> h) { gegevens::zetHoofdstukken(verhaal, h); }
};

TEST_F(ControleContext, LeegVerhaalGeeftAlleenDeKop) {
    const std::vector<ControleDeel> delen{{"Hoofdstuk 1 (A)", "tekst", ""}};
    EXPECT_EQ(bouwGegevens(verhaal, delen, 0), "GEGEVENS\r\n\r\n");
}

// The notes go in with 301 words and come out with 300. An earlier part without a summary is
// represented by its first 120 words, here out of 130; a part that has a summary uses that
// instead. The concept stays out because the count of earlier parts is 2.
TEST_F(ControleContext, GegevensMetPersonagesAantekeningenFeitenEnEerdereDelen) {
    gegevens::Personage mila, leeg, joost;
    mila.velden[0] = " Mila ";
    mila.velden[2] = "12";
    mila.velden[3] = "blauwe ogen";
    // Field 0, the name, stays empty, so this character is left out of the block even though
    // another field is filled.
    leeg.velden[1] = "held zonder naam";
    joost.velden[0] = "Joost";
    gegevens::zetPersonages(verhaal, {mila, leeg, joost});
    gegevens::zetTekstWaarde(verhaal, gegevens::sleutel::Aantekeningen, woorden(301, "a"));
    gegevens::zetTekstWaarde(verhaal, gegevens::sleutel::Verhaalgegevens,
                             "De sleutel ligt in de la.");
    const std::vector<ControleDeel> delen{
        {"Hoofdstuk 1 (Begin)", woorden(130, "t"), ""},
        {"Hoofdstuk 2 (Daarna)", "tekst twee", "Kort samengevat."},
        {"Het concept", "nieuw", ""}};
    EXPECT_EQ(
        bouwGegevens(verhaal, delen, 2),
        "GEGEVENS\r\nPERSONAGES\r\n- Mila; Leeftijd: 12; Uiterlijk: blauwe ogen\r\n- Joost\r\n"
        "AANTEKENINGEN\r\n" +
            woorden(300, "a") +
            "\r\nVASTSTAANDE FEITEN\r\nDe sleutel ligt in de la.\r\n"
            "EERDERE DELEN (samenvatting)\r\nHoofdstuk 1 (Begin): " +
            woorden(120, "t") + "\r\nHoofdstuk 2 (Daarna): Kort samengevat.\r\n\r\n");
    // Nooit meer eerdere delen dan er delen zijn.
    EXPECT_EQ(bouwGegevens(verhaal, delen, 9), bouwGegevens(verhaal, delen, 3));
}

TEST_F(ControleContext, DeOudsteSamenvattingKrimptEerstEnHetDeelNooit) {
    std::vector<ControleDeel> delen;
    for (int i = 1; i <= 3; ++i)
        delen.push_back({"Hoofdstuk " + std::to_string(i), woorden(100), woorden(120, "s")});
    // The summaries come in story order and their age counts back: with three earlier parts the
    // oldest gets 3 and the newest 1. The loop filters on kind because the list also holds other
    // blocks.
    auto blokken = gegevensBlokken(verhaal, delen, 3);
    std::vector<std::int64_t> leeftijden;
    for (const auto& b : blokken)
        if (b.soort == schrijver::BlokSoort::Samenvatting) leeftijden.push_back(b.leeftijd);
    EXPECT_EQ(leeftijden, (std::vector<std::int64_t>{3, 2, 1}));
}

TEST_F(ControleContext, DelenUitHoofdstukkenConceptOfEigenTekst) {
    hoofdstukken({{1, "Begin", "Eerste tekst.", "Sam 1"}, {2, "Eind", "Tweede tekst.", ""}});
    // With chapters as the source, the own text is ignored and the concept is added as the last
    // part.
    auto delen = maakDelen(ControleBron::Hoofdstukken, verhaal, "  Concepttekst  ", "niet dit");
    ASSERT_EQ(delen.size(), 3u);
    EXPECT_EQ(delen[0], (ControleDeel{"Hoofdstuk 1 (Begin)", "Eerste tekst.", "Sam 1"}));
    EXPECT_EQ(delen[2].label, "Het concept");
    // A concept of just spaces and line ends counts as empty and adds no part.
    EXPECT_EQ(maakDelen(ControleBron::Hoofdstukken, verhaal, " \r\n ", "").size(), 2u);

    hoofdstukken({});
    delen = maakDelen(ControleBron::Hoofdstukken, verhaal, "Alleen een concept.", "");
    ASSERT_EQ(delen.size(), 1u);
    EXPECT_EQ(delen[0].label, "Het concept");

    std::string eigen;
    // Each round adds ten words, 2500 in total, which is split into three numbered parts.
    for (int i = 0; i < 250; ++i) eigen += woorden(9) + " tien. ";
    delen = maakDelen(ControleBron::EigenTekst, verhaal, "concept", eigen);
    ASSERT_EQ(delen.size(), 3u);
    EXPECT_EQ(delen[1].label, "Deel 2");
    EXPECT_TRUE(delen[1].samenvatting.empty());
}

TEST_F(ControleContext, DertigWoordenIsGenoeg) {
    // The words of all parts are added up: 20 + 9 = 29 is too little, 20 + 10 = 30 is enough.
    EXPECT_FALSE(genoegTekst({{"a", woorden(20), ""}, {"b", woorden(9), ""}}));
    EXPECT_TRUE(genoegTekst({{"a", woorden(20), ""}, {"b", woorden(10), ""}}));
}

TEST_F(ControleContext, BronIsGegevensMetAlleDelenEnDeHeleTeksten) {
    // Shows that the source text keeps a part in full: all 3000 words return after the data block,
    // which itself shortens that same part.
    const std::vector<ControleDeel> delen{{"Deel 1", woorden(3000), ""}, {"Deel 2", "slot", ""}};
    EXPECT_EQ(bronTekst(verhaal, delen),
              bouwGegevens(verhaal, delen, 2) + "\n" + woorden(3000) + "\nslot");
}

}  // namespace
