// Het echte venster van buitenaf: titel, tabbladen, elementen, sneltoetsen en schermafdrukken.
#include <gtest/gtest.h>

#include "dialogen/lettertype.h"
#include "gegevens/mappen.h"
#include "gui/bestuurder.h"
#include "gui/venstertest.h"
#include "hulp/testmap.h"
#include "systeem/paden.h"
#include "systeem/utf16.h"
#include "venster/indeling.h"
#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "venster/paginas.h"
#include "venster/scherm.h"
#include "win/besturing.h"

namespace {

using gui::Programma;
using venster::Besturingsrij;
using venster::Element;

using Venster = gui::VensterTest;

std::string klasseVan(Element e) {
    switch (e) {
        case Element::Label:
            return "Static";
        case Element::Keuzelijst:
            return "ComboBox";
        case Element::Lijst:
        case Element::BredeLijst:
            return "ListBox";
        case Element::Knop:
        case Element::Vinkje:
            return "Button";
        case Element::Voortgang:
            return "msctls_progress32";
        default:
            return "Edit";
    }
}

bool gelijkZonderHoofdletters(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

TEST_F(Venster, TitelEnTabbladen) {
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    EXPECT_EQ(Programma::tekstVan(p.venster()), "Inktvonk");
    std::vector<std::string> verwacht;
    for (int i = 0; i < venster::AANTAL_PAGINAS; ++i) verwacht.push_back(venster::tabbladTekst(i));
    EXPECT_EQ(p.tabTeksten(), verwacht);
    EXPECT_EQ(p.tabblad(), 0);
    // Na het starten staat de focus in de titel van het verhaal.
    EXPECT_EQ(p.focus(), p.kinderen()[2].h);
    const auto& rijen = venster::besturingen();
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        if (rijen[i].naam == venster::Bediening::SchrijfKnop) {
            EXPECT_EQ(Programma::tekstVan(p.kinderen()[i + 1].h), "Schrijf hoofdstuk 1 van 2 (F5)");
        }
    }
}

// Elk element van de tabel bestaat, in dezelfde volgorde (de tabvolgorde), met zijn klasse,
// tekst en id; elk veld heeft zijn label vlak ervoor.
TEST_F(Venster, AlleElementenInDeTabelvolgorde) {
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    auto kinderen = p.kinderen();
    const auto& rijen = venster::besturingen();
    ASSERT_EQ(kinderen.size(), rijen.size() + 1);
    EXPECT_TRUE(gelijkZonderHoofdletters(kinderen[0].klasse, "SysTabControl32"));
    EXPECT_EQ(kinderen[0].id, 200);
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const Besturingsrij& r = rijen[i];
        const gui::Kind& k = kinderen[i + 1];
        SCOPED_TRACE(std::to_string(i) + " " + r.tekst);
        EXPECT_TRUE(gelijkZonderHoofdletters(k.klasse, klasseVan(r.element))) << k.klasse;
        EXPECT_EQ(k.id, r.id);
        EXPECT_EQ(k.zichtbaar, r.pagina == 0);
        // De knop voor het volgende hoofdstuk noemt meteen na het starten ook het aantal.
        if (!r.tekst.empty() && r.naam != venster::Bediening::SchrijfKnop) {
            EXPECT_EQ(k.tekst, r.tekst);
        }
        bool veld = r.element != Element::Label && r.element != Element::Knop &&
                    r.element != Element::Vinkje;
        if (veld) {
            EXPECT_TRUE(gelijkZonderHoofdletters(kinderen[i].klasse, "Static"));
        }
    }
}

TEST_F(Venster, CtrlEenTotAchtKiezenHetTabbladEnDeFocus) {
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    auto kinderen = p.kinderen();
    for (int i : {7, 1, 2, 3, 4, 5, 6, 0}) {
        SCOPED_TRACE(i);
        p.toets(static_cast<WORD>('1' + i), true);
        EXPECT_TRUE(gui::wachtTot([&] { return p.tabblad() == i; }));
        int eerste = venster::eersteFocus(i, [&](const Besturingsrij& r) {
            return IsWindowEnabled(
                       kinderen[static_cast<std::size_t>(&r - venster::besturingen().data()) + 1]
                           .h) != FALSE;
        });
        ASSERT_GE(eerste, 0);
        HWND verwacht = kinderen[static_cast<std::size_t>(eerste) + 1].h;
        EXPECT_TRUE(gui::wachtTot([&] { return p.focus() == verwacht; }))
            << "focus op " << Programma::tekstVan(p.focus());
        // Alleen de elementen van dit tabblad zijn zichtbaar.
        for (std::size_t j = 0; j < venster::besturingen().size(); ++j)
            EXPECT_EQ(IsWindowVisible(kinderen[j + 1].h) != FALSE,
                      venster::besturingen()[j].pagina == i)
                << j;
    }
    // Ctrl+Tab op het eerste tabblad gaat naar het tweede, Ctrl+Shift+Tab weer terug.
    p.toets(VK_TAB, true);
    EXPECT_TRUE(gui::wachtTot([&] { return p.tabblad() == 1; }));
    p.toets(VK_TAB, true, true);
    EXPECT_TRUE(gui::wachtTot([&] { return p.tabblad() == 0; }));
}

