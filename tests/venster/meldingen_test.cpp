// Meldingen en dialogen vanuit de logica: de tekst van een meldingvenster, en het scherm dat voor
// de dialoog al bijgewerkt is.
#include "venster/meldingen.h"

#include "venster/verversen.h"
#include "vensteropzet.h"

namespace {

using venster::Bediening;

TEST(Meldingen, TitelStaatInDeTekst) {
    struct Geval {
        std::string titel, tekst, inhoud;
    } gevallen[] = {
        {"Opgeslagen", "Je verhaal is opgeslagen.", "Opgeslagen\r\n\r\nJe verhaal is opgeslagen."},
        {"Gekopieerd", " Gekopieerd\n", " Gekopieerd\r\n"},  // tekst gelijk aan de titel: één keer
        {"Titel", "", "Titel"},
        {"Titel", "a\nb", "Titel\r\n\r\na\r\nb"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.titel + "|" + g.tekst);
        EXPECT_EQ(venster::meldingInhoud(g.titel, g.tekst), g.inhoud);
    }
    EXPECT_EQ(venster::meldingBijschrift("Opgeslagen"), "Opgeslagen - Inktvonk");
}

using Dialogen = testhulp::VensterOpzet;

// Een afhandeling die de staat verandert en dan iets vraagt: achter de vraag staat het venster
// al zoals het bij de nieuwe staat hoort (de titel, een vergrendeld veld). Hier draait geen beurt
// die het scherm na afloop bijwerkt; wat er staat, kwam van de vraag zelf.
TEST_F(Dialogen, HetSchermIsBijgewerktVoorDeDialoog) {
    venster::werkSchermBij(v);
    v.verhaal["Titel"] = "Reis";
    v.verhaal["Voltooid"] = true;
    scherm.antwoorden = {venster::Antwoord::Ja};
    EXPECT_TRUE(venster::vraag(v, "Verder?", "Verder met je verhaal?"));
    EXPECT_EQ(scherm.venstertitel, "Inktvonk - Reis (voltooid)");
    EXPECT_TRUE(scherm.alleenLezen[Bediening::Titel]);
    EXPECT_EQ(scherm.teksten[Bediening::VoltooidKnop],
              "Verhaal weer openen om verder te schrijven");
}

}  // namespace
