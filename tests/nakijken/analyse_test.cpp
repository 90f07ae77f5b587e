/*
 * Checks the analysis report word for word: the counts taken from the text, the sections filled
 * from the model's JSON, the characters from the story and the open feedback. Two helpers build
 * the story and the checking state, and maakAnalyse combines them with a reply. The expected
 * strings fix the order of the sections and show which ones disappear when their data is empty or
 * of the wrong type. The last test covers analyseWeergave, which adds the current counts to a
 * report already stored in the state.
 */
#include "nakijken/analyse.h"

#include <gtest/gtest.h>

namespace {

using namespace nakijken;

// The spaces around Mila and heldin must be trimmed in the report. The blank character in the
// middle must leave no line behind, and Bram, with only the first field filled, gets no colon.
gegevens::Verhaal metPersonages() {
    gegevens::Verhaal v = gegevens::nieuwVerhaal("");
    gegevens::Personage mila, leeg, bram;
    mila.velden[0] = " Mila ";
    mila.velden[1] = " heldin ";
    bram.velden[0] = "Bram";
    gegevens::zetPersonages(v, {mila, leeg, bram});
    return v;
}

// Words are split on white space, so the loose dash counts and the total is 12. With 4 sentences
// that gives an average of 3,0. The final CR LF leaves an empty last line, which is the second of
// the 2 lege regels. Of the three proposals only Plot and Tip return under Wat nog beter kan; the
// spelling one does not.
NakijkStaat staatMetFeedback() {
    NakijkStaat staat = nieuweRonde(
        "\"Kom je?\" vroeg ze.\r\n– Ja.\r\n\r\n'Nee' zei hij. Dan gaan we!\r\n", " Mijn verhaal ");
    staat.voorstellen = {{"Spelling", "ze", "zij", "", "", "", 3},
                         {"Plot", "", "", "", "Traag begin", "Begin later", BASIS_PLOT + 1},
                         {"Tip", "", "", "", "", "Lees hardop", BASIS_TIP + 2}};
    return staat;
}

// The reply mixes good and odd values. In sterk the number 3 is kept as text, while null and the
// empty string are skipped. The string under stijl is not a list, so that section is left out. The
// empty idea takes no number, which makes the third idea number 2.
TEST(Analyse, VolledigRapport) {
    const std::string antwoord =
        R"({"samenvatting":" Een kort gesprek. ","sterk":["Levendig", 3, null, ""],"stijl":"geen lijst",)"
        R"("ideeen":[{"titel":"Terug","uitleg":"Ze komt terug."},{"titel":"","uitleg":""},)"
        R"({"titel":"","uitleg":"Alleen uitleg."}],"begin":"Het regende."})";
    Analyse a = maakAnalyse(antwoord, "Verhaal", staatMetFeedback(), metPersonages());
    EXPECT_TRUE(a.gelezen);
    EXPECT_EQ(
        a.rapport,
        "ANALYSE VAN JE VERHAAL\r\nMijn verhaal\r\n\r\nHoe groot is je verhaal\r\n- 12 "
        "woorden\r\n- 3 alinea's en 2 lege regels. De lege regels blijven staan zoals jij ze "
        "hebt gemaakt.\r\n- Ongeveer 4 zinnen, gemiddeld 3,0 woorden per zin\r\n- 2 regels "
        "die met een gesprek beginnen\r\n\r\nSamenvatting\r\nEen kort gesprek.\r\n\r\nSterke "
        "punten\r\n- Levendig\r\n- 3\r\n\r\nPersonages (ingevuld op het tabblad "
        "Personages)\r\n- Mila: heldin\r\n- Bram\r\n\r\nWat nog beter kan\r\n- Plot: Traag "
        "begin Tip: Begin later\r\n- Tip: Tip: Lees hardop\r\n\r\nZo kun je verder "
        "schrijven\r\n1. Terug. Ze komt terug.\r\n2. . Alleen uitleg.\r\n\r\nEen mogelijk "
        "begin van het volgende stuk (alleen als inspiratie, het is aan jou)\r\nHet "
        "regende.\r\n\r\nDeze analyse is gemaakt door een model op je eigen computer. Het kan "
        "zich vergissen. Jij beslist wat je ermee doet.");
}

TEST(Analyse, OnleesbaarAntwoordEnColumn) {
    // A text without sentence marks still counts as 1 sentence, so the average is 4 / 1 = 4,0. An
    // unreadable reply only removes the model's sections; the counts and the closing text stay.
    NakijkStaat staat = nieuweRonde("zonder zinsteken maar vijf", "");
    Analyse a = maakAnalyse("helemaal geen json", "Column", staat, gegevens::nieuwVerhaal(""));
    EXPECT_FALSE(a.gelezen);
    EXPECT_EQ(
        a.rapport,
        "ANALYSE VAN JE VERHAAL\r\n\r\nHoe groot is je verhaal\r\n- 4 woorden\r\n- 1 "
        "alinea's en 0 lege regels. De lege regels blijven staan zoals jij ze hebt "
        "gemaakt.\r\n- Ongeveer 1 zinnen, gemiddeld 4,0 woorden per zin\r\n- 0 regels die met "
        "een gesprek beginnen\r\n\r\nDeze analyse is gemaakt door een model op je eigen "
        "computer. Het kan zich vergissen. Jij beslist wat je ermee doet.");
    const std::string ideeen = R"({"ideeen":[{"titel":"A","uitleg":"B"}],"begin":"C"})";
    std::string column = maakAnalyse(ideeen, "Column", staat, gegevens::nieuwVerhaal("")).rapport;
    EXPECT_NE(column.find("\r\nIdeeën voor een volgende column\r\n1. A. B\r\n"), std::string::npos);
    EXPECT_NE(column.find("\r\nEen mogelijk begin van een volgende column (alleen als inspiratie, "
                          "het is aan jou)\r\nC\r\n"),
              std::string::npos);
}

// The 3 open proposals come from the length of the list, the 4 and 2 from the stored counters.
TEST(Analyse, Weergave) {
    NakijkStaat staat = staatMetFeedback();
    staat.analyse = "RAPPORT";
    staat.geaccepteerd = 4;
    staat.afgewezen = 2;
    EXPECT_EQ(analyseWeergave(staat),
              "RAPPORT\r\n\r\nNagekeken\r\n- Je hebt 4 voorstellen geaccepteerd en 2 afgewezen. "
              "Er staan nog 3 voorstellen open.");
}

}  // namespace