// De menubalk met het toetsenbord: Alt met de toegangsletter van een menu, dan die van een item.
// Onder Wine is een menu van een ander proces niet van buitenaf te lezen; zo bewijst de test wel
// dat de menu's uit de opdrachtentabel met hun toegangsletters bij de opdrachten uitkomen.
TEST_F(Venster, MenuMetHetToetsenbord) {
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    p.toets('B', false, false, true);  // &Bestand
    p.toets('M', false);               // Reservekopie &maken nu
    HWND melding = p.wachtOpMelding("Niets om te bewaren - Inktvonk");
    ASSERT_NE(melding, nullptr);
    Programma::klik(melding, IDOK);

    p.toets('O', false, false, true);  // &Opties
    p.toets('A', false);               // &Automatisch opslaan na elk hoofdstuk
    std::string instellingen = systeem::padSamen(gegevens::dataMap(), "instellingen.json");
    EXPECT_TRUE(gui::wachtTot([&] {
        return testhulp::leesBestand(instellingen).find("\"AutoOpslaan\": false") !=
               std::string::npos;
    }));
}

// Insert en Caps Lock zijn de toetsen van schermlezers: zolang een ervan ingedrukt is, gelden de
// sneltoetsen van het programma niet.
TEST_F(Venster, GeenSneltoetsenTerwijlInsertIngedruktIs) {
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    INPUT insert{};
    insert.type = INPUT_KEYBOARD;
    insert.ki.wVk = VK_INSERT;
    SendInput(1, &insert, sizeof insert);
    p.toets('3', true);
    insert.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &insert, sizeof insert);
    p.wachtStil();
    EXPECT_EQ(p.tabblad(), 0);
    p.toets('3', true);
    EXPECT_TRUE(gui::wachtTot([&] { return p.tabblad() == 2; }));
}

