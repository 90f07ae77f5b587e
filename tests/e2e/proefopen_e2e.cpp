// "--proef-open" van het echte Inktvonk.exe onder Wine: rapport, afsluitcode, en wat er
// bewaard wordt (of niet).
#include <gtest/gtest.h>

#include "e2e/wine.h"
#include "gegevens/jsonbestand.h"
#include "hulp/testmap.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

using testhulp::leesBestand;
using testhulp::schrijfBestand;

// One row of the table: the story file to write, and the exit code, report and saved file that
// must follow from it.
struct Geval {
    const char* naam;
    const char* verhaalbestand;  // relatief in de testmap
    std::string inhoud;
    int code;
    std::string rapport;
    bool bewaard;
};

TEST(ProefOpenOnderWine, RapportEnAfsluitcode) {
    testhulp::TestMap map;
    // The word count comes from the chapter text: "Lieve Bo, het stormt hier." is 5. The broken
    // JSON is 10 characters long, so the parser reports the end of input at column 11.
    const Geval gevallen[] = {
        {"goed verhaal", "goed.verhaal",
         R"({"Titel": "Zee", "Soort": "Brief", "Personages": [{"Naam": "Anna"}],
             "Hoofdstukken": [{"Nr": 1, "Tekst": "Lieve Bo, het stormt hier."}]})",
         0,
         "Titel: Zee\r\nSoort: Brief\r\nPersonages: 1\r\nHoofdstukken: 1\r\nWoorden: 5\r\nVelden: "
         "31\r\n",
         true},
        {"alleen titel", "titel.verhaal", R"({"Titel": "X"})", 0,
         "Titel: X\r\nSoort: Kort verhaal\r\nPersonages: 0\r\nHoofdstukken: 0\r\nWoorden: "
         "0\r\nVelden: 31\r\n",
         true},
        {"pad buiten ASCII", "Één verhaal/Grüße.verhaal", R"({"Titel": "Grüße"})", 0,
         "Titel: Grüße\r\nSoort: Kort verhaal\r\nPersonages: 0\r\nHoofdstukken: 0\r\nWoorden: "
         "0\r\nVelden: 31\r\n",
         true},
        {"lijst", "lijst.verhaal", "[]", 1, "FOUT: dit is geen verhaalbestand", false},
        {"geen JSON", "kapot.verhaal", "{\"Titel\": ", 1,
         "FOUT: syntax error while parsing value - unexpected end of input; expected '[', '{', "
         "or a literal at line 1 column 11",
         false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::string verhaal = map / g.verhaalbestand;
        // The output goes beside the story, so the non-ASCII row tests that folder for writing
        // too. The other four rows share one "uit", which is why both output files are removed
        // after each row: a leftover would make a refused story look saved.
        std::string basis = systeem::padSamen(systeem::ouderMap(verhaal), "uit");
        schrijfBestand(verhaal, g.inhoud);
        auto run = e2e::draaiOnderWine(
            e2e::inktvonkExe(), {"--proef-open", e2e::winePad(verhaal), e2e::winePad(basis)});
        // Stops the whole test, remaining rows included, because output of a run that was cut off
        // says nothing.
        ASSERT_FALSE(run.teLang);
        EXPECT_EQ(run.afsluitcode, g.code);
        EXPECT_EQ(leesBestand(basis + ".txt"), g.rapport);
        // A refused story still gets its report in "uit.txt", but no file may appear at "uit"
        // itself.
        EXPECT_EQ(systeem::bestaat(basis), g.bewaard);
        if (g.bewaard) {
            // Het bestand zelf, niet via leesVerhaal: dat zet Pad op het pad waar het gelezen
            // wordt.
            auto bewaard = gegevens::leesJsonBestand(basis);
            ASSERT_TRUE(bewaard) << bewaard.error();
            // The saved file has all 31 fields, the number the report gives under Velden, even
            // when the input held only a Titel.
            EXPECT_EQ(bewaard->size(), 31u);
            // Pad must hold the new location in Windows form, not the place the story was opened
            // from.
            EXPECT_EQ((*bewaard)["Pad"], e2e::winePad(basis));
        }
        (void)systeem::verwijderBestand(basis);
        (void)systeem::verwijderBestand(basis + ".txt");
    }
}

}  // namespace
