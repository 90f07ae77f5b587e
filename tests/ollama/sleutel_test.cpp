// De sleutel van een modelserver: alleen een bruikbare sleutel wordt bewaard, beschermd en nooit
// in klare tekst in het instellingenbestand; een bewaarde sleutel van een andere gebruiker geeft
// de zin die zegt wat er aan de hand is.
#include "ollama/sleutel.h"

#include <gtest/gtest.h>

#include "gegevens/instellingen.h"
#include "gegevens/mappen.h"
#include "hulp/testmap.h"
#include "systeem/geheim.h"
#include "systeem/paden.h"
#include "tekst/base64.h"

namespace {

using namespace ollama;
using testhulp::Omgeving;
using testhulp::TestMap;

bool bevat(std::string_view tekst, std::string_view stuk) {
    return tekst.find(stuk) != std::string_view::npos;
}

class Sleutel : public testing::Test {
  protected:
    TestMap map;
    Omgeving appdata{"APPDATA", map / "hier"};
};

TEST_F(Sleutel, AlleenZichtbareAsciiZonderSpaties) {
    const std::pair<std::string, bool> gevallen[] = {
        {"sk-abc_DEF.123~!", true},
        {"a", true},
        {std::string(4096, 'k'), true},
        {std::string(4097, 'k'), false},
        {"twee delen", false},
        {"regel\r\nX-Kop: 1", false},
        {"tab\tin", false},
        {"é", false},
        {std::string("nul\0", 4), false},
    };
    for (const auto& [sleutel, goed] : gevallen) {
        SCOPED_TRACE(sleutel.substr(0, 20));
        auto b = beschermSleutel(sleutel);
        EXPECT_EQ(b.has_value(), goed);
        if (goed) {
            EXPECT_EQ(leesSleutel(*b), sleutel);
        } else {
            EXPECT_EQ(b.error(), FOUT_SLEUTEL_VORM);
        }
    }
    // Een geplakte sleutel met een regeleinde erachter, en geen sleutel.
    EXPECT_EQ(leesSleutel(*beschermSleutel("  sk-plak\r\n")), "sk-plak");
    EXPECT_EQ(beschermSleutel(" \r\n"), "");
    EXPECT_EQ(leesSleutel(""), "");
}

TEST_F(Sleutel, InHetInstellingenbestandNooitInKlareTekst) {
    const std::string sleutel = "sk-zeer-geheim-42";
    auto bewaard = beschermSleutel(sleutel);
    ASSERT_TRUE(bewaard) << bewaard.error();
    gegevens::Instellingen i = gegevens::standaardInstellingen();
    gegevens::zetModelServerSleutel(i, *bewaard);
    gegevens::bewaarInstellingen(i);
    const std::string bestand = testhulp::leesBestand(gegevens::instellingenPad());
    ASSERT_TRUE(bevat(bestand, *bewaard));
    EXPECT_FALSE(bevat(bestand, sleutel));
    EXPECT_FALSE(bevat(bestand, tekst::naarBase64(sleutel)));
    EXPECT_EQ(leesSleutel(gegevens::modelServerSleutel(gegevens::laadInstellingen())), sleutel);
}

TEST_F(Sleutel, VanEenAndereGebruikerOfOnleesbaarGeeftDeZin) {
    auto bewaard = beschermSleutel("sk-van-hier");
    ASSERT_TRUE(bewaard);
    {
        Omgeving elders("APPDATA", map / "elders");
        ASSERT_TRUE(beschermSleutel("sk-van-elders"));
        EXPECT_EQ(leesSleutel(*bewaard).error(), FOUT_SLEUTEL_ONLEESBAAR);
    }
    // Een bewaarde waarde die geen blok is, of een beschermd blok (door iets anders gemaakt) met
    // een sleutel die de kop van het verzoek zou veranderen.
    auto kopkraker = systeem::beschermGeheim("sk\r\nX-Kop: 1", gegevens::dataMap());
    ASSERT_TRUE(kopkraker);
    for (std::string vreemd :
         {std::string("geen base64!"), tekst::naarBase64("kort"), tekst::naarBase64(*kopkraker)}) {
        SCOPED_TRACE(vreemd);
        EXPECT_EQ(leesSleutel(vreemd).error(), FOUT_SLEUTEL_ONLEESBAAR);
    }
}

}  // namespace
