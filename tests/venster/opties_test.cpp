/*
 * Checks the options that can be changed in more than one place: through the menu, on the tab
 * Schrijfstijl or Verhaal, and in the word list window. Each change must reach the stored value as
 * well as the ticks that show it. Options of the program are read back with laadInstellingen, to
 * show that they were saved and not merely changed in memory; the own mood belongs to the story
 * and is checked there.
 */
#include "venster/opties.h"
#include "venster/opdrachtnummers.h"

#include "venster/gebeurtenissen.h"
#include "venster/opdrachten.h"
#include "venster/opstart.h"
#include "venster/stijlpagina.h"
#include "vensteropzet.h"

namespace {

namespace opdracht = venster::opdracht;

using namespace gegevens;
using venster::Bediening;
using venster::Gebeurtenis;

class Opties : public testhulp::VensterOpzet {
  protected:
    // The tests start from the defaults of the program, since they compare menu ticks that are set
    // only once the initial state has been applied.
    void SetUp() override { venster::zetBeginstand(v); }
};

TEST_F(Opties, EigenSfeerWisseltVinkjeLijstEnVerhaal) {
    EXPECT_FALSE(scherm.menuVinkjes[opdracht::EigenSfeer]);
    // The command goes from menu to tab: it sets the checkbox, switches the field Sfeer on and
    // stores the value in the story. The second half of the test goes the other way, from checkbox
    // to menu.
    venster::voerOpdrachtUit(v, opdracht::EigenSfeer);
    EXPECT_TRUE(scherm.vinkjes[Bediening::EigenSfeer]);
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::Sfeer));
    EXPECT_EQ(v.verhaal["EigenSfeer"], true);
    EXPECT_TRUE(scherm.menuVinkjes[opdracht::EigenSfeer]);

    // Het vinkje op het tabblad zelf.
    scherm.vinkjes[Bediening::EigenSfeer] = false;
    venster::bijGebeurtenis(v, Bediening::EigenSfeer, Gebeurtenis::Klik);
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::Sfeer));
    EXPECT_EQ(v.verhaal["EigenSfeer"], false);
    EXPECT_FALSE(scherm.menuVinkjes[opdracht::EigenSfeer]);
}

// Each option starts switched on. The first command turns it off and the second turns it back on,
// so one case does not influence the next.
TEST_F(Opties, InstellingenWisselenEnWordenBewaard) {
    struct Geval {
        int opdracht;
        std::string_view sleutel;
        Bediening vinkje;  // Geen als het tabblad Schrijfstijl er geen heeft
    } gevallen[] = {
        {opdracht::AutoOpslaan, instelling::AutoOpslaan, Bediening::Geen},
        {opdracht::MeldingKlaar, instelling::MeldingKlaar, Bediening::Geen},
        {opdracht::StijlGebruiken, instelling::StijlGebruiken, Bediening::StijlGebruiken},
        {opdracht::StijlVermijdAI, instelling::StijlVermijdAI, Bediening::StijlVermijdAI},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.opdracht);
        EXPECT_TRUE(scherm.menuVinkjes[g.opdracht]);
        venster::voerOpdrachtUit(v, g.opdracht);
        EXPECT_EQ(v.instellingen[std::string(g.sleutel)], false);
        // Reads the settings again from storage, so a change that stays in memory fails here.
        EXPECT_EQ(laadInstellingen()[std::string(g.sleutel)], false);
        EXPECT_FALSE(scherm.menuVinkjes[g.opdracht]);
        // Two of the four options also have a checkbox on the tab, which must follow the menu.
        if (g.vinkje != Bediening::Geen) {
            EXPECT_FALSE(scherm.vinkjes[g.vinkje]);
        }
        venster::voerOpdrachtUit(v, g.opdracht);
        EXPECT_TRUE(scherm.menuVinkjes[g.opdracht]);
    }
}

TEST_F(Opties, WisselenBewaartEerstHetTabbladSchrijfstijl) {
    // Typed but not yet saved. Switching an unrelated option saves the settings and must take this
    // text along, under the key of the selected style type.
    scherm.teksten[Bediening::StijlBeschrijving] = "kort en droog";
    venster::voerOpdrachtUit(v, opdracht::MeldingKlaar);
    EXPECT_EQ(laadInstellingen()["StijlVerhaalBeschrijving"], "kort en droog");
}

