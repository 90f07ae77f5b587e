// De spellingcontrole met het echte venster en het woordenboek uit Inktvonk.exe, van buitenaf
// bediend: een geplakte tekst op het tabblad Nakijken, Ctrl+Shift+O, de regels van de lijst,
// aannemen met Ctrl+Shift+A en een woord in de woordenlijst met Ctrl+Shift+I. Zonder model.
#include <gtest/gtest.h>

#include <algorithm>

#include "gegevens/instellingen.h"
#include "gegevens/mappen.h"
#include "gui/bestuurder.h"
#include "gui/venstertest.h"
#include "hulp/testmap.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "systeem/utf16.h"
#include "venster/opdrachtnummers.h"
#include "venster/paginas.h"

namespace {

using gui::Programma;
using venster::Bediening;

const std::string TEKST =
    "De zee was rustig en de meeuwen vlogen laag. Hij zwaaide vanaf het het dek. Ze dacht aan "
    "het huiz aan de dijk, en aan de meuwen.";

std::string tekst(const Programma& p, Bediening b) {
    return Programma::tekstVan(p.element(b));
}

std::vector<std::string> lijstregels(const Programma& p) {
    return Programma::lijstregels(p.element(Bediening::Voorstellen));
}

bool wachtOpStatus(const Programma& p, std::string_view begin) {
    return gui::wachtTot([&] { return tekst(p, Bediening::NakijkStatus).starts_with(begin); },
                         std::chrono::seconds(60));
}

using Spelling = gui::VensterTest;

TEST_F(Spelling, GeplakteTekstControlerenAannemenEnToevoegen) {
    ASSERT_TRUE(systeem::maakMappen(gegevens::documentenMap()).has_value());
    const std::string verhaal = systeem::padSamen(gegevens::documentenMap(), "Zee.verhaal");
    testhulp::schrijfBestand(verhaal, R"({"Titel": "Zee"})");
    Programma p({verhaal});
    ASSERT_NE(p.venster(), nullptr);
    p.opdracht(venster::opdracht::EersteTabblad + venster::pagina::Nakijken);
    p.wachtStil();
    SetWindowTextW(p.element(Bediening::NakijkTekst), systeem::breed(TEKST).c_str());

    p.toets('O', true, true);
    ASSERT_TRUE(wachtOpStatus(p, "De spelling is gecontroleerd."))
        << tekst(p, Bediening::NakijkStatus);
    p.wachtStil();
    EXPECT_EQ(
        tekst(p, Bediening::NakijkStatus),
        "De spelling is gecontroleerd. Ik heb 2 woorden gevonden die niet in het woordenboek "
        "staan en 1 keer een woord dat twee keer achter elkaar staat. Je vindt ze in de lijst "
        "bij de soort Woordenboek.");
    EXPECT_EQ(lijstregels(p), (std::vector<std::string>{
                                  "1 van 3. Woordenboek. Nu: het het Voorstel: het",
                                  "2 van 3. Woordenboek. Nu: huiz Voorstel: huis",
                                  "3 van 3. Woordenboek. Nu: meuwen Voorstel: meeuwen",
                              }));
    EXPECT_EQ(p.focus(), p.element(Bediening::Voorstellen));
    // Een dubbel woord kan niet in de woordenlijst.
    EXPECT_FALSE(IsWindowEnabled(p.element(Bediening::WoordenlijstKnop)));
    EXPECT_TRUE(p.schermafdrukBijDpi("spelling-klaar.png"));

    // De eerste regel is gekozen: "het het" wordt "het".
    p.toets('A', true, true);
    ASSERT_TRUE(wachtOpStatus(p, "Aangepast in je verhaal. Er zijn nog 2 voorstellen."))
        << tekst(p, Bediening::NakijkStatus);
    std::string aangepast = TEKST;
    aangepast.replace(aangepast.find("het het"), 7, "het");
    EXPECT_EQ(tekst(p, Bediening::NakijkTekst), aangepast);

    // Nu is huiz gekozen; in de woordenlijst haalt het zijn regel weg.
    p.wachtStil();
    EXPECT_TRUE(IsWindowEnabled(p.element(Bediening::WoordenlijstKnop)));
    p.toets('I', true, true);
    ASSERT_TRUE(wachtOpStatus(p, "huiz staat nu in je woordenlijst."))
        << tekst(p, Bediening::NakijkStatus);
    p.wachtStil();
    EXPECT_EQ(lijstregels(p),
              (std::vector<std::string>{"1 van 1. Woordenboek. Nu: meuwen Voorstel: meeuwen"}));
    // Achteraan de woordenlijst, die al de namen van het begin heeft.
    EXPECT_TRUE(gegevens::tekstVan(gegevens::laadInstellingen(), gegevens::instelling::Woordenlijst)
                    .ends_with("\r\nhuiz"));
    EXPECT_EQ(tekst(p, Bediening::NakijkTekst), aangepast);

    PostMessageW(p.venster(), WM_CLOSE, 0, 0);
    // Zonder automatisch opslaan komt eerst de vraag om op te slaan: Nee.
    if (HWND vraag =
            p.wachtOpVenster(L"#32770", "Verhaal opslaan? - Inktvonk", std::chrono::seconds(5)))
        Programma::klik(vraag, IDNO);
    EXPECT_TRUE(p.wachtOpEinde());
}

}  // namespace
