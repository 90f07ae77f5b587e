/*
 * Checks how a story is exported as plain text and as Word paragraphs, from the same three sample
 * chapters. exportTekst and exportAlineas are compared in memory first; after that schrijfExport
 * writes both kinds to a temporary folder and the files are read back. The two forms differ on
 * purpose in the tests: text keeps blank lines, Word gets separate paragraphs.
 */
#include "gegevens/export.h"

#include <gtest/gtest.h>

#include "hulp/testmap.h"
#include "tekst/docx.h"

namespace {

using namespace gegevens;
using tekst::docxAlinea;
using tekst::leesDocx;

gegevens::Verhaal verhaalMet(std::vector<Hoofdstuk> hoofdstukken, std::string titel = "De zee") {
    gegevens::Verhaal v = gegevens::nieuwVerhaal("x.verhaal");
    v["Titel"] = titel;
    gegevens::zetHoofdstukken(v, hoofdstukken);
    return v;
}

// Een lege regel tussen twee alinea's: in Word twee alinea's, in tekst een lege regel.
const Hoofdstuk EEN{1, "Begin", "Eerste alinea.\n\nTweede\talinea.\r\n", ""};
// The middle line holds nothing but a hard space, a space and a tab: it stays in the text export
// but gives no Word paragraph. The lone \r does not start a new paragraph.
const Hoofdstuk TWEE{2, "Midden", "Regel\r\n \u00A0\t\r\nnog een\rzelfde regel", ""};
// Number 7 in third place shows that the heading uses the stored number, not the position.
const Hoofdstuk DRIE{7, "Eind & slot", "Slot.", ""};

TEST(Export, EenHoofdstukZonderKop) {
    // A title of spaces falls back to "Mijn verhaal", and a single chapter gets no heading.
    const auto v = verhaalMet({EEN}, "  ");
    EXPECT_EQ(exportTekst(v),
              "Mijn verhaal\r\n\r\nEerste alinea.\r\n\r\nTweede\talinea.\r\n\r\n\r\n");
    const std::vector<WordAlinea> verwacht = {
        {"Mijn verhaal", "Title"}, {"Eerste alinea.", ""}, {"Tweede\talinea.", ""}};
    EXPECT_EQ(exportAlineas(v), verwacht);
}

TEST(Export, DrieHoofdstukkenMetKoppen) {
    const auto v = verhaalMet({EEN, TWEE, DRIE});
    EXPECT_EQ(exportTekst(v),
              "De zee\r\n\r\n"
              "Hoofdstuk 1: Begin\r\n\r\nEerste alinea.\r\n\r\nTweede\talinea.\r\n\r\n\r\n"
              "Hoofdstuk 2: Midden\r\n\r\nRegel\r\n \u00A0\t\r\nnog een\rzelfde regel\r\n\r\n"
              "Hoofdstuk 7: Eind & slot\r\n\r\nSlot.\r\n\r\n");
    const std::vector<WordAlinea> verwacht = {
        {"De zee", "Title"},
        {"Hoofdstuk 1: Begin", "Heading1", false},
        {"Eerste alinea.", ""},
        {"Tweede\talinea.", ""},
        {"Hoofdstuk 2: Midden", "Heading1", true},
        {"Regel", ""},
        {"nog een\rzelfde regel", ""},
        {"Hoofdstuk 7: Eind & slot", "Heading1", true},
        {"Slot.", ""},
    };
    EXPECT_EQ(exportAlineas(v), verwacht);
    // Picks the title and the second heading, so the style and the true flag must both reach
    // docxAlinea.
    EXPECT_EQ(docxLichaam({verwacht[0], verwacht[4]}),
              docxAlinea("De zee", "Title") + docxAlinea("Hoofdstuk 2: Midden", "Heading1", true));
}

TEST(Export, NaarBestand) {
    testhulp::TestMap map;
    const auto v = verhaalMet({EEN, DRIE});
    ASSERT_TRUE(schrijfExport(v, ExportSoort::Tekst, map / "zee.txt"));
    EXPECT_EQ(testhulp::leesBestand(map / "zee.txt"), "\xEF\xBB\xBF" + exportTekst(v));
    ASSERT_TRUE(schrijfExport(v, ExportSoort::Word, map / "zee.docx"));
    EXPECT_EQ(*leesDocx(map / "zee.docx"),
              "De zee\r\nHoofdstuk 1: Begin\r\nEerste alinea.\r\nTweede\talinea.\r\n"
              "Hoofdstuk 7: Eind & slot\r\nSlot.");
    EXPECT_EQ(exportExtensie(ExportSoort::Tekst), "txt");
    EXPECT_EQ(exportExtensie(ExportSoort::Word), "docx");
}

}  // namespace