// One set of fields serves all style types. On a change the fields are first saved under the old
// type and then filled from the new one; in the reverse order the typed text would be lost or end
// up under the wrong type.
TEST_F(Opties, StijlsoortWisselenVerliestNiets) {
    scherm.keuzes[Bediening::StijlSoort] = 1;
    venster::bijGebeurtenis(v, Bediening::StijlSoort, Gebeurtenis::Keuze);
    scherm.teksten[Bediening::StijlVaak] = "hoe dan ook";
    scherm.keuzes[Bediening::StijlSoort] = 2;
    venster::bijGebeurtenis(v, Bediening::StijlSoort, Gebeurtenis::Keuze);
    // Type 2 has no text of its own yet, so the field must become empty instead of keeping what
    // was typed for type 1.
    EXPECT_EQ(scherm.teksten[Bediening::StijlVaak], "");
    scherm.keuzes[Bediening::StijlSoort] = 1;
    venster::bijGebeurtenis(v, Bediening::StijlSoort, Gebeurtenis::Keuze);
    EXPECT_EQ(scherm.teksten[Bediening::StijlVaak], "hoe dan ook");
    EXPECT_EQ(laadInstellingen()["StijlColumnVaak"], "hoe dan ook");

    // De radiosoort toont de ingebouwde radiostijl.
    scherm.keuzes[Bediening::StijlSoort] = 4;
    venster::bijGebeurtenis(v, Bediening::StijlSoort, Gebeurtenis::Keuze);
    // Compares with the setting and not with a written-out text, so the built-in style can be
    // reworded without changing this test.
    EXPECT_EQ(scherm.teksten[Bediening::StijlBeschrijving],
              tekstVan(v.instellingen, "StijlRadioBeschrijving"));
}

TEST_F(Opties, StijlVinkjesOpHetTabblad) {
    // The click arrives after the checkbox has changed, so the handler takes over the new value
    // instead of reversing it.
    scherm.vinkjes[Bediening::StijlGebruiken] = false;
    venster::bijGebeurtenis(v, Bediening::StijlGebruiken, Gebeurtenis::Klik);
    EXPECT_EQ(laadInstellingen()["StijlGebruiken"], false);
    EXPECT_FALSE(scherm.menuVinkjes[opdracht::StijlGebruiken]);
}

TEST_F(Opties, WoordenlijstBewarenOfAnnuleren) {
    v.instellingen["Woordenlijst"] = "Anna";
    venster::voerOpdrachtUit(v, opdracht::Woordenlijst);  // Annuleren
    ASSERT_EQ(scherm.tekstvensters.size(), 1u);
    // This reference is used only before the next command, which opens another window and may move
    // the recorded ones in memory.
    const venster::Tekstvenster& t = scherm.tekstvensters[0];
    EXPECT_EQ(t.titel, "Woordenlijst met eigen namen");
    EXPECT_EQ(t.label,
              "Namen en woorden die het programma precies zo schrijft, één per regel. Kies daarna "
              "Bewaren.");
    EXPECT_EQ(t.tekst, "Anna");
    EXPECT_TRUE(t.bewerkbaar);
    ASSERT_EQ(t.knoppen.size(), 2u);
    EXPECT_EQ(t.knoppen[0].tekst, "Bewaren");
    EXPECT_EQ(t.knoppen[1].id, venster::KNOP_SLUITEN);
    // Cancelling leaves the list as it was.
    EXPECT_EQ(v.instellingen["Woordenlijst"], "Anna");

    // The prepared answer is a button number with the text from the window. With button 1 the
    // edited text is saved, line ends included.
    scherm.tekstantwoorden = {{1, "Anna\r\nKees"}};
    venster::voerOpdrachtUit(v, opdracht::Woordenlijst);
    EXPECT_EQ(laadInstellingen()["Woordenlijst"], "Anna\r\nKees");
}

}  // namespace
