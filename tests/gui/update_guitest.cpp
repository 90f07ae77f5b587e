// Help, Controleren op updates, met het echte venster van buitenaf bediend. De gewone bouw heeft
// geen updateadres. Met een testkopie (de updatetests onder Wine zetten INKTVONK_UPDATEPROEF en
// leggen hun kopie als Inktvonk.exe naast deze tests) ook een nieuwe versie en geen internet.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gui/bestuurder.h"
#include "gui/venstertest.h"
#include "venster/opdrachtnummers.h"

namespace {

using gui::Programma;

std::string proef() {
    const char* p = std::getenv("INKTVONK_UPDATEPROEF");
    return p ? p : "";
}

class UpdateVenster : public gui::VensterTest {
  protected:
    // Kiest Help, Controleren op updates en bevestigt de eerste melding.
    static void zoek(const Programma& p) {
        p.opdracht(venster::opdracht::UpdatesZoeken);
        HWND eerst = p.wachtOpMelding("Controleren op updates - Inktvonk");
        ASSERT_NE(eerst, nullptr);
        EXPECT_EQ(Programma::meldingTekst(eerst),
                  "Controleren op updates\r\n\r\nIk kijk of er een nieuwe versie is. Je krijgt "
                  "zo een melding.");
        Programma::klik(eerst, IDOK);
    }
    static HWND wachtLang(const Programma& p, const std::string& bijschrift) {
        return p.wachtOpVenster(L"#32770", bijschrift, std::chrono::seconds(60));
    }
};

TEST_F(UpdateVenster, ZonderAdresNogGeenUpdates) {
    if (!proef().empty()) GTEST_SKIP() << "testkopie met een updateadres";
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    zoek(p);
    HWND uitslag = wachtLang(p, "Nog geen updates - Inktvonk");
    ASSERT_NE(uitslag, nullptr);
    EXPECT_TRUE(Programma::meldingTekst(uitslag).starts_with(
        "Nog geen updates\r\n\r\nHet automatisch bijwerken is ingebouwd"));
    Programma::klik(uitslag, IDOK);
}

// De controle bij het starten meldt een nieuwe versie meteen; via Help komt dezelfde vraag.
TEST_F(UpdateVenster, NieuweVersie) {
    if (proef() != "nieuw") GTEST_SKIP() << "alleen met de testkopie en een updateserver";
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    const std::string vraag =
        "Nieuwe versie\r\n\r\nEr is een nieuwe versie van Inktvonk: 0.2.1.0. "
        "Jij hebt nu 0.2.0.6.\r\n\r\nWil je hem nu installeren?";
    HWND bijStart = wachtLang(p, "Nieuwe versie - Inktvonk");
    ASSERT_NE(bijStart, nullptr);
    EXPECT_TRUE(Programma::meldingTekst(bijStart).starts_with(vraag));
    Programma::klik(bijStart, IDNO);
    zoek(p);
    HWND gevraagd = wachtLang(p, "Nieuwe versie - Inktvonk");
    ASSERT_NE(gevraagd, nullptr);
    EXPECT_TRUE(Programma::meldingTekst(gevraagd).starts_with(vraag));
    Programma::klik(gevraagd, IDNO);
    EXPECT_TRUE(p.draait());
}

// Zonder server: bij het starten niets, via Help de foutmelding.
TEST_F(UpdateVenster, GeenInternet) {
    if (proef() != "geen-internet") GTEST_SKIP() << "alleen met de testkopie zonder server";
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    zoek(p);
    HWND fout = wachtLang(p, "Er ging iets mis - Inktvonk");
    ASSERT_NE(fout, nullptr);
    EXPECT_TRUE(Programma::meldingTekst(fout).starts_with(
        "Er ging iets mis\r\n\r\nIk kon niet kijken of er een nieuwe versie is. Is er internet? ("))
        << Programma::meldingTekst(fout);
    Programma::klik(fout, IDOK);
}

}  // namespace
