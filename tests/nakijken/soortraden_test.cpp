/*
 * Checks how the kind of a text is guessed from its file name and its opening line, with Verhaal
 * as the answer when neither gives a clue.
 */
#include "nakijken/soortraden.h"

#include <gtest/gtest.h>

namespace {

TEST(RaadSoort, NaamEnEersteRegel) {
    struct Geval {
        const char* naam;
        const char* tekst;
        const char* soort;
    };
    // Case does not matter and blank lines at the top are skipped: in stukje.txt the third line is
    // the first with text, and its COLUMN decides. A greeting such as "Beste Anna," makes a Brief
    // when the comma closes the line, also with spaces around it; "Hallo allemaal, hoe gaat het"
    // runs on after the comma and stays a Verhaal.
    const Geval gevallen[] = {
        {"C:\\Teksten\\Column over de zomer.docx", "Het was warm.", "Column"},
        {"Mijn collumn.txt", "x", "Column"},
        {"stukje.txt", "\r\n  \r\n  COLUMN: de trein\r\nTekst", "Column"},
        {"Zomergedicht.txt", "x", "Gedicht"},
        {"gedicht.column.txt", "x", "Gedicht"},  // de eerste regel die geldt
        {"/home/a/radio.gedicht/aankondiging.txt", "x", "Radiotekst"},
        {"x.txt", "Hé, hallo luisteraars!", "Radiotekst"},
        {"Brief aan oma.txt", "Het gaat goed.", "Brief"},
        {"terugblik 2024.docx", "x", "Brief"},
        {"x.txt", "Beste Anna,", "Brief"},
        {"x.txt", "  lieve mam,  \r\nHoe gaat het?", "Brief"},
        {"x.txt", "Hallo allemaal, hoe gaat het", "Verhaal"},
        {"x.txt", "Bestemming bereikt,", "Verhaal"},  // geen groet: geen woordgrens
        {"De vuurtoren.docx", "Het licht draaide.", "Verhaal"},
        {"", "", "Verhaal"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.naam) + " / " + g.tekst);
        EXPECT_EQ(nakijken::raadSoort(g.naam, g.tekst), g.soort);
    }
}

}  // namespace
