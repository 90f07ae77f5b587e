// Het tabblad Personages en de hulpteksten met het echte venster, van buitenaf bediend.
#include <gtest/gtest.h>

#include "gegevens/bibliotheek.h"
#include "gui/bestuurder.h"
#include "gui/venstertest.h"
#include "hulp/testmap.h"
#include "systeem/utf16.h"
#include "tekst/tekstgereedschap.h"
#include "venster/hulpteksten.h"
#include "venster/opdrachtnummers.h"
#include "venster/paginas.h"

namespace {

using gui::Programma;
using venster::Bediening;

// Helpers that read the controls of the running program from the test process. They keep no state:
// the program or the list window goes in with each call, so a test can read again after every
// step.
class Personages : public gui::VensterTest {
  protected:
    // Reads the ten character fields in the order of personageVeld(0) to personageVeld(9).
    // veldenVan gives the expected side in the order of the stored character, so both orders and
    // both counts have to match.
    static std::vector<std::string> velden(const Programma& p) {
        std::vector<std::string> uit;
        for (int i = 0; i < 10; ++i)
            uit.push_back(Programma::tekstVan(p.element(venster::personageVeld(i))));
        return uit;
    }
    // Asks for the length first and then for the text. A line that does not exist gives a negative
    // length (LB_ERR) and comes back as an empty string.
    static std::string lijstregel(HWND lijst, int i) {
        auto lengte = SendMessageW(lijst, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        if (lengte < 0) return {};
        // LB_GETTEXT also writes a closing null, so "Mila" with length 4 needs a buffer of 5; the
        // resize below takes that null off again.
        std::wstring tekst(static_cast<std::size_t>(lengte) + 1, L'\0');
        SendMessageW(lijst, LB_GETTEXT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(tekst.data()));
        tekst.resize(static_cast<std::size_t>(lengte));
        return systeem::smal(tekst);
    }
    // Kiest regel i in de kieslijst met deze titel en drukt op OK.
    static std::vector<std::string> kiesInLijst(const Programma& p, const std::string& titel,
                                                int i) {
        HWND venster = p.wachtOpVenster(L"InktvonkVenster", titel);
        // Without the window the result is empty, so callers check the number of lines before they
        // use one.
        if (!venster) return {};
        HWND lijst = GetDlgItem(venster, 101);
        std::vector<std::string> regels;
        // The lines are collected before OK is pressed, while the list certainly still exists.
        for (int r = 0; r < SendMessageW(lijst, LB_GETCOUNT, 0, 0); ++r)
            regels.push_back(lijstregel(lijst, r));
        EXPECT_EQ(SendMessageW(lijst, LB_GETCURSEL, 0, 0), 0);
        // LB_SETCURSEL does not notify the parent window, so the choice only arrives if the window
        // asks the list for its selection on OK.
        SendMessageW(lijst, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
        Programma::klik(venster, 1);
        return regels;
    }
};

// Copies the fields into a vector so that EXPECT_EQ can compare them directly with velden().
std::vector<std::string> veldenVan(const gegevens::Personage& p) {
    std::vector<std::string> uit;
    for (const std::string& v : p.velden) uit.push_back(v);
    return uit;
}

TEST_F(Personages, VoorbeeldBewarenEnInEenNieuwVerhaalGebruiken) {
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    // The fifth example. The same index 4 is chosen in the list below, so the list has to keep the
    // order of voorbeeldPersonages().
    const gegevens::Personage& mila = gegevens::voorbeeldPersonages()[4];

    p.toets('V', true, true);
    auto regels = kiesInLijst(p, "Voorbeeldpersonage kiezen", 4);
    ASSERT_EQ(regels.size(), 8u);
    EXPECT_EQ(regels[4], "Mila: Nieuwsgierig kind dat overal haar neus in steekt");
    // The click is handled in the other program, so the test polls until the name appears before
    // it compares the other fields.
    ASSERT_TRUE(gui::wachtTot(
        [&] { return Programma::tekstVan(p.element(Bediening::PersonageNaam)) == "Mila"; }));
    EXPECT_EQ(p.tabblad(), venster::pagina::Personages);
    EXPECT_EQ(velden(p), veldenVan(mila));
    EXPECT_TRUE(gui::wachtTot([&] { return p.focus() == p.element(Bediening::PersonageNaam); }));

    SendMessageW(p.element(Bediening::PersonageNaam), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Mila de Vries"));
    p.toets('B', true, true);
    // The library is read only after this message, which tells that the character is in it.
    HWND bewaard = p.wachtOpMelding("Bewaard - Inktvonk");
    ASSERT_NE(bewaard, nullptr);
    EXPECT_EQ(Programma::meldingTekst(bewaard),
              "Bewaard\r\n\r\nMila de Vries staat nu in je personagebibliotheek. Je kunt het "
              "personage ook in andere verhalen gebruiken.");
    Programma::klik(bewaard, IDOK);
    // Read by the test itself and not through the window, so this checks what was really stored.
    // One entry also shows that the example was not added under its old name.
    auto bibliotheek = gegevens::laadBibliotheek();
    ASSERT_EQ(bibliotheek.size(), 1u);
    EXPECT_EQ(bibliotheek[0].naam(), "Mila de Vries");

    // Een nieuw verhaal (het oude wordt vanzelf opgeslagen) begint zonder personages.
    p.toets('N', true);
    ASSERT_TRUE(gui::wachtTot(
        [&] { return Programma::tekstVan(p.element(Bediening::PersonageNaam)).empty(); }));
    // Without a character there is nothing to edit: the name field is disabled and the list is
    // empty.
    EXPECT_FALSE(IsWindowEnabled(p.element(Bediening::PersonageNaam)));
    EXPECT_EQ(SendMessageW(p.element(Bediening::PersonageLijst), LB_GETCOUNT, 0, 0), 0);

    p.toets('L', true, true);
    regels = kiesInLijst(p, "Personage uit de bibliotheek", 0);
    // Only the name was changed, so the description after the colon is still the one from the
    // example.
    EXPECT_EQ(regels, (std::vector<std::string>{
                          "Mila de Vries: Nieuwsgierig kind dat overal haar neus in steekt"}));
    ASSERT_TRUE(gui::wachtTot([&] {
        return Programma::tekstVan(p.element(Bediening::PersonageNaam)) == "Mila de Vries";
    }));
    auto verwacht = veldenVan(mila);
    // Field 0 is the name; the other nine must come back from the library exactly as they were in
    // the example.
    verwacht[0] = "Mila de Vries";
    EXPECT_EQ(velden(p), verwacht);
    EXPECT_TRUE(IsWindowEnabled(p.element(Bediening::PersonageBijzonderheden)));
    HWND lijst = p.element(Bediening::PersonageLijst);
    EXPECT_EQ(lijstregel(lijst, 0), "Mila de Vries");
    EXPECT_EQ(SendMessageW(lijst, LB_GETCURSEL, 0, 0), 0);
}

// Elke hulptekst opent alleen te lezen, met de cursor op de eerste regel, en Escape sluit hem.
TEST_F(Personages, Hulpteksten) {
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    for (const venster::Hulptekst& h : venster::hulpteksten()) {
        // Puts the command number in each failure message, so it is clear which help text went
        // wrong.
        SCOPED_TRACE(h.opdracht);
        p.opdracht(h.opdracht);
        HWND venster = p.wachtOpVenster(L"InktvonkVenster", std::string(h.titel));
        ASSERT_NE(venster, nullptr);
        HWND tekst = GetDlgItem(venster, 100);
        std::string inhoud = Programma::tekstVan(tekst);
        EXPECT_EQ(inhoud, tekst::metCrLf(*h.tekst));
        // Without a line break find gives npos and substr takes the whole text, so a text of one
        // line is its own first line.
        std::string eersteRegel(h.tekst->substr(0, h.tekst->find('\n')));
        // The first line has to be followed by an empty line: "Kop\n\nTekst" must appear as
        // "Kop\r\n\r\nTekst".
        EXPECT_TRUE(inhoud.starts_with(eersteRegel + "\r\n\r\n")) << eersteRegel;
        EXPECT_NE(GetWindowLongW(tekst, GWL_STYLE) & ES_READONLY, 0);
        EXPECT_EQ(SendMessageW(tekst, EM_GETSEL, 0, 0), 0);  // begin en eind van de selectie op 0
        EXPECT_TRUE(gui::wachtTot([&] { return p.focus() == tekst; }));
        EXPECT_EQ(Programma::tekstVan(FindWindowExW(venster, nullptr, L"Static", nullptr)),
                  h.label);
        EXPECT_EQ(Programma::tekstVan(GetDlgItem(venster, 2)), "Sluiten");
        // Button 1 may exist only for texts that can be copied, so both its presence and its
        // absence are checked.
        EXPECT_EQ(GetDlgItem(venster, 1) != nullptr, h.kopieerbaar);
        // Posted to the text field, which has the focus, so Escape takes the same road through the
        // message loop as a typed key.
        PostMessageW(tekst, WM_KEYDOWN, VK_ESCAPE, 0);
        // Wait until the window is really gone, so that the next round starts without it.
        EXPECT_TRUE(gui::wachtTot([&] { return !IsWindow(venster); }));
    }
}

TEST_F(Personages, KopierenUitDeUitlegBijNakijken) {
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    p.opdracht(venster::opdracht::NakijkenUitleg);
    HWND venster = p.wachtOpVenster(L"InktvonkVenster", "Hoe werkt nakijken?");
    ASSERT_NE(venster, nullptr);
    EXPECT_EQ(Programma::tekstVan(GetDlgItem(venster, 1)), "Kopiëren");
    Programma::klik(venster, 1);
    HWND melding = p.wachtOpMelding("Gekopieerd - Inktvonk");
    ASSERT_NE(melding, nullptr);
    EXPECT_EQ(Programma::meldingTekst(melding),
              "Gekopieerd\r\n\r\nDe tekst staat op het klembord. Plak hem met Ctrl+V.");
    Programma::klik(melding, IDOK);
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    std::string klembord;
    // Without text on the clipboard klembord stays empty and the comparison below fails, instead
    // of a null pointer being read.
    if (data) {
        // The handle remains property of the clipboard: the text is copied while the memory is
        // locked, and the handle is unlocked but not freed.
        klembord = systeem::smal(static_cast<const wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
    }
    // Closed before the comparison, because other programs cannot open the clipboard as long as
    // this one holds it.
    CloseClipboard();
    EXPECT_EQ(klembord, tekst::metCrLf(venster::NAKIJKEN_UITLEG));
}

}  // namespace
