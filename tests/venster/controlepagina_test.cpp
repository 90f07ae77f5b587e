// Het tabblad Controleren zonder model: de aan-uitregels, de keuze van de delen, en kopiëren en
// bewaren zonder resultaten.
#include "venster/controlepagina.h"

#include "venster/beschikbaar.h"
#include "venster/kopie.h"
#include "venster/opdrachten.h"
#include "venster/vensteropzet.h"
#include "venster/verversen.h"

namespace {

using namespace venster;

// Each row gives the state of the five controls in the order of namen, which must equal the order
// in which controleSchakelingen returns them. The source stays usable during writing or checking
// and is locked only while a control runs; a finished story loses just the summary.
TEST(ControleKnoppen, Regels) {
    struct Geval {
        const char* naam;
        bool schrijven, nakijken, controleren, voltooid;
        // bron, tegenstrijdigheden, tijdlijn, stoppen, samenvatting
        std::array<bool, 5> aan;
    };
    const Geval gevallen[] = {
        {"niets loopt", false, false, false, false, {true, true, true, false, true}},
        {"een controle loopt", false, false, true, false, {false, false, false, true, false}},
        {"er wordt geschreven", true, false, false, false, {true, false, false, false, false}},
        {"er wordt nagekeken", false, true, false, false, {true, false, false, false, false}},
        {"voltooid verhaal", false, false, false, true, {true, true, true, false, false}},
    };
    const Bediening namen[] = {Bediening::ControleBron, Bediening::ControleStartKnop,
                               Bediening::TijdlijnKnop, Bediening::ControleStopKnop,
                               Bediening::ControleSamenvattingKnop};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Stand s;
        s.schrijven = g.schrijven;
        s.nakijken = g.nakijken;
        s.controleren = g.controleren;
        s.voltooid = g.voltooid;
        auto regels = controleSchakelingen(s);
        // Ends the test when the size differs, because the loop below indexes five elements.
        ASSERT_EQ(regels.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(regels[i], (Schakeling{namen[i], g.aan[i]}));
    }
}

using ControlePagina = testhulp::VensterOpzet;

TEST_F(ControlePagina, StoppenStaatInHetMenuAlleenAanTijdensEenControle) {
    werkSchermBij(v);
    // at() throws when the key is missing, so werkSchermBij has to fill the menu state first, and
    // it must run again after the task has started.
    EXPECT_FALSE(scherm.menuAan.at(opdracht::ControleStoppen));
    startNepTaak(v.controleTaak);
    werkSchermBij(v);
    EXPECT_TRUE(scherm.menuAan.at(opdracht::ControleStoppen));
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::ControleStopKnop));
}

// Zoals de verdeler het doet: eerst het scherm naar het model, dan de delen.
TEST_F(ControlePagina, DelenKomenUitWatHetVensterToont) {
    // One chapter in the model and the concept on the screen give two parts, with the chapter
    // first.
    gegevens::zetHoofdstukken(v.verhaal, {{1, "Begin", "Tekst een.", "Sam"}});
    scherm.teksten[Bediening::Concept] = "Het concept van nu.";
    scherm.teksten[Bediening::Titel] = "Nieuwe titel";
    kopieerScherm(v);
    auto delen = controleDelen(v);
    ASSERT_EQ(delen.size(), 2u);
    EXPECT_EQ(delen[0].label, "Hoofdstuk 1 (Begin)");
    EXPECT_EQ(delen[1].tekst, "Het concept van nu.");
    EXPECT_EQ(gegevens::weergaveTitel(v.verhaal), "Nieuwe titel");

    // Source 1 takes only the text of the checking tab. No kopieerScherm comes in between, so
    // controleDelen reads this choice and this text from the screen itself.
    scherm.keuzes[Bediening::ControleBron] = 1;
    scherm.teksten[Bediening::NakijkTekst] = "Mijn eigen tekst.";
    delen = controleDelen(v);
    ASSERT_EQ(delen.size(), 1u);
    EXPECT_EQ(delen[0].label, "Deel 1");
}

// Both commands must stop before the clipboard and the file dialog, so that nobody picks a file
// name for nothing.
TEST_F(ControlePagina, ZonderResultatenNietsTeKopierenOfTeBewaren) {
    voerOpdrachtUit(v, opdracht::ResultatenKopieren);
    voerOpdrachtUit(v, opdracht::ResultatenOpslaan);
    ASSERT_EQ(scherm.meldingen.size(), 2u);
    EXPECT_EQ(scherm.meldingen[0].tekst, "Er zijn nog geen resultaten om te kopiëren.");
    EXPECT_EQ(scherm.meldingen[1].tekst, "Er zijn nog geen resultaten om op te slaan.");
    EXPECT_TRUE(scherm.bestandsvragen.empty());
    EXPECT_TRUE(scherm.klembord.empty());
}

TEST_F(ControlePagina, DeUitlegVolgtDeGekozenRegel) {
    v.controleRun.regels = {{"1. a", "uitleg a"}, {"2. b", "uitleg b"}};
    // Index 7 lies past the two lines, so the choice falls on the last one, index 1, and the
    // explanation follows it.
    verversResultaten(v, 7);
    EXPECT_EQ(scherm.keuzes[Bediening::Resultaten], 1);
    EXPECT_EQ(scherm.teksten[Bediening::ResultaatUitleg], "uitleg b");
}

}  // namespace
