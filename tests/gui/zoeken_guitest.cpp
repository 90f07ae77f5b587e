// Zoeken in mijn verhalen en twee teksten vergelijken met het echte venster, van buitenaf
// bediend: de sneltoetsen, de kieslijst, het tekstvenster en het echte opslagvenster.
#include <gtest/gtest.h>

#include <algorithm>

#include "gegevens/mappen.h"
#include "gui/bestuurder.h"
#include "gui/venstertest.h"
#include "hulp/testmap.h"
#include "systeem/paden.h"
#include "systeem/utf16.h"
#include "tekst/vergelijken.h"

namespace {

using gui::Programma;

// The helpers find each window by class and title, then reach its controls by fixed ids: 100 is
// the text box and 101 the list. Button ids are passed in or written out in the tests. A title
// that differs from the one the program uses makes the wait fail, so titles here must follow the
// program.
class ZoekenEnVergelijken : public gui::VensterTest {
  protected:
    // Het label van het modale venster: het enige STATIC-element erin.
    static std::string label(HWND venster) {
        // Without a starting child, FindWindowExW gives the first match among the direct children.
        // A window without a label gives an empty string, so the comparison in the test fails with
        // readable output.
        HWND h = FindWindowExW(venster, nullptr, L"Static", nullptr);
        return h ? Programma::tekstVan(h) : "";
    }
    // Typt tekst in het tekstvak van het tekstvenster met deze titel en kiest de knop.
    static bool typEnKies(const Programma& p, const std::string& titel, const std::wstring& tekst,
                          int knop) {
        // A window that does not appear gives false rather than an assertion here, so that
        // ASSERT_TRUE in the test itself stops the test.
        HWND venster = p.wachtOpVenster(L"InktvonkVenster", titel);
        if (!venster) return false;
        // SendMessageW returns only after the text box has handled the text, so the text is
        // complete before the button is pressed. WM_SETTEXT replaces what was there.
        SendMessageW(GetDlgItem(venster, 100), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(tekst.c_str()));
        Programma::klik(venster, knop);
        return true;
    }
    static bool kiesRegel(const Programma& p, const std::string& titel, int regel) {
        HWND venster = p.wachtOpVenster(L"InktvonkVenster", titel);
        if (!venster) return false;
        // The row counts from 0. LB_SETCURSEL sends the parent no selection message, so the choice
        // only takes effect through button 1.
        SendMessageW(GetDlgItem(venster, 101), LB_SETCURSEL, static_cast<WPARAM>(regel), 0);
        Programma::klik(venster, 1);
        return true;
    }
    static void wegMetMelding(const Programma& p, const std::string& bijschrift) {
        HWND melding = p.wachtOpMelding(bijschrift);
        // ASSERT_NE leaves only this helper: the failure is recorded, but the calling test goes on
        // with its next line.
        ASSERT_NE(melding, nullptr) << bijschrift;
        Programma::klik(melding, IDOK);
    }
};

TEST_F(ZoekenEnVergelijken, ZoekenMetCtrlShiftF) {
    const std::string map = gegevens::verhalenMap();
    // Both stories are on disk before the program starts. One hit is in a draft with a capital Ë,
    // the other in chapter 2 with a small ë. The second story has no title, so the results must
    // show its file name, Thuis.
    testhulp::schrijfBestand(systeem::padSamen(map, "Reis.verhaal"),
                             R"({"Titel": "De reis", "Concept": "Toen zwom Ëlla naar de kust."})");
    testhulp::schrijfBestand(
        systeem::padSamen(map, "Thuis.verhaal"),
        R"({"Hoofdstukken": [{"Nr": 2, "Titel": "", "Tekst": "ëlla sliep."}]})");
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    p.toets('F', true, true);
    // The spaces around the search term and the mixed case must make no difference, also for the
    // letter outside ASCII.
    ASSERT_TRUE(typEnKies(p, "Zoeken in mijn verhalen", L"  ëLLA ", 1));

    HWND lijstvenster = p.wachtOpVenster(L"InktvonkVenster", "Zoekresultaten");
    ASSERT_NE(lijstvenster, nullptr);
    EXPECT_EQ(label(lijstvenster),
              "Gevonden: 2 plekken in 2 opgeslagen verhalen. Kies een resultaat en druk op Enter "
              "voor meer.");
    EXPECT_EQ(Programma::lijstregels(GetDlgItem(lijstvenster, 101)),
              (std::vector<std::string>{"1. De reis, het concept: Toen zwom Ëlla naar de kust.",
                                        "2. Thuis, tekst van hoofdstuk 2: ëlla sliep."}));
    // Index 1 is the second result, so the next window must be about Thuis and not about De reis.
    SendMessageW(GetDlgItem(lijstvenster, 101), LB_SETCURSEL, 1, 0);
    Programma::klik(lijstvenster, 1);

    HWND uitleg = p.wachtOpVenster(L"InktvonkVenster", "Zoekresultaat");
    ASSERT_NE(uitleg, nullptr);
    EXPECT_EQ(Programma::tekstVan(GetDlgItem(uitleg, 100)),
              "Verhaal: Thuis\r\nVindplaats: tekst van hoofdstuk 2\r\nBestand: " +
                  systeem::padSamen(map, "Thuis.verhaal") +
                  "\r\n\r\nTekst rond de treffer:\r\nëlla sliep.");
    Programma::klik(uitleg, 2);
    p.wachtStil();
    // The main window must accept input again after this one click; the list of results gets no
    // click of its own to close it.
    EXPECT_TRUE(IsWindowEnabled(p.venster()));
}

TEST_F(ZoekenEnVergelijken, VergelijkenMetCtrlShiftMEnOpslaan) {
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    p.toets('M', true, true);
    wegMetMelding(p, "Twee teksten vergelijken - Inktvonk");
    // The same row is chosen twice, each time followed by a paste window. The order counts: the
    // first text is the old one, so the report says that "kat" became "hond" and not the reverse.
    ASSERT_TRUE(kiesRegel(p, "Kies een tekst", 0));
    ASSERT_TRUE(typEnKies(p, "Tekst plakken", L"Begin.\r\nDe kat sliep.\r\nEinde.", 1));
    ASSERT_TRUE(kiesRegel(p, "Kies een tekst", 0));
    ASSERT_TRUE(typEnKies(p, "Tekst plakken", L"Begin.\r\nDe hond sliep.\r\nEinde.", 1));

    HWND verschillen = p.wachtOpVenster(L"InktvonkVenster", "Verschillen");
    ASSERT_NE(verschillen, nullptr);
    const std::string naam = "tekst die je zelf hebt gezet";
    // The expected report comes from the same function under the same name for both texts, so
    // comparing it with the window only proves that it is shown whole. The separate search for the
    // changed word checks the content.
    const std::string verslag = tekst::maakVergelijking(
        "Begin.\r\nDe kat sliep.\r\nEinde.", "Begin.\r\nDe hond sliep.\r\nEinde.", naam, naam);
    EXPECT_EQ(Programma::tekstVan(GetDlgItem(verschillen, 100)), verslag);
    EXPECT_NE(verslag.find("   Verschil: \"kat\" is veranderd in \"hond\""), std::string::npos);
    EXPECT_EQ(label(verschillen), "Verschillen tussen de twee teksten");
    Programma::klik(verschillen, 3);  // Resultaat opslaan als tekst...

    HWND opslaan = p.wachtOpVenster(L"#32770", "Vergelijking opslaan");
    ASSERT_NE(opslaan, nullptr);
    // Het naamvak is een Edit binnen de ComboBoxEx32 met id 1148.
    HWND naamvak = GetDlgItem(opslaan, 1148);
    // The edit box is nested one level deeper when there is a ComboBox in between; otherwise it is
    // looked for directly in the name box.
    HWND invoer = naamvak ? FindWindowExW(naamvak, nullptr, L"ComboBox", nullptr) : nullptr;
    invoer = FindWindowExW(invoer ? invoer : naamvak, nullptr, L"Edit", nullptr);
    ASSERT_NE(invoer, nullptr);
    EXPECT_EQ(Programma::tekstVan(invoer), "Mijn verhaal vergelijking.txt");
    // A full path replaces the suggested name, so the file lands in the folder of this test.
    const std::string doel = map / "verslag.txt";
    SendMessageW(invoer, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(systeem::breed(doel).c_str()));
    Programma::klik(opslaan, IDOK);

    HWND klaar = p.wachtOpMelding("Opgeslagen - Inktvonk");
    ASSERT_NE(klaar, nullptr);
    EXPECT_EQ(Programma::meldingTekst(klaar),
              "Opgeslagen\r\n\r\nDe vergelijking is opgeslagen in: " + doel);
    Programma::klik(klaar, IDOK);
    // The file starts with the three bytes of the UTF-8 byte order mark, followed by the report
    // with its line endings unchanged.
    EXPECT_EQ(testhulp::leesBestand(doel), "\xEF\xBB\xBF" + verslag);
}

}  // namespace
