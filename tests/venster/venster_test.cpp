/*
 * Tests opening and saving a story, and the announcements and status lines of the window. Opening
 * goes from the file through v.verhaal to the controls, the settings and the log; saving takes the
 * way back. The screen is a fake that records what it is told, while stories, settings and log are
 * real files in a test folder, so results can be read back from disk.
 */
#include "venster/venster.h"

#include <gtest/gtest.h>

#include "gegevens/logboek.h"
#include "gegevens/verhaalbestand.h"
#include "hulp/nepscherm.h"
#include "hulp/testmap.h"
#include "tekst/tekstgereedschap.h"
#include "venster/bestandsmenu.h"
#include "venster/opdrachten.h"
#include "venster/opslaan.h"

namespace {

using namespace gegevens;
using venster::Bediening;

// The order of the members matters: map supplies the paths for appdata and v, and v is built on
// scherm. APPDATA must point into the test folder before the window exists, so that settings and
// log land there.
class VensterTest : public testing::Test {
  protected:
    testhulp::TestMap map;
    testhulp::Omgeving appdata{"APPDATA", map / "data"};
    testhulp::NepScherm scherm;
    venster::Venster v{scherm, nieuwVerhaal(map / "nieuw.verhaal"), standaardInstellingen()};
};

TEST_F(VensterTest, OpenenVultHetVensterEnOnthoudtHetVerhaal) {
    // The values are chosen to need conversion: a bare line feed, "ja" as text for a checkbox, and
    // 99 chapters, which the window shows as 60.
    testhulp::schrijfBestand(map / "zee.verhaal",
                             R"({"Titel": "Zee", "Soort": "Gedicht", "Beschrijving": "a\nb",
                                 "EigenSfeer": "ja", "Sfeer": "Droevig", "AantalHoofdstukken": 99})");
    venster::openVerhaal(v, map / "zee.verhaal");
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_EQ(v.verhaal["Titel"], "Zee");
    EXPECT_EQ(scherm.teksten[Bediening::Titel], "Zee");
    EXPECT_EQ(scherm.teksten[Bediening::Beschrijving], "a\r\nb");
    EXPECT_EQ(scherm.keuzes[Bediening::Soort], 6);
    EXPECT_EQ(scherm.teksten[Bediening::AantalHoofdstukken], "60");
    EXPECT_TRUE(scherm.vinkjes[Bediening::EigenSfeer]);
    // The mood list is enabled here because the box for an own mood is checked.
    EXPECT_TRUE(scherm.ingeschakeldeElementen[Bediening::Sfeer]);
    EXPECT_EQ(scherm.keuzes[Bediening::Sfeer], 3);
    ASSERT_FALSE(scherm.tabbladen.empty());
    EXPECT_EQ(scherm.tabbladen.back().first, 0);

    EXPECT_EQ(tekstVan(v.instellingen, instelling::LaatsteProject), map / "zee.verhaal");
    // Loaded from disk again, which shows that opening also saved the settings and not just
    // changed them in memory.
    auto recent = recenteVerhalen(laadInstellingen());
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0].titel, "Zee");
    EXPECT_NE(testhulp::leesBestand(logboekPad()).find("Geopend: " + map / "zee.verhaal"),
              std::string::npos);
}

TEST_F(VensterTest, MisluktOpenenHoudtHetHuidigeVerhaal) {
    v.verhaal["Titel"] = "Huidig";
    // An empty list is valid JSON but not a story, so this reaches the check on content rather
    // than a syntax error.
    testhulp::schrijfBestand(map / "lijst.verhaal", "[]");
    venster::openVerhaal(v, map / "lijst.verhaal");
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Er ging iets mis");
    EXPECT_EQ(scherm.meldingen[0].tekst,
              "Dit verhaal kon niet worden geopend. dit is geen verhaalbestand");
    EXPECT_EQ(scherm.meldingen[0].soort, venster::Melding::Fout);
    EXPECT_EQ(v.verhaal["Titel"], "Huidig");
    EXPECT_EQ(tekstVan(v.instellingen, instelling::LaatsteProject), "");
    EXPECT_NE(testhulp::leesBestand(logboekPad())
                  .find("Melding: Dit verhaal kon niet worden geopend. dit is geen verhaalbestand"),
              std::string::npos);
}