TEST_F(Venster, EenTweedeExemplaarKrijgtEenEigenVenster) {
    Programma eerste;
    Programma tweede;
    ASSERT_NE(eerste.venster(), nullptr);
    ASSERT_NE(tweede.venster(), nullptr);
    EXPECT_NE(eerste.venster(), tweede.venster());
    PostMessageW(tweede.venster(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(tweede.wachtOpEinde());
    EXPECT_TRUE(eerste.draait());
}

TEST_F(Venster, EersteElementStaatOpDeGeschaaldeHoogte) {
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    int dpi = static_cast<int>(GetDpiForWindow(p.venster()));
    HWND eerste = p.kinderen()[1].h;
    RECT r{};
    GetWindowRect(eerste, &r);
    POINT links{r.left, r.top};
    ScreenToClient(p.venster(), &links);
    EXPECT_EQ(links.y, venster::schaal(36, dpi)) << "dpi " << dpi;
    EXPECT_EQ(links.x, venster::schaal(12, dpi));
}

// Elk element van het getoonde tabblad staat waar de indelingsregel het nu zet, met de knoppen zo
// breed als hun tekst van dit moment.
void elementenOpHunPlek(const Programma& p, int pagina) {
    SCOPED_TRACE("tabblad " + std::to_string(pagina + 1));
    const int dpi = static_cast<int>(GetDpiForWindow(p.venster()));
    RECT binnen{};
    GetClientRect(p.venster(), &binnen);
    std::vector<HWND> op;
    const auto& rijen = venster::besturingen();
    for (std::size_t i = 0; i < rijen.size(); ++i)
        if (rijen[i].pagina == pagina) op.push_back(p.kinderen()[i + 1].h);
    HFONT lettertype = dialogen::maakLettertype(dpi);
    HDC dc = GetDC(nullptr);
    HGDIOBJ oud = SelectObject(dc, lettertype);
    auto plekken = venster::schikPagina(
        venster::indelingVanPagina(pagina), binnen.right, binnen.bottom, dpi, [&](std::size_t j) {
            std::wstring tekst = systeem::breed(Programma::tekstVan(op[j]));
            SIZE maat{};
            GetTextExtentPoint32W(dc, tekst.c_str(), static_cast<int>(tekst.size()), &maat);
            return static_cast<int>(maat.cx);
        });
    SelectObject(dc, oud);
    ReleaseDC(nullptr, dc);
    DeleteObject(lettertype);
    ASSERT_EQ(plekken.size(), op.size());
    const auto items = venster::indelingVanPagina(pagina);
    for (std::size_t j = 0; j < op.size(); ++j) {
        RECT r{};
        GetWindowRect(op[j], &r);
        MapWindowPoints(nullptr, p.venster(), reinterpret_cast<POINT*>(&r), 2);
        venster::Rechthoek plek{r.left, r.top, r.right - r.left, r.bottom - r.top};
        // Een dichte keuzelijst is zo hoog als zijn regel; de hoogte van de regel is die van
        // de open lijst.
        if (items[j].soort == venster::Indeling::Keuzelijst) plek.hoogte = plekken[j].hoogte;
        EXPECT_EQ(plek, plekken[j]) << j << " " << Programma::tekstVan(op[j]);
    }
}

void naarTabblad(const Programma& p, int pagina) {
    p.opdracht(venster::opdracht::EersteTabblad + pagina);
    ASSERT_TRUE(gui::wachtTot([&] { return p.tabblad() == pagina; }));
    p.wachtStil();
}

// Een tabblad wordt niet bij elke wissel opnieuw geschikt; toch staat het na een andere knoptekst
// of een andere venstergrootte weer goed, ook als het intussen verborgen was.
TEST_F(Venster, TabbladenStaanNaWisselsTekstEnGrootteGoed) {
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    for (int ronde = 0; ronde < 2; ++ronde)
        for (int i : {1, 2, 3, 4, 5, 6, 7, 0}) {
            naarTabblad(p, i);
            elementenOpHunPlek(p, i);
        }
    // Op voltooid zetten maakt de knop op Verhaal breder.
    PostMessageW(p.venster(), WM_COMMAND, MAKEWPARAM(212, BN_CLICKED),
                 reinterpret_cast<LPARAM>(p.kind(212)));
    HWND vraag = p.wachtOpMelding("Op voltooid zetten? - Inktvonk");
    ASSERT_NE(vraag, nullptr);
    Programma::klik(vraag, IDYES);
    ASSERT_TRUE(gui::wachtTot([&] {
        return Programma::tekstVan(p.kind(212)) == "Verhaal weer openen om verder te schrijven";
    }));
    p.wachtStil();
    elementenOpHunPlek(p, 0);
    naarTabblad(p, 4);
    elementenOpHunPlek(p, 4);
    // Kleiner: het huidige tabblad meteen, een ander zodra het weer getoond wordt.
    ShowWindowAsync(p.venster(), SW_RESTORE);
    p.wachtStil();
    SetWindowPos(p.venster(), nullptr, 0, 0, 700, 600, SWP_NOZORDER | SWP_NOACTIVATE);
    p.wachtStil();
    RECT binnen{};
    GetClientRect(p.venster(), &binnen);
    ASSERT_LT(binnen.right, 700);
    elementenOpHunPlek(p, 4);
    for (int i : {0, 6}) {
        naarTabblad(p, i);
        elementenOpHunPlek(p, i);
    }
}

TEST_F(Venster, Schermafdrukken) {
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    int dpi = static_cast<int>(GetDpiForWindow(p.venster()));
    std::string map = systeem::padSamen(
        systeem::padSamen(systeem::ouderMap(gui::programmaMap()), "schermafdrukken"),
        std::to_string(dpi));
    for (int i = 0; i < venster::AANTAL_PAGINAS; ++i) {
        SCOPED_TRACE(i);
        p.opdracht(venster::opdracht::EersteTabblad + i);
        ASSERT_TRUE(gui::wachtTot([&] { return p.tabblad() == i; }));
        std::string naam = std::to_string(i + 1) + "-" +
                           std::string(venster::PAGINA_NAMEN[static_cast<std::size_t>(i)]) + ".png";
        EXPECT_TRUE(p.schermafdruk(systeem::padSamen(map, naam)));
    }
}

}  // namespace
