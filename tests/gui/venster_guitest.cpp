// Het echte venster van buitenaf: titel, tabbladen, elementen, sneltoetsen en schermafdrukken.
#include <gtest/gtest.h>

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