// Opslaan als: de verdeler neemt eerst de velden over, het bewaren zelf kopieert niets.
TEST_F(VensterTest, OpslaanNeemtDeVeldenMeeEnWerktDeInstellingenBij) {
    scherm.teksten[Bediening::Titel] = "Reis naar Rome";
    // Not a number; the saved story gets 2 chapters.
    scherm.teksten[Bediening::AantalHoofdstukken] = "abc";
    // Position 1 in the list is saved by its name, "Sprookje".
    scherm.keuzes[Bediening::Soort] = 1;
    std::string pad = map / "verhalen/rome.verhaal";
    // The path the fake screen hands back when the command asks where to save.
    scherm.bestanden = {pad};
    venster::voerOpdrachtUit(v, venster::opdracht::VerhaalOpslaanAls);
    EXPECT_EQ(scherm.meldingtitels(), std::vector<std::string>{"Opgeslagen"});
    auto bewaard = leesVerhaal(pad);
    ASSERT_TRUE(bewaard);
    EXPECT_EQ((*bewaard)["Titel"], "Reis naar Rome");
    EXPECT_EQ((*bewaard)["Soort"], "Sprookje");
    EXPECT_EQ((*bewaard)["AantalHoofdstukken"], 2);
    EXPECT_EQ((*bewaard)["Pad"], pad);
    EXPECT_EQ(tekstVan(laadInstellingen(), instelling::LaatsteProject), pad);
    EXPECT_NE(testhulp::leesBestand(logboekPad()).find("Opgeslagen: Reis naar Rome (" + pad + ")"),
              std::string::npos);
}

TEST_F(VensterTest, MisluktOpslaanVeranderBuitenPadNiets) {
    std::string bezet = map / "bezet.verhaal";
    // Writing a file below this path turns bezet.verhaal into a folder, so no story can be written
    // there.
    testhulp::schrijfBestand(bezet + "/x", "map");
    auto r = venster::slaVerhaalOp(v, bezet);
    ASSERT_FALSE(r);
    // The path is set before the write and stays after a failure. The settings below change only
    // after a successful save, so the last project remains empty and no settings file appears.
    EXPECT_EQ(v.verhaal["Pad"], bezet);
    EXPECT_EQ(tekstVan(v.instellingen, instelling::LaatsteProject), "");
    EXPECT_FALSE(systeem::bestaat(map / "data/Inktvonk/instellingen.json"));
}

}  // namespace

namespace {

TEST(Meldingen, AlleenWitruimteWordtNietAangekondigd) {
    testhulp::NepScherm scherm;
    venster::Venster v{scherm, nieuwVerhaal("x.verhaal"), standaardInstellingen()};
    // The non-breaking space counts as white space too, so nothing is left to announce.
    venster::kondigAan(v, " \r\n\u00a0");
    venster::kondigAan(v, "Hoofdstuk 1 is klaar.");
    EXPECT_EQ(scherm.aankondigingen, std::vector<std::string>{"Hoofdstuk 1 is klaar."});
}

TEST(Meldingen, StatusregelAlleenBijEenAndereTekst) {
    testhulp::NepScherm scherm;
    venster::Venster v{scherm, nieuwVerhaal("x.verhaal"), standaardInstellingen()};
    int gezet = 0;
    scherm.naZetTekst = [&](Bediening) { ++gezet; };
    venster::zetStatus(v, Bediening::SchrijfStatus, "Bezig\n");
    // Both spellings become "Bezig\r\n", so the second call finds the same text and leaves the
    // control alone.
    venster::zetStatus(v, Bediening::SchrijfStatus, "Bezig\r\n");
    EXPECT_EQ(gezet, 1);
    venster::zetStatus(v, Bediening::SchrijfStatus, "Klaar");
    EXPECT_EQ(gezet, 2);
    EXPECT_EQ(scherm.teksten[Bediening::SchrijfStatus], "Klaar");
}

TEST(Meldingen, RegeleindenWordenCrLf) {
    // An existing \r\n is not doubled, and a lone \r stays as it is; only a bare \n gains a \r.
    EXPECT_EQ(tekst::metCrLf("a\nb\r\nc\rd\n"), "a\r\nb\r\nc\rd\r\n");
}

}  // namespace
