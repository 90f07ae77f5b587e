/*
 * Checks how leesBestand turns a file into text or into a message. The extension picks the reader,
 * an unknown kind gets an explanation, and a file that cannot be read gets an error message and a
 * log line. In the failing cases the result is nullopt with exactly one message on the fake
 * screen.
 */
#include "venster/bestanden.h"

#include <gtest/gtest.h>

#include "gegevens/logboek.h"
#include "hulp/nepscherm.h"
#include "hulp/testmap.h"
#include "tekst/docx.h"
#include "tekst/odt.h"
#include "tekst/ziphulp.h"

namespace {

using namespace gegevens;
using testhulp::schrijfBestand;

// The order of the members matters: they are built from top to bottom, so the folder, APPDATA and
// the screen are ready before v is made.
class BestandenTest : public testing::Test {
  protected:
    testhulp::TestMap map;
    testhulp::Omgeving appdata{"APPDATA", map / "data"};
    testhulp::NepScherm scherm;
    venster::Venster v{scherm, nieuwVerhaal(map / "nieuw.verhaal"), standaardInstellingen()};
};

TEST_F(BestandenTest, LeestTekstEnWordOpExtensie) {
    // The byte order mark is dropped but the line ending stays, and an extension in upper case
    // works too.
    schrijfBestand(map / "A.TXT", "\xEF\xBB\xBFtekst\r\n");
    EXPECT_EQ(venster::leesBestand(v, map / "A.TXT"), "tekst\r\n");
    ASSERT_TRUE(
        tekst::schrijfDocx(map / "b.DocX", tekst::docxAlinea("een") + tekst::docxAlinea("twee")));
    // The line ending stands between the paragraphs, with none after the last.
    EXPECT_EQ(venster::leesBestand(v, map / "b.DocX"), "een\r\ntwee");
    schrijfBestand(map / "c.odt",
                   testhulp::maakArchief({{"mimetype", std::string(tekst::ODT_MIMETYPE)},
                                          {"content.xml", "<text:p>drie</text:p>"}})
                       .bytes);
    EXPECT_EQ(venster::leesBestand(v, map / "c.odt"), "drie");
    EXPECT_TRUE(scherm.meldingen.empty());
}

TEST_F(BestandenTest, OnbekendeSoortKrijgtUitleg) {
    // A name whose only dot comes first has no usable extension, and only the last extension
    // counts, so tekst.txt.bak is not a text file.
    for (const char* naam : {".txt", "oud.DOC", "zonder", "tekst.txt.bak"}) {
        SCOPED_TRACE(naam);
        schrijfBestand(map / naam, "inhoud");
        scherm.meldingen.clear();
        EXPECT_EQ(venster::leesBestand(v, map / naam), std::nullopt);
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].titel, "Dit bestand kan ik niet lezen");
        EXPECT_EQ(
            scherm.meldingen[0].tekst,
            "Dit soort bestand kan ik niet lezen. Kies een Word-bestand (.docx), een "
            "OpenDocument-bestand (.odt) of een tekstbestand (.txt). Een oud Word-bestand (.doc) "
            "kun je in Word opslaan als .docx.");
        EXPECT_EQ(scherm.meldingen[0].soort, venster::Melding::Informatie);
    }
}

TEST_F(BestandenTest, LeesfoutKrijgtFoutmeldingEnLogregel) {
    // Starts like a ZIP file and then stops. The space after \x04 is needed, because otherwise the
    // a would be read as part of the hex escape.
    schrijfBestand(map / "kapot.docx", "PK\x03\x04 afgebroken");
    struct Geval {
        std::string pad, foutBegin;
    };
    const Geval gevallen[] = {
        {map / "kapot.docx",
         "Het bestand kon niet worden gelezen. Dit is geen ZIP-archief, of het archief is "
         "onvolledig."},
        {map / "weg.docx", "Het bestand kon niet worden gelezen. "},
        {map / "weg.txt", "Het bestand kon niet worden gelezen. "},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.pad);
        scherm.meldingen.clear();
        EXPECT_EQ(venster::leesBestand(v, g.pad), std::nullopt);
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].titel, "Er ging iets mis");
        EXPECT_EQ(scherm.meldingen[0].soort, venster::Melding::Fout);
        // For a missing file the rest of the text is left open, but the log must hold the shown
        // message in full.
        EXPECT_TRUE(scherm.meldingen[0].tekst.starts_with(g.foutBegin))
            << scherm.meldingen[0].tekst;
        EXPECT_NE(testhulp::leesBestand(logboekPad()).find("Melding: " + scherm.meldingen[0].tekst),
                  std::string::npos);
    }
}

}  // namespace
