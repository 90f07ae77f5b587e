/*
 * Tests how text files are decoded, read and written, how a path's extension selects the reader,
 * and how a title becomes a file name. Decoding is tried on byte strings first and then through
 * real files in a temporary folder. The write tests look at raw bytes as well as at the text read
 * back, because the BOM is stripped on reading and would otherwise go unnoticed.
 */
#include "tekst/tekstbestand.h"

#include <gtest/gtest.h>

#include <fstream>

#include "hulp/testmap.h"
#include "systeem/systeem.h"
#include "tekst/docx.h"
#include "tekst/odt.h"
#include "tekst/ziphulp.h"

namespace {

using namespace tekst;
using testhulp::leesBestand;
using testhulp::schrijfBestand;
using testhulp::TestMap;

TEST(TekstBestand, Coderingen) {
    struct Geval {
        const char* naam;
        std::string bytes, tekst;
    };
    // Rows with zero bytes pass an explicit length, since a plain literal would end at the first
    // zero. Without a BOM the choice is made for the whole text: in "caf\xC3\xA9 \xE9" the lone
    // last byte is invalid UTF-8, so the valid pair before it also becomes two Windows-1252
    // characters, "Ã©".
    const Geval gevallen[] = {
        {"UTF-16 LE met BOM", std::string("\xFF\xFEH\0\xE9\0\x3D\xD8\x00\xDE\r\0\n\0", 14),
         "Hé😀\r\n"},
        {"UTF-16 BE met BOM", std::string("\xFE\xFF\0H\0\xE9\xD8\x3D\xDE\x00", 10), "Hé😀"},
        {"UTF-16 met oneven laatste byte",
         std::string("\xFF\xFE"
                     "a\0b",
                     5),
         "a\xEF\xBF\xBD"},
        {"UTF-16 met losse surrogaathelft",
         std::string("\xFF\xFE\x3D\xD8"
                     "a\0",
                     6),
         "\xEF\xBF\xBD"
         "a"},
        {"UTF-16 met twee BOMs", std::string("\xFF\xFE\xFF\xFEx\0", 6), "x"},
        {"alleen een UTF-16 BOM", "\xFF\xFE", ""},
        {"UTF-8 met BOM",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9",
         "café"},
        {"UTF-8 met twee BOMs", "\xEF\xBB\xBF\xEF\xBB\xBFx", "x"},
        {"UTF-8 zonder BOM, regeleinden blijven", "\xC3\xA9\r\n\n\r", "é\r\n\n\r"},
        {"Windows-1252 aanhalingstekens", "\x93woord\x94", "\xE2\x80\x9Cwoord\xE2\x80\x9D"},
        {"ongeldige UTF-8 maakt alles Windows-1252", "caf\xC3\xA9 \xE9", "cafÃ© é"},
        {"de vijf lege plaatsen", "\x81\x8D\x8F\x90\x9D",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"euro en de rest van de tabel", "\x80\x8A\x9F\xA0\xFF", "€ŠŸ\xC2\xA0ÿ"},
        {"één byte", "\xFF", "ÿ"},
        {"leeg", "", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(decodeerTekst(g.bytes), g.tekst);
    }
}

TEST(TekstBestand, LezenVanSchijf) {
    TestMap map;
    schrijfBestand(map / "a.txt", std::string("\xFF\xFEO\0k\0", 6));
    EXPECT_EQ(*leesTekstBestand(map / "a.txt"), "Ok");

    auto weg = leesTekstBestand(map / "weg.txt");
    ASSERT_FALSE(weg);
    EXPECT_NE(weg.error().find("(os error 2)"), std::string::npos) << weg.error();

    {
        // Seeking to the last position and writing one byte gives a file of exactly 300 MB without
        // producing its contents. The surrounding block closes the stream, so the size is final
        // before the read.
        std::ofstream f(map / "groot.txt", std::ios::binary);
        f.seekp((300ll << 20) - 1);
        f.put('x');
    }
    auto groot = leesTekstBestand(map / "groot.txt");
    ASSERT_FALSE(groot);
    EXPECT_EQ(groot.error(),
              "Het bestand is te groot (300 MB); ik lees tekstbestanden tot 256 MB.");
}

TEST(TekstBestand, SchrijvenMetBomViaTijdelijkBestand) {
    TestMap map;
    // The folders do not exist yet, so writing has to create them.
    const std::string pad = map / "nieuw/diep/uit.txt";
    ASSERT_TRUE(schrijfTekstBestand(pad, "regel één\r\nregel twee"));
    EXPECT_EQ(leesBestand(pad), "\xEF\xBB\xBFregel één\r\nregel twee");
    // Empty text still leaves a BOM, and the longer earlier content must be gone completely.
    ASSERT_TRUE(schrijfTekstBestand(pad, ""));
    EXPECT_EQ(leesBestand(pad), "\xEF\xBB\xBF");
    EXPECT_FALSE(systeem::bestaat(map / "nieuw/diep/uit.tijdelijk"));
    // Wat wij schrijven, lezen wij terug zoals het was.
    ASSERT_TRUE(schrijfTekstBestand(pad, "é\r\n"));
    EXPECT_EQ(*leesTekstBestand(pad), "é\r\n");

    // Een mislukte schrijfpoging laat het bestaande bestand staan.
    schrijfBestand(map / "nieuw/diep/uit.tijdelijk/bezet", "x");
    ASSERT_FALSE(schrijfTekstBestand(pad, "kwijt?"));
    EXPECT_EQ(leesBestand(pad), "\xEF\xBB\xBFé\r\n");
}

TEST(TekstBestand, SoortAanDeExtensie) {
    struct Geval {
        const char* pad;
        BestandsSoort soort;
    };
    // Only the last dot in the last path component counts, and something must stand before it.
    // That makes ".txt" unknown, while "..txt" is text because its name is a single dot. In
    // "map.txt/zonder" the dot belongs to the folder.
    const Geval gevallen[] = {
        {"verhaal.txt", BestandsSoort::Tekst},      {"VERHAAL.TXT", BestandsSoort::Tekst},
        {"map.docx/een.Txt", BestandsSoort::Tekst}, {"boek.DocX", BestandsSoort::Word},
        {"oud.DOC", BestandsSoort::Onbekend},       {".txt", BestandsSoort::Onbekend},
        {"map/.txt", BestandsSoort::Onbekend},      {"..txt", BestandsSoort::Tekst},
        {"zonder", BestandsSoort::Onbekend},        {"map.txt/zonder", BestandsSoort::Onbekend},
        {"punt.", BestandsSoort::Onbekend},         {"a.txt.bak", BestandsSoort::Onbekend},
        {"boek.ODT", BestandsSoort::OpenDocument},  {"sjabloon.ott", BestandsSoort::Onbekend},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.pad);
        EXPECT_EQ(bestandsSoort(g.pad), g.soort);
    }
}

// Elke soort gaat naar haar eigen lezer: een .docx die eigenlijk een .odt is, leest niet.
TEST(TekstBestand, DocumentLezenNaarSoort) {
    TestMap map;
    schrijfBestand(map / "a.TXT", "\xEF\xBB\xBFtekst");
    ASSERT_TRUE(schrijfDocx(map / "b.docx", docxAlinea("word")));
    const std::string odt =
        testhulp::maakArchief(
            {{"mimetype", std::string(ODT_MIMETYPE)},
             {"content.xml",
              R"(<office:document-content xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><text:p>open</text:p></office:document-content>)"}})
            .bytes;
    schrijfBestand(map / "c.odt", odt);
    // The same bytes that read well as c.odt are refused here, because the extension picks the
    // reader and the content does not change that choice.
    schrijfBestand(map / "d.docx", odt);
    schrijfBestand(map / "e.pdf", "%PDF");
    struct Geval {
        const char* naam;
        std::string tekst;  // of de fout
    };
    const Geval gevallen[] = {
        {"a.TXT", "tekst"},
        {"b.docx", "word"},
        {"c.odt", "open"},
        {"d.docx", std::string(GEEN_WORD_BESTAND)},
        {"e.pdf", std::string(ONBEKENDE_SOORT)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto r = leesDocument(map / g.naam);
        EXPECT_EQ(r ? *r : r.error(), g.tekst);
    }
}

// Makes a title of n letters with an optional tail, to place a multibyte character right at the
// length limit.
std::string letters(std::size_t n, std::string_view erachter = {}) {
    std::string s(n, 'a');
    s += erachter;
    return s;
}

TEST(TekstBestand, VeiligeBestandsnaam) {
    struct Geval {
        std::string titel, naam;
    };
    // Each forbidden character becomes one space and runs are kept: "?" and two spaces give three.
    // Spaces and dots at the end are removed afterwards, and if nothing is left the name is "Mijn
    // verhaal". The limit is 100 characters, not bytes: 99 letters and one emoji fit, although
    // that takes 103 bytes.
    const Geval gevallen[] = {
        {"De vuurtoren", "De vuurtoren"},
        {"Wie?  Wat: <hier>|daar*\"/\\", "Wie   Wat   hier  daar"},
        {"a\tb\nc\x01"
         "d\x7F"
         "e",
         "a b c d\x7F"
         "e"},
        {"  \u00A0Zee\u3000 ", "Zee"},
        {"Einde... . ", "Einde"},
        {"Wat nu?", "Wat nu"},
        {"...??..", "Mijn verhaal"},
        {"", "Mijn verhaal"},
        {"\t\r\n", "Mijn verhaal"},
        {"Café ☕ 😀", "Café ☕ 😀"},
        {letters(150), letters(100)},
        {letters(99, "éé"), letters(99, "é")},
        {letters(99, "😀😀"), letters(99, "😀")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.titel);
        EXPECT_EQ(veiligeBestandsnaam(g.titel), g.naam);
    }
}

}  // namespace
